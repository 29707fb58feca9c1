// Whole games played with presses a fixed script chooses, from a fixed seed and clock, until the
// board fills: on the rules alone, and through the game window up to the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameCommands.h"
#include "fakes/FakeRulesEnv.h"
#include "fakes/GameFixture.h"
#include "game/BoardPresses.h"
#include "game/JumpMove.h"
#include "game/Spawning.h"
#include "scores/BestPlayersTemplate.h"
#include "scores/PlayerNameTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

struct Move {
    int fromCol = -1, fromRow = -1;
    int wayCol = -1, wayRow = -1;  // a waypoint set with the right button, -1 for none
    int toCol = -1, toRow = -1;
    int jumped = 0;
};

const int DIRS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Walks straight from (col, row) and calls found(c, r, count, color) at every empty cell that
// is reached after jumping `count` single balls of one colour (`color`, or any when -1).
template <typename Found>
void WalkJumps(const GameState& s, int col, int row, const int (&d)[2], int color, Found&& found) {
    int count = 0;
    bool prevJumped = false;
    for (int c = col + d[0], r = row + d[1]; OnBoard(c, r); c += d[0], r += d[1]) {
        int32_t v = s.Cell(c, r);
        if (v == EMPTY_CELL) {
            prevJumped = false;
            found(c, r, count, color);
            continue;
        }
        if (prevJumped || (color != -1 && v != color)) return;
        color = v;
        ++count;
        prevJumped = true;
    }
}

// The jump of (col, row) that removes the most balls: one straight segment, or two at a right
// angle (which can never cross each other or the start).
void BestJumpFrom(const GameState& s, int col, int row, Move& best) {
    const int minimum = s.curMinJumpBalls;
    for (const auto& d : DIRS) {
        WalkJumps(s, col, row, d, -1, [&](int wc, int wr, int first, int color) {
            if (first == 0) return;
            if (first >= minimum && first > best.jumped) best = {col, row, -1, -1, wc, wr, first};
            for (const auto& d2 : DIRS) {
                if (d2[0] * d[0] + d2[1] * d[1] != 0) continue;
                WalkJumps(s, wc, wr, d2, color, [&](int tc, int tr, int second, int) {
                    int n = first + second;
                    if (second > 0 && n >= minimum && n > best.jumped)
                        best = {col, row, wc, wr, tc, tr, n};
                });
            }
        });
    }
}

// A jump when one exists, else a step of the first ball that has an empty neighbour.
Move FindMove(const GameState& s) {
    Move best;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (s.Cell(col, row) != EMPTY_CELL) BestJumpFrom(s, col, row, best);
    if (best.jumped > 0) return best;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            for (int dc = -1; dc <= 1 && s.Cell(col, row) != EMPTY_CELL; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    if (OnBoard(col + dc, row + dr) && s.Cell(col + dc, row + dr) == EMPTY_CELL)
                        return {col, row, -1, -1, col + dc, row + dr, 0};
    return best;
}

int Balls(const GameState& s) {
    return int(
        std::count_if(s.board.begin(), s.board.end(), [](int32_t v) { return v != EMPTY_CELL; }));
}

// What a turn starts from, for checking what it left.
struct TurnStart {
    int32_t color = 0;
    int balls = 0;
    int32_t score = 0;
};

TurnStart StartOf(const GameState& s, const Move& m) {
    return {s.Cell(m.fromCol, m.fromRow), Balls(s), s.score};
}

// The coming balls of the next turn: colours in play, each on its own empty cell while there
// are enough of them, the rest with no cell.
void ExpectComingBallsOnEmptyCells(const GameState& s) {
    const int withCell = std::min(int(s.curBallsPerTurn), CountEmptyCells(s));
    for (int i = 0; i < s.curBallsPerTurn; ++i) {
        SCOPED_TRACE("coming ball " + std::to_string(i));
        EXPECT_GE(s.nextColor[i], 0);
        EXPECT_LT(s.nextColor[i], s.curColorCount);
        if (i >= withCell) {
            EXPECT_EQ(s.nextCol[i], EMPTY_CELL);
            EXPECT_EQ(s.nextRow[i], EMPTY_CELL);
            continue;
        }
        ASSERT_TRUE(OnBoard(s.nextCol[i], s.nextRow[i]));
        EXPECT_EQ(s.Cell(s.nextCol[i], s.nextRow[i]), EMPTY_CELL);
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(s.nextCol[j] == s.nextCol[i] && s.nextRow[j] == s.nextRow[i]);
    }
}

// A turn that did not fill the board: the ball on its target, the jumped balls gone and the
// coming ones landed and shown, the points added, nothing selected, routed or marked.
void ExpectTurnDone(const GameState& s, const Move& m, const TurnStart& start, int bestShot) {
    EXPECT_EQ(s.Cell(m.toCol, m.toRow), start.color);
    EXPECT_EQ(Balls(s), start.balls - m.jumped + s.curBallsPerTurn);
    EXPECT_EQ(s.score, start.score + PointsForJump(m.jumped));
    EXPECT_EQ(s.bestShot, bestShot);
    EXPECT_TRUE(std::all_of(s.jumpMarks.begin(), s.jumpMarks.end(),
                            [](int32_t m) { return m == MARK_NONE; }));
    EXPECT_TRUE(std::all_of(s.board.begin(), s.board.end(), [&](int32_t v) {
        return v == EMPTY_CELL || (v >= 0 && v < s.curColorCount);
    })) << "only balls in play, none waiting to appear";
    EXPECT_EQ(s.ballSelected, 0);
    EXPECT_EQ(s.waypointCount, 0);
    EXPECT_EQ(s.jumpColor, EMPTY_CELL);
    ExpectComingBallsOnEmptyCells(s);
}

// How a scripted game went; the script must have made jumps, routes and steps.
struct Tally {
    int turns = 0, jumps = 0, routes = 0, bestShot = 0;

    void Count(const Move& m) {
        ++turns;
        jumps += m.jumped > 0;
        routes += m.wayCol >= 0;
        bestShot = std::max(bestShot, m.jumped);
    }
    void ExpectEveryKindOfMove() const {
        EXPECT_GT(routes, 0);
        EXPECT_GT(jumps, routes);
        EXPECT_LT(jumps, turns);
    }
};

}  // namespace

TEST(WholeGame, TheRulesAlonePlayUntilAPressReportsTheFullBoard) {
    FakeRulesEnv env;
    env.calendarSeconds = 1'650'000'000;
    env.now = 5000;
    GameState s;  // a game begun as the window begins one
    s.gameIdle = false;
    ResetGameState(s);
    ASSERT_EQ(PlayHeadless(s, env, PlaceFirstBalls(s, env), false).outcome, TurnOutcome::Continues);
    ASSERT_EQ(Balls(s), s.curInitialBallCount) << "the first balls bring no coming balls";
    ExpectComingBallsOnEmptyCells(s);

    Tally tally;
    int32_t finalScore = 0;
    TurnOutcome outcome = TurnOutcome::Continues;
    while (outcome == TurnOutcome::Continues && tally.turns < 2000) {
        Move m = FindMove(s);
        ASSERT_GE(m.fromCol, 0) << "no move on a board that is not full";
        const TurnStart start = StartOf(s, m);
        finalScore = s.score + PointsForJump(m.jumped);
        auto play = [&](Turn turn) { return PlayHeadless(s, env, std::move(turn), false).outcome; };
        ASSERT_EQ(play(BoardLeftPress(s, env, m.fromCol, m.fromRow)), TurnOutcome::Continues);
        if (m.wayCol >= 0) play(BoardRightPress(s, env, m.wayCol, m.wayRow));
        outcome = play(BoardLeftPress(s, env, m.toCol, m.toRow));
        tally.Count(m);
        env.calendarSeconds += 2;
        if (outcome == TurnOutcome::BoardFull) break;

        SCOPED_TRACE("turn " + std::to_string(tally.turns) + "\n" + BoardText(s));
        ExpectTurnDone(s, m, start, tally.bestShot);
        if (HasFailure()) break;
    }
    ASSERT_EQ(outcome, TurnOutcome::BoardFull) << "after " << tally.turns << " turns";
    SCOPED_TRACE(BoardText(s));
    EXPECT_EQ(CountEmptyCells(s), 0);
    // Balls that took the last free cells may still wait to appear: the game ends first.
    EXPECT_TRUE(std::all_of(s.board.begin(), s.board.end(), [&](int32_t v) {
        int32_t color = v % NEW_BALL_OFFSET;
        return v >= 0 && v < 2 * NEW_BALL_OFFSET && color < s.curColorCount;
    }));
    EXPECT_EQ(s.score, finalScore);
    EXPECT_EQ(s.bestShot, tally.bestShot);
    EXPECT_FALSE(s.gameIdle) << "ending the game is the window's part";
    tally.ExpectEveryKindOfMove();
}

TEST(WholeGame, TheWindowPlaysToGameOverAndTheResultEntersTheTable) {
    GameFixture f;
    f.media.seconds = 1'600'000'000;
    f.media.now = 5000;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    GameState& s = RecordsOf(g).state;
    ASSERT_EQ(s.gameIdle, 0);
    // Game over asks for the name, then shows the table the result entered.
    int scoreShown = -1;
    f.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) {
        host.Type(IDC_PLAYER_NAME, "Robot");
        host.PressEnter();
    });
    f.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost& host) {
        host.Paint();
        for (const DrawnText& t : host.texts)
            if (t.x == 327 && t.y == 68) scoreShown = std::stoi(t.text);
        host.Click(IDOK);
    });
    auto left = [&](int col, int row) {
        Handlers(g).OnLButtonDown(11 + 40 * col + 20, 34 + 40 * row + 20);
    };
    auto right = [&](int col, int row) {
        Handlers(g).OnRButtonDown(11 + 40 * col + 20, 34 + 40 * row + 20);
    };

    Tally tally;
    int32_t finalScore = 0;
    while (s.gameIdle == 0 && tally.turns < 2000) {
        Move m = FindMove(s);
        ASSERT_GE(m.fromCol, 0) << "no move on a board that is not full";
        const TurnStart start = StartOf(s, m);
        finalScore = s.score + PointsForJump(m.jumped);
        left(m.fromCol, m.fromRow);
        if (m.wayCol >= 0) right(m.wayCol, m.wayRow);
        left(m.toCol, m.toRow);
        tally.Count(m);
        f.media.seconds += 2;
        if (s.gameIdle == 1) break;

        SCOPED_TRACE("turn " + std::to_string(tally.turns) + "\n" + BoardText(s));
        ExpectTurnDone(s, m, start, tally.bestShot);
        if (HasFailure()) break;
    }
    EXPECT_EQ(s.gameIdle, 1) << "after " << tally.turns << " turns";
    tally.ExpectEveryKindOfMove();
    EXPECT_EQ(Balls(s), 27);  // the idle picture is back
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(f.window.dialogsRun, (std::vector<int>{IDD_PLAYER_NAME, IDD_BEST_PLAYERS}));
    EXPECT_EQ(scoreShown, finalScore) << "Robot's result heads the Normal table";
    std::vector<uint8_t> tables = f.folder.Read("velmot.dat");
    EXPECT_NE(std::search(tables.begin(), tables.end(), std::begin("Robot"), std::end("Robot") - 1),
              tables.end());
}
