// The move's travel drawn cell by cell, the points table, and walks over routes from damaged
// saved games that must stay on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "fakes/FakeRulesEnv.h"
#include "fakes/SceneSteps.h"
#include "game/BoardPresses.h"
#include "game/JumpMove.h"

using namespace velmo;
using namespace velmo::test;

namespace {

GameState WithSelectedBall(int col, int row, int32_t color) {
    GameState s;
    s.Cell(col, row) = color;
    s.ballSelected = true;
    s.selCol = col;
    s.selRow = row;
    return s;
}

void SetRoute(GameState& s, std::initializer_list<CellPos> points) {
    s.waypointCount = 0;
    for (CellPos p : points) {
        s.waypointCol[s.waypointCount] = p.col;
        s.waypointRow[s.waypointCount++] = p.row;
    }
}

int Balls(const GameState& s) {
    return int(
        std::count_if(s.board.begin(), s.board.end(), [](int32_t v) { return v != EMPTY_CELL; }));
}

}  // namespace

TEST(JumpMove, TheTravelRepaintsTwoCellsPerEmptyCellAndHidesBehindAJumpedBall) {
    AnimationDelays delays;
    delays.moveDelay = 30;
    GameState s = WithSelectedBall(0, 4, 3);
    s.Cell(2, 4) = 1;
    s.Mark(2, 4) = MARK_JUMPED;
    s.jumpColor = 1;
    SetRoute(s, {{3, 4}, {3, 6}});
    const Scene travel = AnimateMove(s, delays);
    auto step = [](CellPos from, CellPos to) {
        return Scene{StartSound{GameSound::Move}, ShowCell{from.col, from.row, EmptyPicture()},
                     ShowCell{to.col, to.row, BallPicture(3)}, Wait{30}};
    };
    Scene expected = step({0, 4}, {1, 4});
    expected.push_back(ShowCell{1, 4, EmptyPicture()});  // (2,4) jumped: no ball, no wait
    for (Scene s : {step({2, 4}, {3, 4}), step({3, 4}, {3, 5}), step({3, 5}, {3, 6})})
        Append(expected, s);
    EXPECT_EQ(travel, expected);
    EXPECT_EQ(s.Cell(3, 6), 3);
    EXPECT_EQ(s.Cell(2, 4), EMPTY_CELL);
    EXPECT_EQ(s.Cell(0, 4), EMPTY_CELL);
    EXPECT_EQ(Balls(s), 1);
    EXPECT_FALSE(s.ballSelected);
    EXPECT_EQ(s.waypointCount, 0);
    EXPECT_EQ(s.jumpColor, EMPTY_CELL);
    EXPECT_TRUE(std::all_of(s.jumpMarks.begin(), s.jumpMarks.end(),
                            [](int32_t m) { return m == MARK_NONE; }));
}

TEST(JumpMove, PointsGrowAsTheTriangleNumbersUpToTwentyBalls) {
    const std::pair<int, int32_t> table[] = {{1, 1},   {2, 3},    {3, 6},    {5, 15},
                                             {10, 55}, {20, 210}, {21, 250}, {81, 250}};
    for (auto [n, points] : table) EXPECT_EQ(PointsForJump(n), points) << n;
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(AddPoints(top - 250, 250), top);
    EXPECT_EQ(AddPoints(top - 249, 250), top);
    EXPECT_EQ(AddPoints(top, 1), top);
}

// Routes that no accepted press can build, as a damaged saved game may hold them: the walk
// stops at the first bad segment and the ball lands where it got to.
TEST(JumpMove, ADamagedRouteEndsTheWalkOnTheBoard) {
    struct Case {
        const char* name;
        std::vector<CellPos> route;
        int32_t waypointCount;  // -1: the route's length
        CellPos landing;
        int steps;
    };
    const Case cases[] = {
        {"NotStraight", {{3, 3}, {3, 8}}, -1, {0, 4}, 0},
        {"ZeroLength", {{2, 4}, {2, 4}, {2, 8}}, -1, {2, 4}, 2},
        {"OffTheBoard", {{2, 4}, {2, 200}}, -1, {2, 4}, 2},
        {"Negative", {{-1, 4}}, -1, {0, 4}, 0},
        {"CountTooLarge", {{2, 4}}, 5000, {2, 4}, 2},
        {"CountNegative", {{2, 4}}, -7, {0, 4}, 0},
    };
    for (const Case& c : cases) {
        GameState s = WithSelectedBall(0, 4, 3);
        for (size_t i = 0; i < c.route.size(); ++i) {
            s.waypointCol[i] = c.route[i].col;
            s.waypointRow[i] = c.route[i].row;
        }
        s.waypointCount = c.waypointCount == -1 ? int32_t(c.route.size()) : c.waypointCount;
        const Scene travel = AnimateMove(s, AnimationDelays{});
        EXPECT_EQ(s.Cell(c.landing.col, c.landing.row), 3) << c.name;
        EXPECT_EQ(Balls(s), 1) << c.name;
        EXPECT_EQ(CountOf<Wait>(travel), c.steps) << c.name;
        for (const ShowCell& d : StepsOf<ShowCell>(travel))
            EXPECT_TRUE(OnBoard(d.col, d.row)) << c.name;
        EXPECT_EQ(s.waypointCount, 0) << c.name;
    }
}

TEST(JumpMove, DamagedRoutesAndValuesNeverLeadOffTheBoard) {
    FakeRulesEnv env;
    GameState s = WithSelectedBall(0, 4, 3);
    s.Cell(2, 4) = 57;  // no colour of the game
    EXPECT_FALSE(TestSegment(s, {0, 4}, {4, 4}));
    EXPECT_FALSE(TestSegment(s, {0, 4}, {0, 4}));
    EXPECT_FALSE(TestSegment(s, {0, 4}, {0, -3}));
    EXPECT_FALSE(TestSegment(s, {0, 40}, {0, 4}));

    // A route through points off the board, then a point taken back.
    s.Cell(2, 4) = 1;
    s.jumpColor = 1;
    SetRoute(s, {{0, 1}, {0, 900}, {4, 900}, {4, 1}});
    TruncateRoute(s, 1);
    EXPECT_EQ(s.waypointCount, 1);
    // The kept segment is walked again with a jump colour that names no ball.
    for (int32_t color : {57, EMPTY_CELL}) {
        s.jumpColor = color;
        SetRoute(s, {{4, 4}, {4, 1}});
        TruncateRoute(s, 1);
        EXPECT_TRUE(std::all_of(s.jumpMarks.begin(), s.jumpMarks.end(),
                                [](int32_t m) { return m == MARK_NONE; }));
    }

    // A selection that names no ball: presses on the board do nothing.
    for (auto [col, row] : {std::pair{0, 99}, std::pair{-1, 0}, std::pair{5, 5}}) {
        GameState d = WithSelectedBall(0, 4, 3);
        d.selCol = col;
        d.selRow = row;
        GameState before = d;
        BoardRightPress(d, env, 4, 4);
        OnEmptyCellClick(d, env, 1, 4);
        OnEmptyCellClick(d, env, 7, 4);
        EXPECT_EQ(d.board, before.board);
        EXPECT_EQ(d.waypointCount, 0);
    }
    SetRoute(s, {});
    s.waypointCount = 100;  // full
    s.jumpColor = EMPTY_CELL;
    BoardRightPress(s, env, 4, 4);
    EXPECT_EQ(s.waypointCount, 100);
    EXPECT_EQ(s.jumpColor, EMPTY_CELL);
}
