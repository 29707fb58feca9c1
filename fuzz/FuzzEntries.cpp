#include "fuzz/FuzzEntries.h"

#include "fuzz/NullGameEnv.h"
#include "game/Routes.h"
#include "platform/Archive.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"

namespace velmo::fuzz {

namespace {

// Each byte is one press, as PressByte makes it.
void PlayPresses(GameState& state, const uint8_t* presses, size_t count) {
    NullGameEnv env;
    for (size_t i = 0; i < count && !env.over; ++i) {
        int cell = presses[i] & 0x7F;
        int col = cell % 11 - 1, row = cell / 11 - 1;
        if (presses[i] & 0x80)
            BoardRightPress(state, env, col, row);
        else
            BoardLeftPress(state, env, col, row);
    }
}

}  // namespace

void FuzzArchive(const uint8_t* data, size_t size) {
    CArchiveReader in(data, size);
    // Alternate the two kinds of value as the data files do, until the reader gives up.
    for (int i = 0; !in.Failed() && i < 10000; ++i) {
        std::string text;
        int32_t value = 0;
        if (i % 2 == 0)
            in.ReadString(text);
        else
            in.ReadInt(value);
    }
}

void FuzzOptions(const uint8_t* data, size_t size) {
    std::optional<GameOptions> options = DecodeOptions(Bytes(data, data + size));
    if (options) EncodeOptions(*options);
}

void FuzzSavedGame(const uint8_t* data, size_t size) {
    std::optional<SavedGame> saved = DecodeSavedGame(Bytes(data, data + size));
    if (!saved) return;
    EncodeSavedGame(saved->state, saved->difficulty);
    // A loaded game must stand any play: the rules index the board and the route with it.
    CArchiveReader in(data, size);
    std::string magic;
    int32_t version = 0;
    SavedGame skipped;
    in.ReadString(magic);
    in.ReadInt(version);
    ReadGameRecord(in, skipped);
    size_t end = in.Position();
    saved->state.gameIdle = 0;
    PlayPresses(saved->state, data + end, size - end);
}

Entry EntryByName(const std::string& name) {
    if (name == "archive") return FuzzArchive;
    if (name == "options") return FuzzOptions;
    if (name == "savedgame") return FuzzSavedGame;
    return nullptr;
}

}  // namespace velmo::fuzz
