#include "fuzz/FuzzEntries.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "app/AnimationInFile.h"
#include "game/BoardPresses.h"
#include "game/Spawning.h"
#include "platform/Archive.h"
#include "platform/BackBuffer.h"
#include "scores/BestPlayersFile.h"
#include "settings/DifficultyInForce.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"
#include "skins/DibImage.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"
#include "tests/fakes/FakeRulesEnv.h"
#include "ui/AnimationTick.h"
#include "ui/FrameComposer.h"
#include "ui/Layout.h"
#include "ui/Tiles.h"

namespace velmo::fuzz {

namespace fs = std::filesystem;

namespace {

// The whole window picture of the game as it stands. With no skin nothing is drawn, but every
// number and position the picture is made from is taken from the state and the settings.
void Compose(const GameState& state, const AnimationState& animation, const GameOptions& options) {
    static const SkinImages noSkin;
    static const Layout layout;
    static CBackBuffer buffer(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT);
    const int32_t buttons[5] = {0, 0, 0, 0, 0};
    ComposeFrame({noSkin, layout, state, animation, options, buttons}, buffer);
}

// Each byte is one press; the animation timer ticks between presses.
void PlayPresses(GameState& state, AnimationState& animation, test::FakeRulesEnv& env,
                 const GameOptions& options, const uint8_t* presses, size_t count) {
    Compose(state, animation, options);
    for (size_t i = 0; i < count; ++i) {
        if (PlayPress(state, animation, env, presses[i]) == TurnOutcome::BoardFull) break;
        env.now += 150;  // longer than the default animation delays
        AnimationTick(state, animation, env,
                      [&](const Scene& scene) { test::PlayWaits(scene, env); });
    }
    Compose(state, animation, options);
}

// Every tile of the image at this tile size, with the tiles just outside it; the first and
// the last also across each edge of the buffer and far off it. Images of more tiles than the
// game's largest picture are drawn only as far as that.
void DrawTiles(const DibView& dib, int32_t width, int32_t height, TileSize tile,
               CBackBuffer& buffer) {
    PixelTarget target{buffer.Data(), buffer.Width(), buffer.Height(), buffer.Stride()};
    const int places[][2] = {{-tile.width / 2, -tile.height / 2},
                             {buffer.Width() - tile.width / 2, buffer.Height() - tile.height / 2},
                             {buffer.Width(), 0},
                             {-100000, buffer.Height() / 2},
                             {INT_MIN, INT_MAX}};
    int64_t absHeight = height < 0 ? -int64_t(height) : height;
    int cols = int(std::min<int64_t>(std::max<int64_t>(width, 0) / tile.width, 12));
    int rows = int(std::min<int64_t>(absHeight / tile.height, 7));
    auto draw = [&](int col, int row, int x, int y) {
        BlitDib(dib, col * tile.width, row * tile.height, tile.width, tile.height, target, x, y);
    };
    for (int row = -1; row <= rows; ++row)
        for (int col = -1; col <= cols; ++col) draw(col, row, 0, 0);
    for (const auto& place : places) {
        draw(0, 0, place[0], place[1]);
        draw(cols - 1, rows - 1, place[0], place[1]);
    }
}

}  // namespace

Bytes FakeElement(int32_t width, int32_t height, int kind) {
    Bytes b = {'B', 'M'};
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    const uint16_t bitCounts[] = {24, 8, 32, 4};
    const uint32_t compressions[] = {BI_RGB, BI_RLE8, BI_BITFIELDS, BI_RLE4};
    bool runs = kind == 1 || kind == 3;
    put(0, 4), put(0, 4), put(0, 4);  // sizes and offset, not read
    put(40, 4), put(uint32_t(width), 4), put(uint32_t(height), 4), put(1, 2);
    put(bitCounts[kind], 2), put(compressions[kind], 4), put(0, 4), put(0, 4), put(0, 4);
    put(runs ? 2 : 0, 4), put(0, 4);  // colours used and important
    if (kind == 2) put(0x000000FF, 4), put(0x0000FF00, 4), put(0x00FF0000, 4);
    if (runs) {
        put(0x00102030, 4), put(0x00405060, 4);  // two colours
        // A run, a delta, an absolute run, end of line, end of bitmap.
        b.insert(b.end(), {4, 0x11, 0, 2, 3, 1, 0, 4, 0x01, 0x10, 0x01, 0x10, 0, 0, 0, 1});
        return b;
    }
    uint64_t stride = (uint64_t(width) * bitCounts[kind] + 31) / 32 * 4;
    b.resize(b.size() + stride * uint64_t(height), 0x5A);
    return b;
}

const std::string& FakeGameFolder() {
    // Never destroyed, so that the removal at exit still knows it.
    static const std::string* const folder = new std::string([] {
        std::string templ = (fs::temp_directory_path() / "velmo-fuzz-XXXXXX").string();
        if (!::mkdtemp(templ.data())) std::abort();
        std::string root = templ + "/";
        auto write = [&](const std::string& name, const Bytes& bytes) {
            fs::create_directories(fs::path(root + name).parent_path());
            std::ofstream(root + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        };
        for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e) {
            const SkinElement& el = SKIN_ELEMENTS[e];
            write(std::string("skins/f/") + el.fileName, FakeElement(el.width, el.height, e % 4));
        }
        std::string deep = "skins/";
        for (int i = 0; i < FAKE_FOLDER_DEPTH; ++i) deep += i % 2 ? "Deep/" : "dEEP/";
        write(deep + "Balls.BMP", FakeElement(480, 280, 1));
        write("skins/f/small.bmp", FakeElement(40, 39, 0));
        fs::create_directories(root + "skins/f/dir.bmp");
        std::error_code ec;
        fs::create_symlink("balls.bmp", root + "skins/f/link.bmp", ec);
        fs::create_symlink("loop.bmp", root + "skins/f/loop.bmp", ec);
        fs::create_symlink("absent.bmp", root + "skins/f/dangling.bmp", ec);
        ::mkfifo((root + "skins/f/pipe.bmp").c_str(), 0600);
        // Reads stop at the element bound: an endless file and a huge sparse one cost no more.
        fs::create_symlink("/proc/self/pagemap", root + "skins/f/endless.bmp", ec);
        write("skins/f/huge.bmp", FakeElement(480, 280, 0));
        fs::resize_file(root + "skins/f/huge.bmp", uintmax_t(1) << 30, ec);
        return root;
    }());
    static const int removedAtExit = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(*folder, ignored);
    });
    (void)removedAtExit;
    return *folder;
}

std::vector<Bytes> SkinSeeds() {
    auto skin = [](const std::function<std::string(int)>& path) {
        CArchiveWriter out;
        WriteFileHeader(out, SKIN_MAGIC);
        out.WriteString("EXTERNAL");
        out.WriteString("fuzz");
        out.WriteString("fuzzer");
        for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e) out.WriteString(path(e));
        return out.Data();
    };
    auto element = [](int e) { return std::string("skins\\f\\") + SKIN_ELEMENTS[e].fileName; };
    std::string deep = "SKINS\\";
    for (int i = 0; i < FAKE_FOLDER_DEPTH; ++i) deep += "deep\\";
    std::string endless;
    for (int i = 0; i < 60000; ++i) endless += "x\\";
    std::vector<Bytes> seeds;
    seeds.push_back(skin(element));
    for (std::string first :
         {deep + "balls.bmp", std::string("skins\\f\\link.bmp"), std::string("skins\\F\\LOOP.bmp"),
          std::string("skins\\f\\pipe.bmp"), std::string("skins\\f\\dir.bmp"),
          endless + "balls.bmp", std::string("skins\\f\\endless.bmp"),
          std::string("skins\\f\\huge.bmp")})
        seeds.push_back(skin([&](int e) { return e == 0 ? first : element(e); }));
    seeds.push_back(skin([&](int e) { return e == 10 ? "skins\\f\\small.bmp" : element(e); }));
    return seeds;
}

TurnOutcome PlayPress(GameState& state, AnimationState& animation, IGameEnv& env, uint8_t press) {
    int cell = press & 0x7F;
    int col = cell % 11 - 1, row = cell / 11 - 1;
    Turn turn =
        press & 0x80 ? BoardRightPress(state, env, col, row) : BoardLeftPress(state, env, col, row);
    return FinishTurn(state, env, std::move(turn), [&](const Turn& part) {
        PlayCued(part, animation, env, [](const Scene&) {});
    });
}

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

namespace {

// Where the options record ends: what DecodeOptions reads.
size_t OptionsRecordEnd(const uint8_t* data, size_t size) {
    CArchiveReader in(data, size);
    ReadFileHeader(in, OPTIONS_FILE_MAGIC);
    int32_t value = 0;
    std::string text;
    for (int i = 0; i < 9; ++i) in.ReadInt(value);
    in.ReadString(text);
    for (int i = 0; i < 9; ++i) in.ReadInt(value);
    return in.Position();
}

}  // namespace

void FuzzOptions(const uint8_t* data, size_t size) {
    std::optional<GameOptions> options = DecodeOptions(Bytes(data, data + size));
    if (!options) return;
    EncodeOptions(*options);
    // A game started with these settings as the Start button starts one, then played with
    // the bytes behind the record as presses.
    test::FakeRulesEnv env;
    TakeDelaysIntoForce(env.delays, *options, true);
    GameState state;
    AnimationState animation;
    state.gameIdle = 0;
    ResetGameState(state);
    state.board.fill(EMPTY_CELL);
    TakeDifficultyIntoForce(state, *options, true);
    if (test::PlayHeadless(state, env, PlaceFirstBalls(state, env), false, &animation).outcome ==
        TurnOutcome::BoardFull)
        return Compose(state, animation, *options);
    size_t end = OptionsRecordEnd(data, size);
    PlayPresses(state, animation, env, *options, data + end, size - end);
}

void FuzzSavedGame(const uint8_t* data, size_t size) {
    std::optional<SavedGame> saved = DecodeSavedGame(Bytes(data, data + size));
    if (!saved) return;
    // The marks read back as they were written.
    const std::optional<SavedGame> again = DecodeSavedGame(EncodeSavedGame(
        saved->state, saved->animation, saved->difficulty, saved->hintShown, saved->undoUsed));
    if (!again || again->hintShown != saved->hintShown || again->undoUsed != saved->undoUsed ||
        again->animation != saved->animation)
        std::abort();
    // A loaded game must stand any play: the rules index the board and the route with it.
    CArchiveReader in(data, size);
    SavedGame skipped;
    ReadFileHeader(in, SAVE_FILE_MAGIC);
    ReadGameRecord(in, skipped);
    size_t end = in.Position();
    saved->state.gameIdle = 0;
    test::FakeRulesEnv env;
    AnimationState animation = FromFile(saved->animation);
    PlayPresses(saved->state, animation, env, GameOptions{}, data + end, size - end);
}

void FuzzSkin(const uint8_t* data, size_t size) {
    SkinFile file;
    ReadSkinFile(Bytes(data, data + size), file);
    // The same bytes as a skin file of the fake game folder, loaded with its elements.
    const std::string& folder = FakeGameFolder();
    std::ofstream(folder + "fuzz.vsn", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    LoadedSkin loaded;
    ReadSkin(folder, "fuzz.vsn", loaded);
}

void FuzzDib(const uint8_t* data, size_t size) {
    CDibImage image = CDibImage::FromBytes(Bytes(data, data + size));
    image.ColorCount();
    // One buffer for all runs: a fresh one each time would cost more than the drawing.
    static CBackBuffer buffer(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT);
    for (int i = 0; i < SKIN_IMAGE_COUNT; ++i) {
        TileSize tile = TileOf(SkinImage(i));
        auto same = [&](int e) { return SKIN_ELEMENTS[e].tile == tile; };
        if (std::none_of(ELEMENT_OF_IMAGE.begin(), ELEMENT_OF_IMAGE.begin() + i, same))
            DrawTiles(image.View(), image.Width(), image.Height(), tile, buffer);
    }
}

void FuzzPng(const uint8_t* data, size_t size) {
    const std::string path = FakeGameFolder() + "fuzz.png";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    static CBackBuffer buffer(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT);
    PixelTarget target{buffer.Data(), buffer.Width(), buffer.Height(), buffer.Stride()};
    // Both row orders, in columns of a ball's width: tiles of every block, and off the picture.
    for (bool topDown : {false, true}) {
        std::unique_ptr<CDibImage> image = CDibImage::FromPngFile(path, topDown, 40);
        if (!image || image->Empty()) return;
        for (int y : {-20, 0, 40, 200})
            for (int x : {-20, 0, 40, 440}) image->Draw(x, y, 40, 40, target, 0, 0);
    }
}

void FuzzTables(const uint8_t* data, size_t size) {
    std::optional<BestPlayersTables> tables = DecodeTables(Bytes(data, data + size));
    if (tables) PlaceResult(*tables, DIFFICULTY_NORMAL, "fuzz", 40, 5);
}

Entry EntryByName(const std::string& name) {
    if (name == "archive") return FuzzArchive;
    if (name == "options") return FuzzOptions;
    if (name == "savedgame") return FuzzSavedGame;
    if (name == "skin") return FuzzSkin;
    if (name == "dib") return FuzzDib;
    if (name == "tables") return FuzzTables;
    if (name == "png") return FuzzPng;
    return nullptr;
}

}  // namespace velmo::fuzz
