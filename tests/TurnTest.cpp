// Turns played with presses on the board: selection, routes with their marks and crosses,
// refused segments and moves, jump moves with their score and travel, one-step moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <vector>

#include "audio/SoundFiles.h"
#include "fakes/GameFixture.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Because no other wait lasts 7 ms, counting the waits of this length counts the travel steps
// alone.
constexpr int MOVE_DELAY = 7;  // apart from the appear animation's 100 ms frames

// One mouse press, given as a board cell from 0 to 8 each way; Turn::Do turns it into pixels.
struct Press {
    char button;  // 'L' or 'R'
    int col, row;
};

// One position, the presses played on it and what must hold after the last press. Fields left out
// keep their defaults, so a case that names no score expects a score of 0.
struct TurnCase {
    const char* name;
    // '.' empty, '0'-'6' a ball, 'n' an empty cell where a coming ball (colour 6) will land.
    const char* before[9];
    // A left press on a ball selects it, and on an empty cell it tries to finish the move there. A
    // right press on an empty cell adds a route point; on an existing route point it removes that
    // point and all later ones. There must be at least one press.
    std::vector<Press> presses;
    // '.' empty, '0'-'6' a ball, '@' the selected ball, 'A'-'G' a ball marked as jumped (A is
    // colour 0), '+' a route point, '?' anything else (a tentative mark, a mark on an empty cell).
    const char* after[9];
    // Route points still held after the last press. A finished move leaves none.
    int waypoints = 0;
    // The total after the press, not the gain: two jumped balls add 3, so a start of 10 expects
    // 13. The cases also give 6 for three balls, 10 for four and 250 for twenty-one. A sum past
    // the largest int32_t stays at that value instead of wrapping.
    int score = 0;
    // The largest number of balls jumped in one move, not points. It rises only when a move beats
    // startBest.
    int best = 0;
    // For the route from (4,4) to (4,1), (4,6) and (4,8) this is 2 + 4 + 1 = 7. On the way down
    // the start cell and the ball jumped at (4,2) already count as empty, while the balls at (4,5)
    // and (4,7) are being jumped and do not count. A one-step move expects 0.
    int steps = 0;         // empty cells the travelling ball crossed, each with a wait
    bool refused = false;  // the last press changes, draws and plays nothing
    // The fewest balls a jump move must take. With 3, a route over two balls is refused and its
    // route points stay.
    int minJump = 2;
    int moveSound = 1;
    // Score and best shot put in place before the first press, so a case can check adding, keeping
    // and the upper limit.
    int startScore = 0;
    int startBest = 0;
};

// GoogleTest finds this function by argument type and uses it in failure messages; without it a
// case would be printed as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

// Draws the state as nine lines of nine characters, so a failed comparison shows both boards. The
// order of the tests matters: odd combinations must end up as '?' before a cell can pass for an
// ordinary ball.
std::string View(const GameState& s) {
    std::string out;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            int32_t v = s.Cell(col, row), m = s.Mark(col, row);
            bool point = false;
            // Only the first waypointCount entries are in use; later ones may hold old values and
            // must not be drawn.
            for (int i = 0; i < s.waypointCount; ++i)
                point |= s.waypointCol[i] == col && s.waypointRow[i] == row;
            // Both conditions are needed: an empty cell that still carries a mark falls through to
            // '?' and so exposes a mark left behind.
            if (v == EMPTY_CELL && m == MARK_NONE)
                out += point ? '+' : '.';
            else if (point || v < 0 || v > 6 || (m != MARK_NONE && m != MARK_JUMPED))
                out += '?';
            else if (s.ballSelected == 1 && s.selCol == col && s.selRow == row)
                out += m == MARK_NONE ? '@' : '?';
            else
                out += char((m == MARK_JUMPED ? 'A' : '0') + v);
        }
        out += '\n';
    }
    return out;
}

// Joins the expected rows with the same line ends that View writes, so the two strings can be
// compared directly. The parameter type accepts exactly nine rows.
std::string Lines(const char* const (&rows)[9]) {
    std::string out;
    for (const char* r : rows) out += std::string(r) + '\n';
    return out;
}

// Copies what a refused press has to leave alone: board, marks, route, selection and score. Clocks
// and animation frames are not part of it, so equality says nothing about them.
struct Snapshot {
    Grid board, marks;
    int32_t waypointCount, jumpColor, ballSelected, selCol, selRow, score;
    std::array<int32_t, MAX_WAYPOINTS> col, row;
    explicit Snapshot(const GameState& s)
        : board(s.board),
          marks(s.jumpMarks),
          waypointCount(s.waypointCount),
          jumpColor(s.jumpColor),
          ballSelected(s.ballSelected),
          selCol(s.selCol),
          selRow(s.selRow),
          score(s.score),
          col(s.waypointCol),
          row(s.waypointRow) {}
    // Compares every member, so route entries beyond waypointCount must be unchanged too.
    bool operator==(const Snapshot&) const = default;
};

// A running game whose board, coming balls and settings the case sets.
struct Turn : GameFixture {
    CGameDialog* g = nullptr;

    Turn() {
        g = &Start();
        // Starting through the menu command leaves a running game, which presses need in order to
        // have an effect.
        Handlers(g).OnCommand(ID_NEW_GAME);
    }
    // Returns a reference into the dialog's own records, so a write here changes the running game.
    GameState& S() { return g->Records().state; }
    // Splits the drawing in two: balls go to the board, while each 'n' becomes an empty cell plus
    // an entry in the coming balls. It does not reset selection or route, so it expects a game in
    // which nothing has been pressed yet.
    void Setup(const char* const (&before)[9]) {
        const char* rows[9];
        // Holds the editable copies of the rows. The pointers in rows point into these strings, so
        // they must live until SetBoard has returned.
        std::string plain[9];
        int coming = 0;
        // Removes the cells and colours drawn at the game's start, which were random and could
        // land on the test's position.
        S().nextCol.fill(EMPTY_CELL);
        S().nextRow.fill(EMPTY_CELL);
        S().nextColor.fill(EMPTY_CELL);
        for (int row = 0; row < 9; ++row) {
            plain[row] = before[row];
            for (int col = 0; col < int(plain[row].size()); ++col) {
                if (plain[row][col] != 'n') continue;
                plain[row][col] = '.';
                // Coming balls are numbered in scan order, row by row. The arrays have seven
                // entries, so a drawing may hold at most seven 'n'.
                S().nextCol[coming] = col;
                S().nextRow[coming] = row;
                S().nextColor[coming++] = 6;
            }
            // Taken only after the row has been edited, so the pointer shows the version without
            // any 'n'.
            rows[row] = plain[row].c_str();
        }
        SetBoard(S(), rows);
        // Matches the three 'n' cells in the cases that complete a move, so each coming ball has
        // its known place.
        S().curBallsPerTurn = 3;
        g->Records().delays.moveDelay = MOVE_DELAY;
        media.sleeps.clear();
        media.sounds.clear();
        window.presents.clear();
    }
    void Do(const Press& p) {
        // Presses the top left pixel of the cell: cells are 40 pixels wide and high, and the board
        // starts at (11,34). Cell (4,4) gives (171,194).
        int x = 11 + 40 * p.col, y = 34 + 40 * p.row;
        if (p.button == 'L')
            Handlers(g).OnLButtonDown(x, y);
        else
            Handlers(g).OnRButtonDown(x, y);
    }
    int Count(const std::vector<std::string>& v, const std::string& name) {
        // Sounds are recorded with their full path, so the test folder is put in front of the
        // name.
        return int(std::count(v.begin(), v.end(), folder.Path() + name));
    }
};

class Turns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turns, PlayTheCase) {
    const TurnCase& c = GetParam();
    Turn t;
    t.Setup(c.before);
    t.S().curMinJumpBalls = c.minJump;
    t.S().score = c.startScore;
    t.S().bestShot = c.startBest;
    t.g->Records().options.moveBallSound = c.moveSound;
    // Stops the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(c.presses.empty());
    // All presses but the last only prepare the position. Writing i + 1 on the left avoids
    // subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < c.presses.size(); ++i) t.Do(c.presses[i]);
    // Taken just before the last press, together with the counts of redraws, sounds and waits, so
    // that the effect of this one press can be told apart.
    Snapshot before(t.S());
    size_t presents = t.window.presents.size(), sounds = t.media.sounds.size(),
           sleeps = t.media.sleeps.size();
    t.Do(c.presses.back());

    EXPECT_EQ(View(t.S()), Lines(c.after));
    EXPECT_EQ(t.S().waypointCount, c.waypoints);
    EXPECT_EQ(t.S().score, c.score);
    EXPECT_EQ(t.S().bestShot, c.best);
    EXPECT_EQ(std::count(t.media.sleeps.begin(), t.media.sleeps.end(), MOVE_DELAY), c.steps);
    // Every travel step plays the move sound once; with the option off there are as many waits but
    // no sound.
    EXPECT_EQ(t.Count(t.media.sounds, SOUND_MOVE), c.moveSound == 1 ? c.steps : 0);
    // Without a route no jump colour may remain. If a refused first segment over colour 2 kept it,
    // the next segment over a ball of colour 5 would be blocked.
    if (t.S().waypointCount == 0) {
        EXPECT_EQ(t.S().jumpColor, EMPTY_CELL);
    }
    // No case fills the board, so the game must still be running.
    EXPECT_EQ(t.S().gameIdle, 0);
    // A refusal has to be complete: the same state, and no further redraw, sound or wait.
    if (c.refused) {
        EXPECT_TRUE(Snapshot(t.S()) == before);
        EXPECT_EQ(t.window.presents.size(), presents);
        EXPECT_EQ(t.media.sounds.size(), sounds);
        EXPECT_EQ(t.media.sleeps.size(), sleeps);
    }
}

// A macro, so that it can stand wherever a string literal is expected in the tables of nine rows.
#define EMPTY_ROW "........."

// clang-format off
const TurnCase TURN_CASES[] = {
    {.name = "OneBallJumpedSetsAWaypointAndMarksTheBall",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 4, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.C.+....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .waypoints = 1},
    {.name = "ASegmentThatJumpsNothingIsRefused",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 4, 4}, {'R', 1, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.C.+....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .waypoints = 1,
     .refused = true},
    {.name = "TwoBallsInARowBlockTheSegment",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.22.....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 5, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.22.....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .refused = true},
    {.name = "ABallOfASecondColourBlocksTheSegment",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2.5....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 6, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.2.5....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .refused = true},
    {.name = "AfterJumpingOneColourABallOfAnotherBlocks",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2.5....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 3, 4}, {'R', 5, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.C+5....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .waypoints = 1,
     .refused = true},
    {.name = "ATargetOffTheLineIsRefused",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 3, 3}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .refused = true},
    {.name = "ARightPressOnABallDoesNothing",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 2, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .refused = true},
    {.name = "AnEmptyCellWithNoBallSelectedDoesNothing",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 1, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .refused = true},
    {.name = "PressingAnotherBallStartsOver",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 4, 4}, {'L', 2, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.@......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW}},
    {.name = "ARefusedFirstSegmentFreesTheJumpColour",
     .before = {EMPTY_ROW, EMPTY_ROW, "5........", EMPTY_ROW, "3.22.....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .presses = {{'L', 0, 4}, {'R', 5, 4}, {'R', 0, 1}},
     .after = {EMPTY_ROW, "+........", "F........", EMPTY_ROW, "@.22.....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .waypoints = 1},
    {.name = "ADiagonalNeighbourIsAOneStepMove",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3........", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "......nnn"},
     .presses = {{'L', 0, 4}, {'L', 1, 3}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, ".3.......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "......666"},
     .best = 5,
     .startBest = 5},
    {.name = "OneBallAtMinimumTwoIsRefusedAndTheBallStaysSelected",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "......nnn"},
     .presses = {{'L', 0, 4}, {'L', 4, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.2......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .refused = true},
    {.name = "ARefusedMoveKeepsTheWaypoints",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", "....2....", EMPTY_ROW, EMPTY_ROW, "......nnn"},
     .presses = {{'L', 0, 4}, {'R', 4, 4}, {'L', 4, 7}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "@.C.+....", "....2....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW},
     .waypoints = 1,
     .refused = true,
     .minJump = 3},
    {.name = "TwoBallsScoreThreeAndASmallerMoveKeepsTheBestShot",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", "....2....", EMPTY_ROW, EMPTY_ROW, "......nnn"},
     .presses = {{'L', 0, 4}, {'R', 4, 4}, {'L', 4, 7}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "....3....", "......666"},
     .score = 13,
     .best = 3,
     .steps = 5,
     .startScore = 10,
     .startBest = 3},
    {.name = "ARouteCrossesItsStartAndItsJumpedBalls",
     .before = {"nnn......", EMPTY_ROW, "....1....", EMPTY_ROW, "....3....", "....1....", EMPTY_ROW, "....1....", EMPTY_ROW},
     .presses = {{'L', 4, 4}, {'R', 4, 1}, {'R', 4, 6}, {'L', 4, 8}},
     .after = {"666......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "....3...."},
     .score = 6,
     .best = 3,
     .steps = 7,
     .startBest = 2},
    {.name = "TheSameRouteIsSilentWithTheMoveSoundOff",
     .before = {"nnn......", EMPTY_ROW, "....1....", EMPTY_ROW, "....3....", "....1....", EMPTY_ROW, "....1....", EMPTY_ROW},
     .presses = {{'L', 4, 4}, {'R', 4, 1}, {'R', 4, 6}, {'L', 4, 8}},
     .after = {"666......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "....3...."},
     .score = 6,
     .best = 3,
     .steps = 7,
     .moveSound = 0},
    {.name = "TheScoreHoldsAtTheLargestValue",
     .before = {"nnn......", EMPTY_ROW, "....1....", EMPTY_ROW, "....3....", "....1....", EMPTY_ROW, "....1....", EMPTY_ROW},
     .presses = {{'L', 4, 4}, {'R', 4, 1}, {'R', 4, 6}, {'L', 4, 8}},
     .after = {"666......", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "....3...."},
     .score = std::numeric_limits<int32_t>::max(),
     .best = 3,
     .steps = 7,
     .startScore = std::numeric_limits<int32_t>::max() - 5},
    {.name = "TwentyOneBallsScoreTwoHundredFifty",
     .before = {"31.1.1.1.", "........1", ".1.1.1...", "1.....1.1", "..nnn....", "1.....1.1", ".....1...", "1.......1",
                ".1.1.1.1."},
     .presses = {{'L', 0, 0}, {'R', 8, 0}, {'R', 8, 8}, {'R', 0, 8}, {'R', 0, 2}, {'R', 6, 2}, {'R', 6, 6}, {'L', 4, 6}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "..666....", EMPTY_ROW, "....3....", EMPTY_ROW, EMPTY_ROW},
     .score = 250,
     .best = 21,
     .steps = 21},
    {.name = "ANeighbourFirstTriesToEndTheRouteThere",
     .before = {".....1...", EMPTY_ROW, "...1..1..", ".....1...", "...3.....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "nnn......"},
     .presses = {{'L', 3, 4}, {'R', 3, 0}, {'R', 6, 0}, {'R', 6, 3}, {'L', 4, 3}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "....3....", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "666......"},
     .score = 10,
     .best = 4,
     .steps = 8},
    {.name = "ANeighbourThatCannotEndTheRouteIsAStepAndDropsIt",
     .before = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "...3.1...", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "nnn......"},
     .presses = {{'L', 3, 4}, {'R', 6, 4}, {'L', 4, 4}},
     .after = {EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "....31...", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "666......"}},
    {.name = "ARightPressOnTheFirstRoutePointClearsTheRoute",
     .before = {EMPTY_ROW, ".....1...", "....1....", EMPTY_ROW, "....3....", "....1....", "...1.....", EMPTY_ROW, "nnn......"},
     .presses = {{'L', 4, 4}, {'R', 4, 1}, {'R', 4, 6}, {'R', 2, 6}, {'R', 4, 1}},
     .after = {EMPTY_ROW, ".....1...", "....1....", EMPTY_ROW, "....@....", "....1....", "...1.....", EMPTY_ROW, EMPTY_ROW}},
    {.name = "ARightPressOnTheThirdRoutePointRemovesItAndTheRest",
     .before = {EMPTY_ROW, ".....1...", "....1....", EMPTY_ROW, "....3....", "....1....", "...1.....", EMPTY_ROW, "nnn......"},
     .presses = {{'L', 4, 4}, {'R', 4, 1}, {'R', 4, 6}, {'R', 2, 6}, {'R', 2, 6}},
     .after = {EMPTY_ROW, "....+1...", "....B....", EMPTY_ROW, "....@....", "....B....", "...1+....", EMPTY_ROW, EMPTY_ROW},
     .waypoints = 2},
    {.name = "TakingBackKeepsTheMarkOfABallThatAKeptSegmentJumps",
     .before = {EMPTY_ROW, ".....1...", "....1....", EMPTY_ROW, "....3....", "....1....", "...1.....", EMPTY_ROW, "nnn......"},
     .presses = {{'L', 4, 4}, {'R', 4, 1}, {'R', 4, 6}, {'R', 2, 6}, {'R', 4, 6}},
     .after = {EMPTY_ROW, "....+1...", "....B....", EMPTY_ROW, "....@....", "....1....", "...1.....", EMPTY_ROW, EMPTY_ROW},
     .waypoints = 1},
    {.name = "ABallKeptMarkedAfterTakingBackStillCounts",
     .before = {EMPTY_ROW, ".....1...", "....1....", EMPTY_ROW, "....3....", "....1....", "...1.....", EMPTY_ROW, "nnn......"},
     .presses = {{'L', 4, 4}, {'R', 4, 1}, {'R', 4, 6}, {'R', 2, 6}, {'R', 4, 6}, {'L', 6, 1}},
     .after = {EMPTY_ROW, "......3..", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "....1....", "...1.....", EMPTY_ROW, "666......"},
     .score = 3,
     .best = 2,
     .steps = 3},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Board, Turns, ::testing::ValuesIn(TURN_CASES),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             // GoogleTest makes this part of the test's name, so case names must
                             // be unique and use only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace

TEST(Selection, APressSelectsWithTheSoundAndStartsTheBounceClock) {
    Turn t;
    t.Setup({EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3........", EMPTY_ROW, EMPTY_ROW,
             EMPTY_ROW, EMPTY_ROW});
    // The fake clock is set after the set-up, so a tick of 5000 can only come from the press.
    t.media.now = 5000;
    t.Do({'L', 0, 4});
    EXPECT_EQ(t.S().bounceLastTick, 5000u);
    EXPECT_EQ(t.S().bounceCheckTick, 5000u);
    EXPECT_EQ(t.media.sounds, std::vector<std::string>{t.folder.Path() + "sound\\sel.wav"});
    ASSERT_EQ(t.window.presents.size(), 1u);  // one full redraw
    EXPECT_EQ(t.window.presents[0], (Rect{0, 0, 382, 430}));

    t.g->Records().options.selectBallSound = 0;
    t.media.now = 6000;
    // The cells between (0,4) and (0,2) hold no ball, so no route point is set. The cross clock
    // must therefore still read 0 at the end, although the time is 6000.
    t.Do({'R', 0, 2});  // refused: nothing to jump
    t.Do({'L', 0, 4});
    // Selecting again with the option off adds no sound; the one counted is from the first press.
    EXPECT_EQ(t.media.sounds.size(), 1u);
    EXPECT_EQ(t.S().crossLastTick, 0u);
}

TEST(Selection, TheFirstWaypointStartsTheCrossClock) {
    Turn t;
    t.Setup({EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2.2....", EMPTY_ROW, EMPTY_ROW,
             EMPTY_ROW, EMPTY_ROW});
    t.Do({'L', 0, 4});
    t.media.now = 7000;
    t.Do({'R', 3, 4});
    // Set by hand to a value other than the start, so a second route point that restarted the
    // animation would be noticed.
    t.S().crossFrame = 2;
    t.media.now = 8000;
    t.Do({'R', 5, 4});
    // The time of the first route point, 7000, has to survive the second one at 8000.
    EXPECT_EQ(t.S().crossLastTick, 7000u);
    EXPECT_EQ(t.S().crossCheckTick, 7000u);
    EXPECT_EQ(t.S().crossFrame, 2);  // a later waypoint leaves the running clock alone
}

TEST(Selection, PressesAreIgnoredWhileIdleOrInactiveAndOutsideTheBoard) {
    Turn t;
    t.Setup({EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, "3.2......", EMPTY_ROW, EMPTY_ROW,
             EMPTY_ROW, EMPTY_ROW});
    // Each flag is tested alone, with the other in its playing state, so that either one by itself
    // is shown to block a press.
    t.S().gameIdle = 1;
    t.Do({'L', 0, 4});
    EXPECT_EQ(t.S().ballSelected, 0);
    t.S().gameIdle = 0;
    t.S().appActive = 0;
    t.Do({'L', 0, 4});
    EXPECT_EQ(t.S().ballSelected, 0);
    t.S().appActive = 1;
    // A real selection is needed before the right presses: with no ball selected they would do
    // nothing anyway.
    t.Do({'L', 0, 4});
    ASSERT_EQ(t.S().ballSelected, 1);
    t.S().gameIdle = 1;
    // This target is legal, as it jumps the ball at (2,4). Only the flag can be the reason that no
    // route point appears.
    t.Do({'R', 4, 4});
    EXPECT_EQ(t.S().waypointCount, 0);
    t.S().gameIdle = 0;
    t.S().appActive = 0;
    t.Do({'R', 4, 4});
    EXPECT_EQ(t.S().waypointCount, 0);
    // Both flags are back to playing, so the next three presses can be ignored only because of
    // their position.
    t.S().gameIdle = 0;
    t.S().appActive = 1;
    t.window.presents.clear();
    // The board covers x from 11 to 370 and y from 34 to 393, so 10, 371 and 394 are the nearest
    // pixels outside.
    Handlers(t.g).OnLButtonDown(10, 200);   // left of the board
    Handlers(t.g).OnRButtonDown(371, 200);  // right of it
    Handlers(t.g).OnLButtonDown(200, 394);  // below it
    EXPECT_TRUE(t.window.presents.empty());
}

TEST(Selection, ThePressedPixelFindsItsCell) {
    struct Hit {
        int x, y, col, row;
    };
    // The points lie on cell edges: 50 = 11 + 39 is the last pixel of column 0, 51 the first of
    // column 1, and 131 = 11 + 3 * 40 the first of column 3.
    const Hit hits[] = {
        {11, 34, 0, 0}, {50, 73, 0, 0}, {51, 74, 1, 1}, {370, 393, 8, 8}, {131, 34, 3, 0}};
    for (const Hit& h : hits) {
        // A new game for every point, so a selection made by an earlier one cannot make this one
        // pass.
        Turn t;
        t.Setup({EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW,
                 EMPTY_ROW, EMPTY_ROW});
        // The only ball on the board: a press mapped to a wrong cell would find it empty and
        // select nothing.
        t.S().Cell(h.col, h.row) = 4;
        Handlers(t.g).OnLButtonDown(h.x, h.y);
        EXPECT_EQ(t.S().ballSelected, 1) << h.x << "," << h.y;
        EXPECT_EQ(t.S().selCol, h.col);
        EXPECT_EQ(t.S().selRow, h.row);
    }
}
