// A whole game played with presses from a fixed seed and clock until the board fills.
#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/GameFixture.h"
#include "resources/PlayerNameTemplate.h"
#include "resources/ResourceIds.h"
#include "game/JumpMove.h"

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

}  // namespace

TEST(WholeGame, PlaysToGameOverWithAConsistentBoardAfterEveryTurn) {
    GameFixture f;
    f.media.seconds = 1'600'000'000;
    f.media.now = 5000;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    GameState& s = g.Records().state;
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
            if (t.x == 303 && t.y == 68) scoreShown = std::stoi(t.text);
        host.Click(IDOK);
    });
    auto left = [&](int col, int row) { Handlers(g).OnLButtonDown(11 + 40 * col + 20, 34 + 40 * row + 20); };
    auto right = [&](int col, int row) { Handlers(g).OnRButtonDown(11 + 40 * col + 20, 34 + 40 * row + 20); };

    int turns = 0, jumps = 0, routes = 0, best = 0, finalScore = 0;
    while (s.gameIdle == 0 && turns < 2000) {
        Move m = FindMove(s);
        ASSERT_GE(m.fromCol, 0) << "no move on a board that is not full";
        int32_t color = s.Cell(m.fromCol, m.fromRow);
        int balls = Balls(s), score = s.score;
        finalScore = score + PointsForJump(m.jumped);
        left(m.fromCol, m.fromRow);
        if (m.wayCol >= 0) right(m.wayCol, m.wayRow);
        left(m.toCol, m.toRow);
        ++turns;
        f.media.seconds += 2;
        if (s.gameIdle == 1) break;

        SCOPED_TRACE("turn " + std::to_string(turns) + "\n" + BoardText(s));
        EXPECT_EQ(s.Cell(m.toCol, m.toRow), color);
        EXPECT_EQ(Balls(s), balls - m.jumped + s.curBallsPerTurn);
        EXPECT_EQ(s.score, score + PointsForJump(m.jumped));
        best = std::max(best, m.jumped);
        EXPECT_EQ(s.bestShot, best);
        EXPECT_TRUE(std::all_of(s.jumpMarks.begin(), s.jumpMarks.end(),
                                [](int32_t m) { return m == MARK_NONE; }));
        EXPECT_TRUE(std::none_of(s.board.begin(), s.board.end(),
                                 [](int32_t v) { return v >= NEW_BALL_OFFSET; }));
        EXPECT_EQ(s.ballSelected, 0);
        EXPECT_EQ(s.waypointCount, 0);
        EXPECT_EQ(s.jumpColor, EMPTY_CELL);
        jumps += m.jumped > 0;
        routes += m.wayCol >= 0;
        if (HasFailure()) break;
    }
    EXPECT_EQ(s.gameIdle, 1) << "after " << turns << " turns";
    EXPECT_GT(routes, 0);
    EXPECT_GT(jumps, routes);
    EXPECT_LT(jumps, turns);
    EXPECT_EQ(Balls(s), 27);  // the idle picture is back
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(f.window.dialogsRun, (std::vector<int>{IDD_PLAYER_NAME, IDD_BEST_PLAYERS}));
    EXPECT_EQ(scoreShown, finalScore) << "Robot's result heads the Normal table";
    std::vector<uint8_t> tables = f.folder.Read("velmot.dat");
    EXPECT_NE(std::search(tables.begin(), tables.end(), std::begin("Robot"), std::end("Robot") - 1), tables.end());
}
