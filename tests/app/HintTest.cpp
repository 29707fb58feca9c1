// The hint in the game window: H lays the best route as the player's presses would and frames
// its last cell; a board with no jump move says so; a hinted game keeps out of the tables. A
// refused press frames the cell that broke the rule for a moment, says the rule in the status
// line and changes nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/KeptGame.h"
#include "fakes/BoardGame.h"
#include "platform/KeyCodes.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"
#include "ui/CellFrames.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

namespace {

// The set board, played by hints and presses.
struct HintGame : BoardGame {
    using BoardGame::BoardGame;
    void Hint() { Handlers(g).OnKeyDown(KeyPress('H')); }
    void Key(int code) { Handlers(g).OnKeyDown(KeyPress(code)); }
    // The board's cursor to a cell, and a press there as Space (left) or Insert (right).
    void CursorPressAt(const Press& p) {
        Key(VK_LEFT);  // shows the cursor where it starts
        const BoardCursor& cursor = g->Records().cursor;
        while (cursor.col != p.col) Key(cursor.col < p.col ? VK_RIGHT : VK_LEFT);
        while (cursor.row != p.row) Key(cursor.row < p.row ? VK_DOWN : VK_UP);
        Key(p.button == 'L' ? VK_SPACE : VK_INSERT);
    }
    std::vector<Pixel> WholeCell(int col, int row) {
        Rect c = RecordsOf(*g).layout.CellRect(col, row);
        std::vector<Pixel> out;
        for (int y = c.top; y < c.top + c.height; ++y)
            for (int x = c.left; x < c.left + c.width; ++x) out.push_back(At(x, y));
        return out;
    }
    // The cell's pixels inside a frame, in its upper part: the hint's path comes in from below.
    std::vector<Pixel> Inside(int col, int row) {
        Rect c = RecordsOf(*g).layout.CellRect(col, row);
        std::vector<Pixel> out;
        for (int y = c.top + 2; y < c.top + c.height / 2 - 3; ++y)
            for (int x = c.left + 2; x < c.left + c.width - 2; ++x) out.push_back(At(x, y));
        return out;
    }
    // A ring of `color` along the cell's border with a black one inside it.
    void ExpectFrame(int col, int row, Pixel color) {
        Rect c = RecordsOf(*g).layout.CellRect(col, row);
        const Pixel black = Rgb(0, 0, 0);
        for (int i = 0; i < c.width; ++i) {
            EXPECT_EQ(At(c.left + i, c.top), color);
            EXPECT_EQ(At(c.left + i, c.top + c.height - 1), color);
            EXPECT_EQ(At(c.left, c.top + i), color);
            EXPECT_EQ(At(c.left + c.width - 1, c.top + i), color);
        }
        for (int i = 1; i < c.width - 1; ++i) {
            EXPECT_EQ(At(c.left + i, c.top + 1), black);
            EXPECT_EQ(At(c.left + c.width - 2, c.top + i), black);
        }
    }
};

#define ROW_ "........."
// The best move: the 3 right over one 2, down over the second, up over the third: 6 points.
const char* const BOARD[9] = {ROW_,        ROW_, "....2....", ROW_, "3.2......",
                              "....2....", ROW_, ROW_,        ROW_};
const std::vector<Press> LAID = {{'L', 0, 4}, {'R', 4, 4}, {'R', 4, 6}};
constexpr Press ROUTE_END{'L', 4, 1};

}  // namespace

TEST(Hint, LaysTheBestRouteAsThePlayersPressesWouldAndItsEndScoresIt) {
    HintGame hinted(BOARD), pressed(BOARD);
    hinted.Hint();
    for (const Press& p : LAID) pressed.MousePressAt(p);
    EXPECT_EQ(hinted.State(), pressed.State());
    EXPECT_EQ(hinted.SoundNames(), pressed.SoundNames());
    EXPECT_TRUE(hinted.window.messages.empty());
    EXPECT_TRUE(RecordsOf(*hinted.g).hintShown);

    hinted.MousePressAt(ROUTE_END);
    EXPECT_EQ(hinted.State().score, 6);
    EXPECT_EQ(hinted.State().Cell(4, 1), 3);
    EXPECT_FALSE(RecordsOf(*hinted.g).hintEnd.shown);
}

// H alone runs the hint; Ctrl+H is no key of the game.
TEST(Hint, RunsOnHAloneAndNotOnCtrlH) {
    HintGame hinted(BOARD);
    const GameState before = hinted.State();
    Handlers(hinted.g).OnKeyDown(KeyPress('H', false, false, true));
    EXPECT_EQ(hinted.State(), before);
    EXPECT_FALSE(RecordsOf(*hinted.g).hintShown);
    hinted.Hint();
    EXPECT_TRUE(RecordsOf(*hinted.g).hintShown);
}

TEST(Hint, FramesTheRouteEndOnBothShippedSkinsUntilTheNextPress) {
    for (const char* skin : {"standart.vsn", "night.vsn"}) {
        SCOPED_TRACE(skin);
        HintGame t(BOARD, skin);
        ASSERT_TRUE(t.window.messages.empty());
        const std::vector<Pixel> plain = t.WholeCell(4, 1), inside = t.Inside(4, 1);
        t.Hint();
        t.ExpectFrame(4, 1, HINT_FRAME_COLOR);
        EXPECT_EQ(t.Inside(4, 1), inside) << "the cell shows inside the frame";
        Handlers(t.g).OnPaint();
        t.ExpectFrame(4, 1, HINT_FRAME_COLOR);
        t.MousePressAt({'R', 4, 0});  // takes nothing, changes nothing
        EXPECT_EQ(t.WholeCell(4, 1), plain);
    }
}

TEST(Hint, SaysSoWhenNoJumpMoveMeetsTheMinimumAndChangesNothing) {
    const char* const board[9] = {ROW_, ROW_, ROW_, ROW_, "3.2......", ROW_, ROW_, ROW_, ROW_};
    HintGame t(board);
    const GameState before = t.State();
    t.window.presents.clear();
    t.Hint();
    EXPECT_TRUE(t.window.messages.empty()) << "the status line says so, no box";
    ASSERT_FALSE(t.window.statuses.empty());
    EXPECT_EQ(t.window.statuses.back(), "No jump move on this board");
    EXPECT_EQ(t.State(), before);
    EXPECT_TRUE(t.window.presents.empty());
    EXPECT_FALSE(RecordsOf(*t.g).hintShown);
}

TEST(Hint, DoesNothingBetweenGamesOrInTheBackground) {
    HintGame t(BOARD);
    Handlers(t.g).OnActivateApp(false);
    const GameState inactive = t.State();
    t.Hint();
    EXPECT_EQ(t.State(), inactive);
    Handlers(t.g).OnActivateApp(true);

    GameFixture idle;
    idle.Start();
    const GameState between = idle.game->Records().state;
    Handlers(idle.game).OnKeyDown(KeyPress('H'));
    EXPECT_EQ(idle.game->Records().state, between);
    EXPECT_TRUE(idle.window.messages.empty());
}

TEST(Hint, AHintedGameEndsWithoutTheTables) {
    HintGame t(BOARD);
    t.Hint();
    EndTheGame(*t.g);
    ASSERT_FALSE(t.window.messages.empty());
    const MessageBoxRequest& shown = t.window.messages.back();
    EXPECT_EQ(shown.text,
              "A hint was used in this game: you can not get in the best players table");
    EXPECT_EQ(shown.caption, "Game Over");
    EXPECT_EQ(shown.icon, MsgIcon::Information);
    EXPECT_TRUE(t.window.dialogsRun.empty());
    EXPECT_TRUE(t.State().gameIdle);
    Handlers(t.g).OnCommand(ID_NEW_GAME);
    EXPECT_FALSE(RecordsOf(*t.g).hintShown) << "the next game starts unhinted";
}

// A hinted game's file, saved or kept, is the record and behind it "hint" and 1 as a 32-bit
// little-endian number; a game with no hint, or a file of an older version, has none and loads
// unhinted.
TEST(Hint, TheMarkGoesWithTheSavedGameAndComesBackWithIt) {
    HintGame t(BOARD);
    Handlers(t.g).OnCommand(ID_QUICK_SAVE);
    const Bytes plain = t.folder.Read(QUICK_SAVE_FILE);
    ASSERT_EQ(plain.size(), 1632u);

    t.Hint();
    const Bytes kept = t.folder.Read(KEPT_GAME_FILE);
    ASSERT_EQ(kept.size(), 1640u);
    EXPECT_EQ(Bytes(kept.begin() + 1632, kept.end()),
              (Bytes{0x68, 0x69, 0x6E, 0x74, 0x01, 0x00, 0x00, 0x00}))
        << "kept with its mark as soon as the hint is shown";
    Handlers(t.g).OnCommand(ID_QUICK_SAVE);
    const Bytes hinted = t.folder.Read(QUICK_SAVE_FILE);
    ASSERT_EQ(hinted.size(), 1640u);
    EXPECT_EQ(Bytes(hinted.begin() + 1632, hinted.end()),
              (Bytes{0x68, 0x69, 0x6E, 0x74, 0x01, 0x00, 0x00, 0x00}));

    HintGame later(BOARD);
    later.window.answers = {IDYES};
    later.folder.Write(QUICK_SAVE_FILE, hinted);
    Handlers(later.g).OnCommand(ID_QUICK_LOAD);
    EXPECT_TRUE(RecordsOf(*later.g).hintShown);

    Bytes older = plain;
    older.insert(older.end(), {0x68, 0x69, 0x6E, 0x74, 0x02, 0x00, 0x00, 0x00});
    later.window.answers = {IDYES};
    later.folder.Write(QUICK_SAVE_FILE, older);
    Handlers(later.g).OnCommand(ID_QUICK_LOAD);
    EXPECT_EQ(later.State().waypointCount, 0) << "the file was taken";
    EXPECT_FALSE(RecordsOf(*later.g).hintShown);
}

namespace {

struct RefusalCase {
    const char* name;
    const char* row4;
    Press refused;  // after the ball at (0, 4) was selected
    CellPos framed;
    const char* said;  // in the status line
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class FramedRefusal : public ::testing::TestWithParam<RefusalCase> {};

}  // namespace

// By the mouse and by the board's cursor (whose own frame covers the red one on its cell): no
// sound and no box, the rule said in the status line.
TEST_P(FramedRefusal, OnTheCellThatBrokeTheRuleChangesNothingElseAndSaysTheRule) {
    const RefusalCase& c = GetParam();
    const char* const board[9] = {ROW_, ROW_, ROW_, ROW_, c.row4, ROW_, ROW_, ROW_, ROW_};
    for (bool byCursor : {false, true}) {
        SCOPED_TRACE(byCursor ? "cursor" : "mouse");
        HintGame t(board);
        const auto press = [&](const Press& p) {
            byCursor ? t.CursorPressAt(p) : t.MousePressAt(p);
        };
        press({'L', 0, 4});
        const GameState before = t.State();
        const size_t sounds = t.media.sounds.size();
        press(c.refused);
        EXPECT_EQ(t.State(), before);
        EXPECT_EQ(t.media.sounds.size(), sounds);
        const CellFrame& refusal = RecordsOf(*t.g).refusal;
        EXPECT_TRUE(refusal.shown && refusal.col == c.framed.col && refusal.row == c.framed.row);
        if (!byCursor) t.ExpectFrame(c.framed.col, c.framed.row, REFUSAL_FRAME_COLOR);
        EXPECT_TRUE(t.window.messages.empty());
        ASSERT_FALSE(t.window.statuses.empty());
        EXPECT_EQ(t.window.statuses.back(), c.said);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, FramedRefusal, ::testing::Values(
    RefusalCase{"ABallOfAnotherColour", "3.2.5....", {'R', 6, 4}, {4, 4},
                "A ball of another colour is in the way: a route jumps balls of one colour"},
    RefusalCase{"TwoBallsInARow", "3.22.....", {'R', 5, 4}, {3, 4},
                "Two balls side by side: a ball jumps only single balls"},
    RefusalCase{"AnEndOffTheLine", "3.2......", {'R', 3, 3}, {3, 3},
                "A segment runs straight along a row or a column"},
    RefusalCase{"AnEndThatJumpsNothing", "3.2......", {'R', 1, 4}, {1, 4},
                "This segment jumps no ball"},
    RefusalCase{"TooFewBallsForTheMinimum", "3.2......", {'L', 4, 4}, {4, 4},
                "Too few balls: a move must jump at least 2 balls"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(RefusalFrame, ShowsOnBothShippedSkinsFor400MsOrUntilTheNextPress) {
    for (const char* skin : {"standart.vsn", "night.vsn"}) {
        SCOPED_TRACE(skin);
        HintGame t(BOARD, skin);
        t.MousePressAt({'L', 0, 4});
        const std::vector<Pixel> plain = t.WholeCell(1, 4);
        t.MousePressAt({'R', 1, 4});  // jumps nothing
        t.ExpectFrame(1, 4, REFUSAL_FRAME_COLOR);
        t.media.now += REFUSAL_FRAME_MS - 1;
        Handlers(t.g).OnTimer();
        t.ExpectFrame(1, 4, REFUSAL_FRAME_COLOR);
        t.media.now += 1;
        Handlers(t.g).OnTimer();
        EXPECT_EQ(t.WholeCell(1, 4), plain) << "gone after 400 ms";

        t.MousePressAt({'R', 1, 4});
        t.ExpectFrame(1, 4, REFUSAL_FRAME_COLOR);
        t.MousePressAt({'R', 4, 4});
        EXPECT_EQ(t.WholeCell(1, 4), plain) << "gone at the next press";
    }
}
