/*
 * Turns the settings into bytes and back, and keeps them in one file of the game folder. Two field
 * lists, one for each side of the skin name, drive both encoding and decoding, so the order cannot
 * differ between them. Loading hands over either a complete set of settings or none.
 */
#include "settings/OptionsFile.h"

#include "platform/Archive.h"

namespace velmo {

namespace {

// The integer fields in file order, around the skin name.
template <typename Options, typename F>
void ForEachIntBeforeSkin(Options& o, F&& f) {
    // The order here is the file format: moving a field makes existing files load into the wrong
    // settings. `Options` is deduced const when encoding and non-const when decoding, so one list
    // serves both.
    for (auto* field : {&o.ballsAnimationDelay, &o.crossAnimationDelay, &o.moveAnimationDelay,
                        &o.newBallsAnimationDelay, &o.colorCount, &o.ballsPerTurn,
                        &o.initialBallCount, &o.minJumpBalls, &o.difficulty})
        f(*field);
}

template <typename Options, typename F>
void ForEachIntAfterSkin(Options& o, F&& f) {
    for (auto* field :
         {&o.showNextOnPanel, &o.showNextOnField, &o.musicEnabled, &o.gameMusic, &o.gameOverMusic,
          &o.tableMusic, &o.moveBallSound, &o.newBallsSound, &o.selectBallSound})
        f(*field);
}

}  // namespace

Bytes EncodeOptions(const GameOptions& options) {
    CArchiveWriter out;
    WriteFileHeader(out, OPTIONS_FILE_MAGIC);
    ForEachIntBeforeSkin(options, [&](const int32_t& v) { out.WriteInt(v); });
    out.WriteString(options.skinFileName);
    ForEachIntAfterSkin(options, [&](const int32_t& v) { out.WriteInt(v); });
    return out.Data();
}

std::optional<GameOptions> DecodeOptions(const Bytes& bytes) {
    CArchiveReader in(bytes);
    if (!ReadFileHeader(in, OPTIONS_FILE_MAGIC)) return std::nullopt;
    GameOptions read;
    ForEachIntBeforeSkin(read, [&](int32_t& v) { in.ReadInt(v); });
    in.ReadString(read.skinFileName);
    ForEachIntAfterSkin(read, [&](int32_t& v) { in.ReadInt(v); });
    // Decoding fills a local object, so a file cut short never yields a mix of read values and
    // defaults.
    if (in.Failed()) return std::nullopt;
    return read;
}

int LoadOptions(const std::string& gameFolder, GameOptions& options) {
    const std::string path = gameFolder + OPTIONS_FILE_NAME;
    std::optional<Bytes> bytes = ReadFilePrefix(path, MAX_GAME_FILE_BYTES);
    // With no bytes read there is nothing to back up, and the caller's `options` stay as they are.
    if (!bytes) return 0;
    std::optional<GameOptions> read = DecodeOptions(*bytes);
    if (!read) {
        KeepBackup(path);  // the callers write the settings over it next
        return 0;
    }
    options = *read;
    return 1;
}

int SaveOptions(const std::string& gameFolder, const GameOptions& options) {
    return SaveFile(gameFolder + OPTIONS_FILE_NAME, EncodeOptions(options)) ? 1 : 0;
}

}  // namespace velmo
