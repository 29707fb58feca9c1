// The hint's search: the same best move as every route laid by presses on hundreds of small
// boards and as every move walked out on boards of millions of routes, the order of equal
// moves, a route the presses play for its points, and a search cut short by its budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/BoardPicture.h"
#include "fakes/ExhaustiveRoutes.h"
#include "fakes/FakeRulesEnv.h"
#include "fakes/RouteEnumerator.h"
#include "game/BestRoute.h"
#include "game/BoardPresses.h"

using namespace velmo;
using namespace velmo::test;

namespace {

void ExpectSameMove(const BestRoute& found, const BestRoute& expected) {
    EXPECT_EQ(found.found, expected.found);
    if (!expected.found) return;
    EXPECT_EQ(found.ball, expected.ball);
    EXPECT_EQ(found.points, expected.points);
    EXPECT_EQ(found.balls, expected.balls);
    EXPECT_EQ(found.score, expected.score);
    EXPECT_EQ(found.cells, expected.cells);
}

// Plays the move with the player's presses: the ball, a right press on every route point but
// the last, a left press on that one. Returns the points it scored.
int32_t PlayByPresses(GameState s, const BestRoute& route) {
    FakeRulesEnv env;
    const int32_t before = s.score;
    PlayHeadless(s, env, BoardLeftPress(s, env, route.ball.col, route.ball.row), false);
    for (size_t i = 0; i + 1 < route.points.size(); ++i)
        PlayHeadless(s, env, BoardRightPress(s, env, route.points[i].col, route.points[i].row),
                     false);
    const CellPos end = route.points.back();
    PlayHeadless(s, env, BoardLeftPress(s, env, end.col, end.row), false);
    return s.score - before;
}

TEST(BestRoute, AgreesWithEveryRouteLaidByPresses) {
    int compared = 0, withMove = 0, withoutMove = 0;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        const int colors = 2 + int(seed % 6), minJump = 1 + int(seed / 6 % 7);
        const int balls = 4 + int(seed * 7 % 13);
        const GameState s = RandomBoard(seed, colors, balls, minJump);
        const std::optional<BestRoute> expected = EnumerateBestRoute(s);
        if (!expected) continue;  // too many routes to lay them all
        SCOPED_TRACE(PictureOf(s) + "minimum " + std::to_string(minJump));
        const BestRoute found = FindBestRoute(s);
        EXPECT_TRUE(found.complete);
        ExpectSameMove(found, *expected);
        if (found.found) {
            EXPECT_EQ(PlayByPresses(s, found), found.score);
        }
        ++compared;
        ++(expected->found ? withMove : withoutMove);
    }
    EXPECT_GE(compared, 300);
    EXPECT_GE(withMove, 100);
    EXPECT_GE(withoutMove, 50);
}

// Boards of one colour with too many routes to lay them by presses, and a move found exactly on
// each only when the search keeps to the balls that can still be jumped.
struct HardBoard {
    const char* name;
    const char* board;
    int minJump;
    uint64_t budget = HINT_SEARCH_BUDGET;  // more for boards the game's hint cuts short
};

void PrintTo(const HardBoard& c, std::ostream* os) {
    *os << c.name;
}

class HardBoards : public ::testing::TestWithParam<HardBoard> {};

TEST_P(HardBoards, GetTheBestOfEveryMove) {
    GameState s = GameOnPicture(Pictures(GetParam().board)[0]);
    s.curMinJumpBalls = GetParam().minJump;
    const std::optional<BestRoute> expected = ExhaustiveBestRoute(s);
    ASSERT_TRUE(expected);
    const BestRoute found = FindBestRoute(s, GetParam().budget);
    EXPECT_TRUE(found.complete);
    ExpectSameMove(found, *expected);
    EXPECT_EQ(PlayByPresses(s, found), expected->score);
}

// clang-format off
const HardBoard HARD_BOARDS[] = {
    // Twenty balls jumped by one route, where a budget once ran out at nineteen.
    {"TwentyOfTwentyThree", R"(
        0..0.0...
        0.0.....0
        .0..00...
        ..00...0.
        ....0....
        .00...0.0
        ..0......
        0..0.....
        ..000....)", 2},
    {"CheckerboardOfFiveBySeven", R"(
        .0.0.....
        0.0.0....
        .0.0.....
        0.0.0....
        .0.0.....
        0.0.0....
        .0.0.....
        .........
        .........)", 2},
    {"CheckerboardOfSixBySix", R"(
        0.0.0....
        .0.0.0...
        0.0.0....
        .0.0.0...
        0.0.0....
        .0.0.0...
        .........
        .........
        .........)", 3, 1'000'000},
    // Routes as long as each other that meet on the way: the one whose cells come first may
    // get there second.
    {"EqualRoutesThatMeet", R"(
        .........
        ....0....
        ......0..
        ...0...0.
        ....0....
        00.0....0
        .0.....0.
        00.......
        ....00...)", 2},
    // Routes that come back to a place where others have been, whose way on those others' own
    // route points barred.
    {"FifteenPastEarlierRoutePoints", R"(
        0.0000.00
        ..0......
        ......00.
        .0....0..
        .....0.0.
        00...00..
        00.0.....
        .00.0..0.
        .00..0...)", 3},
    {"NineteenPastEarlierRoutePoints", R"(
        ..0......
        0.....0..
        0......00
        .0.0...0.
        ........0
        ..0..0...
        ....00.0.
        .00..0.00
        ..000..0.)", 5},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, HardBoards, ::testing::ValuesIn(HARD_BOARDS),
                         [](const auto& info) { return std::string(info.param.name); });

// Crowded boards of one colour and of two, with the minimum from 2 to 5.
TEST(BestRoute, GetsTheBestOfEveryMoveOnCrowdedBoards) {
    int compared = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        const GameState s =
            RandomBoard(seed, 1 + int(seed % 2), 24 + int(seed % 3) * 8, 2 + int(seed / 2 % 4));
        const std::optional<BestRoute> expected = ExhaustiveBestRoute(s, 300'000);
        if (!expected) continue;
        SCOPED_TRACE(PictureOf(s) + "minimum " + std::to_string(s.curMinJumpBalls));
        const BestRoute found = FindBestRoute(s);
        EXPECT_TRUE(found.complete);
        ExpectSameMove(found, *expected);
        ++compared;
    }
    EXPECT_GE(compared, 25);
}

struct OrderCase {
    const char* name;
    const char* board;  // the board, and the move: '@' the ball, '+' its route points
    std::vector<CellPos> points;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class EqualScores : public ::testing::TestWithParam<OrderCase> {};

TEST_P(EqualScores, GoToTheMoveFirstInTheHintsOrder) {
    const OrderCase& c = GetParam();
    const std::vector<std::string> pictures = Pictures(c.board);
    ASSERT_EQ(pictures.size(), 2u);
    const GameState s = GameOnPicture(pictures[0]);
    const BestRoute found = FindBestRoute(s);
    ASSERT_TRUE(found.found);
    GameState shown = s;
    shown.ballSelected = true;
    shown.selCol = found.ball.col;
    shown.selRow = found.ball.row;
    shown.waypointCount = int32_t(found.points.size());
    for (size_t i = 0; i < found.points.size(); ++i) {
        shown.waypointCol[i] = found.points[i].col;
        shown.waypointRow[i] = found.points[i].row;
    }
    EXPECT_EQ(PictureOf(shown), pictures[1]);
    EXPECT_EQ(found.points, c.points);
    ExpectSameMove(found, *EnumerateBestRoute(s));
}

// clang-format off
const OrderCase ORDER_CASES[] = {
    {"MorePointsBeforeFewerRoutePoints", R"(
        0.1.1...1   @.1.1...1
        1........   1........
        .1.......   +1.+.....
        .........   .........
        ...1.....   ...1.....
        .........   .........
        ...1.....   ...1.....
        .........   ...+.....
        .........   .........)", {{0, 2}, {3, 2}, {3, 7}}},
    {"FewerRoutePointsBeforeFewerCells", R"(
        0...1.1..   @...1.1+.
        1........   1........
        .1.......   .1.......
        .........   .........
        .........   .........
        .........   .........
        .........   .........
        .........   .........
        .........   .........)", {{7, 0}}},
    {"FewerCellsBeforeTheOrderOfTheCells", R"(
        0.1.1....   @.1.1....
        1........   1........
        .........   .........
        1........   1........
        .........   +........
        .........   .........
        .........   .........
        .........   .........
        .........   .........)", {{0, 4}}},
    {"TheBallFirstInReadingOrder", R"(
        ....01.1.   ....@1.1+
        .........   .........
        .........   .........
        .........   .........
        .........   .........
        .........   .........
        .........   .........
        .........   .........
        01.1.....   01.1.....)", {{8, 0}}},
    // The ball of colour 3 may jump more balls in all, and is searched first.
    {"TheBallFirstInReadingOrderThoughSearchedLater", R"(
        .2.......   .@.......
        .5.......   .5.......
        .........   .........
        35.......   35.......
        4.....4..   4+....4..
        .........   .........
        4........   4........
        .........   .........
        .........   .........)", {{1, 4}}},
    {"ThenTheRouteWhoseCellsComeFirst", R"(
        .........   ..+......
        ..1......   ..1......
        .........   .........
        .........   .........
        ...10....   ..+1@....
        1........   1........
        .........   .........
        .........   .........
        .........   .........)", {{2, 4}, {2, 0}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, EqualScores, ::testing::ValuesIn(ORDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestRoute, NoMoveWhenNoRouteJumpsTheMinimum) {
    GameState s = GameOnPicture(
        "0.1.1....\n.........\n.........\n.........\n.........\n"
        ".........\n.........\n.........\n.........\n");
    s.curMinJumpBalls = 3;
    const BestRoute found = FindBestRoute(s);
    EXPECT_FALSE(found.found);
    EXPECT_TRUE(found.complete);
    s.curMinJumpBalls = 2;
    EXPECT_EQ(FindBestRoute(s).points, (std::vector<CellPos>{{5, 0}}));
}

// Single balls of one colour on every other cell: more routes than any board of play has.
GameState Checkerboard() {
    GameState s;
    s.gameIdle = false;
    for (int col = 0; col < BOARD_SIZE; ++col)
        for (int row = 0; row < BOARD_SIZE; ++row)
            if ((col + row) % 2 == 0) s.Cell(col, row) = 0;
    return s;
}

TEST(BestRoute, ABudgetRunOutGivesThePlayableBestFoundSoFar) {
    const GameState s = Checkerboard();
    const BestRoute cut = FindBestRoute(s, 200);
    EXPECT_FALSE(cut.complete);
    ASSERT_TRUE(cut.found);
    EXPECT_EQ(PlayByPresses(s, cut), cut.score);
}

}  // namespace
