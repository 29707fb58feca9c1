#include "fuzz/FuzzEntries.h"

#include <algorithm>
#include <climits>

#include "game/Routes.h"
#include "platform/Archive.h"
#include "platform/BackBuffer.h"
#include "scores/BestPlayersFile.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"
#include "skins/DibImage.h"
#include "skins/SkinFile.h"
#include "tests/fakes/RecordingEnv.h"
#include "ui/AnimationTimer.h"
#include "ui/FrameComposer.h"
#include "ui/Layout.h"
#include "ui/Tiles.h"

namespace velmo::fuzz {

namespace {

// The whole window picture of the game as it stands. With no skin nothing is drawn, but every
// number and position the picture is made from is taken from the state.
void Compose(const GameState& state, const GameOptions& options) {
    static const SkinImages noSkin;
    static const Layout layout;
    static CBackBuffer buffer(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT);
    const int32_t buttons[5] = {0, 0, 0, 0, 0};
    ComposeFrame({noSkin, layout, state, options, buttons}, buffer);
}

// Each byte is one press; the animation timer ticks between presses.
void PlayPresses(GameState& state, const uint8_t* presses, size_t count) {
    test::RecordingEnv env;
    env.keep = false;
    const GameOptions options;
    Compose(state, options);
    for (size_t i = 0; i < count; ++i) {
        if (PlayPress(state, env, presses[i]) == TurnOutcome::BoardFull) break;
        env.Sleep(150);  // longer than the default animation delays
        AnimationTick(state, env);
    }
    Compose(state, options);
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

TurnOutcome PlayPress(GameState& state, IGameEnv& env, uint8_t press) {
    int cell = press & 0x7F;
    int col = cell % 11 - 1, row = cell / 11 - 1;
    if (!(press & 0x80)) return BoardLeftPress(state, env, col, row);
    BoardRightPress(state, env, col, row);
    return TurnOutcome::Continues;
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
    SavedGame skipped;
    ReadFileHeader(in, SAVE_FILE_MAGIC);
    ReadGameRecord(in, skipped);
    size_t end = in.Position();
    saved->state.gameIdle = 0;
    PlayPresses(saved->state, data + end, size - end);
}

void FuzzSkin(const uint8_t* data, size_t size) {
    SkinFile file;
    ReadSkinFile(Bytes(data, data + size), file);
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
    return nullptr;
}

}  // namespace velmo::fuzz
