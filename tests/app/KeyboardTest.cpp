// Playing with the keyboard: the arrows move a cursor over the board, Space presses on its cell
// as the left button does, Shift+Space and Insert as the right one.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/BoardGame.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

namespace {

// The set board, played by keys and presses.
struct KeyGame : BoardGame {
    using BoardGame::BoardGame;
    // Returns a reference into the game's records, so it follows the cursor as keys are handled; a
    // test that needs the earlier position has to copy it.
    const BoardCursor& Cursor() { return g->Records().cursor; }
    void Key(int code, bool shift = false, bool repeat = false) {
        Handlers(g).OnKeyDown(KeyPress(code, shift, repeat));
    }
    // Walks the cursor to the cell with the arrows, then presses as the mouse button would.
    void KeyPressAt(const Press& p) {
        // The first arrow shows the cursor without moving it. Without this key, a target equal to
        // the position the hidden cursor holds would get no arrow at all, and the press below
        // would do nothing.
        if (!Cursor().shown) Key(VK_UP);
        while (Cursor().col != p.col) Key(Cursor().col < p.col ? VK_RIGHT : VK_LEFT);
        while (Cursor().row != p.row) Key(Cursor().row < p.row ? VK_DOWN : VK_UP);
        if (p.button == 'L')
            Key(VK_SPACE);
        else
            Key(VK_INSERT);
    }
};

#define ROW_ "........."
// Rows run from the top and columns from the left, so the balls are at (4, 2), (0, 4), (2, 4) and
// (4, 5). The routes below rely on them: (2, 4) lies between (0, 4) and (4, 4), (4, 2) between (4,
// 4) and (4, 1), and (4, 5) between (4, 4) and (4, 6).
const char* const BOARD[9] = {ROW_,        ROW_, "....2....", ROW_, "3.2......",
                              "....2....", ROW_, ROW_,        ROW_};

}  // namespace

TEST(Keyboard, ArrowsShowTheCursorOnTheCentreThenMoveItUpToTheEdges) {
    KeyGame t(BOARD);
    const GameState before = t.State();
    t.window.presents.clear();
    t.Key(VK_SPACE);
    t.Key(VK_INSERT);
    EXPECT_TRUE(t.window.presents.empty()) << "no cursor before the first arrow";
    EXPECT_TRUE(t.State() == before);
    EXPECT_FALSE(t.Cursor().shown);
    t.Key(VK_LEFT);
    EXPECT_EQ(t.Cursor(), (BoardCursor{true, 4, 4})) << "the first arrow only shows it";
    // Four steps reach column 0 from 4; the other two must be swallowed at the edge and not wrap
    // to the far side.
    for (int i = 0; i < 6; ++i) t.Key(VK_LEFT);
    for (int i = 0; i < 6; ++i) t.Key(VK_UP);
    EXPECT_EQ(t.Cursor(), (BoardCursor{true, 0, 0}));
    for (int i = 0; i < 12; ++i) t.Key(VK_RIGHT, false, true);  // held: the repeats move it too
    for (int i = 0; i < 12; ++i) t.Key(VK_DOWN);
    EXPECT_EQ(t.Cursor(), (BoardCursor{true, 8, 8}));
}

TEST(Keyboard, TheCursorStartsOnTheSelectedBall) {
    KeyGame t(BOARD);
    // The mouse press selects the ball but leaves the cursor hidden, so the arrow that follows
    // shows it on the ball and does not step down to (0, 5).
    t.MousePressAt({'L', 0, 4});
    t.Key(VK_DOWN);
    EXPECT_EQ(t.Cursor(), (BoardCursor{true, 0, 4}));
}

// Each turn played with the keys leaves the game, its sounds and waits as the mouse does.
TEST(Keyboard, SpaceAndInsertPlayTurnsExactlyAsTheMouseButtons) {
    const std::vector<Press> turns[] = {
        {{'L', 0, 4}, {'R', 4, 4}},               // a waypoint over one ball
        {{'L', 0, 4}, {'R', 4, 4}, {'R', 4, 4}},  // taken back
        {{'L', 0, 4}, {'R', 4, 4}, {'R', 4, 1}},  // a second waypoint
        {{'L', 0, 4}, {'R', 4, 4}, {'L', 4, 6}},  // a jump move
        {{'L', 0, 4}, {'L', 1, 3}},               // a one-step move
        {{'L', 0, 4}, {'L', 2, 4}},               // another ball selected
        {{'L', 1, 1}},                            // an empty cell: nothing
    };
    for (const auto& presses : turns) {
        // Both games start afresh from the same board for each turn, so no turn depends on what an
        // earlier one left.
        KeyGame byMouse(BOARD), byKeys(BOARD);
        for (const Press& p : presses) {
            byMouse.MousePressAt(p);
            byKeys.KeyPressAt(p);
        }
        SCOPED_TRACE(testing::PrintToString(presses.size()) + " presses, last at " +
                     std::to_string(presses.back().col) + "," + std::to_string(presses.back().row));
        // The cursor is kept in the records beside the state, so the states can be equal although
        // only the key game has shown one.
        EXPECT_TRUE(byKeys.State() == byMouse.State()) << BoardText(byKeys.State());
        EXPECT_EQ(byKeys.SoundNames(), byMouse.SoundNames());
        EXPECT_EQ(byKeys.media.sleeps, byMouse.media.sleeps);
    }
}

TEST(Keyboard, ShiftSpaceSetsAWaypointAndAHeldSpaceOrInsertRepeatsNothing) {
    KeyGame t(BOARD);
    t.KeyPressAt({'L', 0, 4});
    t.KeyPressAt({'R', 4, 4});
    // Three steps up from the waypoint at (4, 4) lead to (4, 1).
    t.Key(VK_UP);
    t.Key(VK_UP);
    t.Key(VK_UP);
    t.Key(VK_SPACE, true);
    EXPECT_EQ(t.State().waypointCount, 2) << "Shift+Space at (4, 1)";
    // The third argument marks the repeat of a held key. The cursor still stands on the waypoint
    // just set, where a fresh right press would take it back.
    t.Key(VK_INSERT, false, true);
    t.Key(VK_SPACE, true, true);
    EXPECT_EQ(t.State().waypointCount, 2) << "a held key does not take the point back";
    while (t.Cursor().col > 0) t.Key(VK_LEFT);
    // With the column at 0, three steps down from row 1 reach the selected ball at (0, 4).
    // Selecting it again starts its route over, which is how a press that counts shows itself: the
    // waypoints drop from 2 to 0.
    t.Key(VK_DOWN);
    t.Key(VK_DOWN);
    t.Key(VK_DOWN);
    t.Key(VK_SPACE, false, true);
    EXPECT_EQ(t.State().waypointCount, 2) << "a held Space does not select the ball again";
    t.Key(VK_SPACE);
    EXPECT_EQ(t.State().waypointCount, 0);
}

TEST(Keyboard, KeysDoNothingWhileIdleOrInactive) {
    GameFixture idle;
    idle.Start();
    const GameState before = idle.game->Records().state;
    for (int code : {VK_LEFT, VK_SPACE, VK_INSERT}) Handlers(idle.game).OnKeyDown(code);
    EXPECT_FALSE(idle.game->Records().cursor.shown);
    EXPECT_TRUE(idle.game->Records().state == before);

    KeyGame inactive(BOARD);
    // A selected ball and a shown cursor give the keys something to change, should the inactive
    // game still accept them.
    inactive.KeyPressAt({'L', 0, 4});
    Handlers(inactive.g).OnActivateApp(false);
    const GameState selected = inactive.State();
    // A copy, since a reference would change along with the cursor and the comparison below could
    // not fail.
    const BoardCursor cursor = inactive.Cursor();
    inactive.window.presents.clear();
    for (int code : {VK_RIGHT, VK_SPACE, VK_INSERT}) inactive.Key(code);
    EXPECT_TRUE(inactive.State() == selected);
    EXPECT_EQ(inactive.Cursor(), cursor);
    EXPECT_TRUE(inactive.window.presents.empty());
}

TEST(Keyboard, AMousePressOnTheBoardANewGameAndALoadHideTheCursor) {
    KeyGame t(BOARD);
    t.Key(VK_UP);
    t.MousePressAt({'L', 1, 1});
    EXPECT_FALSE(t.Cursor().shown);
    // The cursor has to be shown again before each of the next steps, or the check that it was
    // hidden would pass without proving anything.
    t.Key(VK_UP);
    Handlers(t.g).OnCommand(ID_QUICK_SAVE);
    // Answers the question a load asks while a game is in progress.
    t.window.answers = {IDYES};
    Handlers(t.g).OnCommand(ID_QUICK_LOAD);
    EXPECT_FALSE(t.Cursor().shown);
    t.Key(VK_UP);
    t.window.answers = {IDYES};
    Handlers(t.g).OnCommand(ID_NEW_GAME);
    EXPECT_FALSE(t.Cursor().shown);
}

// Moving the cursor shows the two cells it concerns and nothing else.
TEST(Keyboard, MovingTheCursorRedrawsOnlyItsTwoCells) {
    KeyGame t(BOARD);
    const Layout& l = t.g->Records().layout;
    // Showing the cursor draws too, so the presents are cleared after it and only the move is
    // counted.
    t.Key(VK_UP);
    t.window.presents.clear();
    t.Key(VK_RIGHT);
    // The order counts as well: the cell left behind comes first, then the one entered.
    EXPECT_EQ(t.window.presents, (std::vector<Rect>{l.CellRect(4, 4), l.CellRect(5, 4)}));
}

namespace {

// The frame around cell (col, row): two white rings at the cell's border, three black ones inside.
void ExpectCursorFrame(KeyGame& t, int col, int row) {
    Rect c = t.g->Records().layout.CellRect(col, row);
    const Pixel white = Rgb(255, 255, 255), black = Rgb(0, 0, 0);
    for (int ring = 0; ring < 5; ++ring) {
        const Pixel color = ring < 2 ? white : black;
        // Each ring lies one pixel further in: in a cell 40 pixels wide, ring 0 runs from 0 to 39
        // and ring 4 from 4 to 35. The width serves for both directions, so cells are taken to be
        // square.
        const int near = ring, far = c.width - 1 - ring;
        for (int i = ring; i <= far; ++i) {
            EXPECT_EQ(t.At(c.left + i, c.top + near), color) << ring;
            EXPECT_EQ(t.At(c.left + i, c.top + far), color) << ring;
            EXPECT_EQ(t.At(c.left + near, c.top + i), color) << ring;
            EXPECT_EQ(t.At(c.left + far, c.top + i), color) << ring;
        }
    }
}

// The cell's pixels inside the frame.
std::vector<Pixel> Inside(KeyGame& t, int col, int row) {
    Rect c = t.g->Records().layout.CellRect(col, row);
    std::vector<Pixel> out;
    // The margin of 5 equals the number of rings in the frame and has to change with it.
    for (int y = c.top + 5; y < c.top + c.height - 5; ++y)
        for (int x = c.left + 5; x < c.left + c.width - 5; ++x) out.push_back(t.At(x, y));
    return out;
}

std::vector<Pixel> WholeCell(KeyGame& t, int col, int row) {
    Rect c = t.g->Records().layout.CellRect(col, row);
    std::vector<Pixel> out;
    for (int y = c.top; y < c.top + c.height; ++y)
        for (int x = c.left; x < c.left + c.width; ++x) out.push_back(t.At(x, y));
    return out;
}

}  // namespace

TEST(Keyboard, TheCursorFrameShowsOnBothShippedSkinsAndOutlivesTheAnimations) {
    for (const char* skin : {"standart.vsn", "night.vsn"}) {
        SCOPED_TRACE(skin);
        KeyGame t(BOARD, skin);
        ASSERT_TRUE(t.window.messages.empty());
        // Ticks until the cell's picture changes.
        auto animate = [&t](int col, int row) {
            // Only the inside is compared, because the frame covers the border. The loop stops
            // after 100 ticks, so a stalled animation fails the check below and does not hang the
            // test.
            const std::vector<Pixel> before = Inside(t, col, row);
            for (int i = 0; i < 100 && Inside(t, col, row) == before; ++i) {
                t.media.now += 20;
                Handlers(t.g).OnTimer();
            }
            EXPECT_NE(Inside(t, col, row), before) << "the animation went on";
        };
        t.MousePressAt({'L', 0, 4});
        t.MousePressAt({'R', 4, 4});
        // Taken while the cursor is hidden, and no timer tick comes before the comparison, so the
        // frame is the only thing that may differ.
        const std::vector<Pixel> cross = Inside(t, 4, 4);
        t.Key(VK_RIGHT);  // shown on the selected ball
        ExpectCursorFrame(t, 0, 4);
        for (int i = 0; i < 4; ++i) t.Key(VK_RIGHT);
        ExpectCursorFrame(t, 4, 4);
        EXPECT_EQ(Inside(t, 4, 4), cross) << "the cross shows inside the frame";
        // Element 0 is the top left pixel of the cell, which is white while the frame is there.
        EXPECT_NE(WholeCell(t, 0, 4)[0], Rgb(255, 255, 255)) << "the left cell lost its frame";
        // A new animation step redraws the cell's picture, and the frame has to be on top of it
        // again afterwards.
        animate(4, 4);
        ExpectCursorFrame(t, 4, 4);
        for (int i = 0; i < 4; ++i) t.Key(VK_LEFT);
        animate(0, 4);
        ExpectCursorFrame(t, 0, 4);

        t.MousePressAt({'L', 8, 8});
        // Taken right after the press and before any paint, so the press itself must already have
        // restored the cell; the paint may then change nothing.
        const std::vector<Pixel> hidden = WholeCell(t, 0, 4);
        Handlers(t.g).OnPaint();
        EXPECT_EQ(WholeCell(t, 0, 4), hidden) << "a mouse press took the frame away";
    }
}
