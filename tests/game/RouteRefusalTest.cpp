// The cell a refused route press shows, for each way a segment or a route's end breaks the
// jump rule; presses the rules take, or turn into something else, show none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/BoardPicture.h"
#include "fakes/FakeRulesEnv.h"
#include "game/BoardPresses.h"
#include "game/RouteRefusal.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// `button` picks the board function that Do calls, and in the tested press also the kind of route
// point asked about.
struct Press {
    char button;  // 'L' or 'R'
    int col, row;
};

// Each case plays `before` to set up the selection and route, then judges `press` alone. An empty
// `refusal` stands for a press that must change the game.
struct RefusalCase {
    const char* name;
    // One character for each column. In "3.2.5...." balls lie at columns 0, 2 and 4, so a route
    // from column 0 to 6 passes the 2 and then meets the 5, which makes {4, 4} the refused cell.
    const char* row4;  // row 4 of an otherwise empty board
    std::vector<Press> before;
    Press press;
    std::optional<RouteRefusal> refusal;
    // In "3.2......" the route to column 4 jumps one ball: too few for a route end at 2, enough at
    // 1.
    int minJump = 2;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPress : public ::testing::TestWithParam<RefusalCase> {};

// The board function returns a Turn and PlayHeadless plays it on the same state, so the next press
// starts from its result.
void Do(GameState& s, FakeRulesEnv& env, const Press& p) {
    Turn turn = p.button == 'L' ? BoardLeftPress(s, env, p.col, p.row)
                                : BoardRightPress(s, env, p.col, p.row);
    PlayHeadless(s, env, std::move(turn), false);
}

TEST_P(RefusedPress, ShowsTheCellThatBrokeTheRule) {
    const RefusalCase& c = GetParam();
    const std::string empty = ".........\n";
    std::string picture;
    for (int row = 0; row < BOARD_SIZE; ++row)
        picture += row == 4 ? c.row4 + std::string("\n") : empty;
    GameState s = GameOnPicture(picture);
    s.curMinJumpBalls = c.minJump;
    FakeRulesEnv env;
    for (const Press& p : c.before) Do(s, env, p);
    const RoutePointKind kind =
        c.press.button == 'L' ? RoutePointKind::RouteEnd : RoutePointKind::Waypoint;
    // Asked before the press is played, because playing it may change the route that the answer
    // depends on.
    EXPECT_EQ(RefusalOfPress(s, c.press.col, c.press.row, kind), c.refusal);
    // The rules agree: a refused press changes nothing, the others change the game.
    const GameState before = s;
    Do(s, env, c.press);
    // Checked in both directions: a refused press must leave the state equal, and a press without
    // a refusal must alter it, so a missing refusal for an ignored press fails here.
    EXPECT_EQ(s == before, c.refusal.has_value());
}

// clang-format off
const RefusalCase REFUSAL_CASES[] = {
    {"ABallOfAnotherColour", "3.2.5....", {{'L', 0, 4}}, {'R', 6, 4},
     RouteRefusal{{4, 4}, RefusalReason::OtherColour}},
    {"ABallOfAnotherColourThanEarlierSegments", "3.2.5....", {{'L', 0, 4}, {'R', 3, 4}},
     {'R', 5, 4}, RouteRefusal{{4, 4}, RefusalReason::OtherColour}},
    {"TheSecondOfTwoBallsInARow", "3.22.....", {{'L', 0, 4}}, {'L', 5, 4},
     RouteRefusal{{3, 4}, RefusalReason::TwoInARow}},
    {"AnEndOffTheLine", "3.2......", {{'L', 0, 4}}, {'R', 3, 3},
     RouteRefusal{{3, 3}, RefusalReason::NotStraight}},
    {"AnEndThatJumpsNothing", "3.2......", {{'L', 0, 4}, {'R', 4, 4}}, {'R', 5, 4},
     RouteRefusal{{5, 4}, RefusalReason::JumpsNothing}},
    {"ARouteEndWithTooFewBalls", "3.2......", {{'L', 0, 4}}, {'L', 4, 4},
     RouteRefusal{{4, 4}, RefusalReason::TooFewBalls}},
    {"TheSameEndAsAWaypoint", "3.2......", {{'L', 0, 4}}, {'R', 4, 4}, std::nullopt},
    {"ARouteEndWithTheMinimum", "3.2......", {{'L', 0, 4}}, {'L', 4, 4}, std::nullopt, 1},
    {"ARoutePointTakenBack", "3.2.2....", {{'L', 0, 4}, {'R', 3, 4}}, {'R', 3, 4}, std::nullopt},
    {"AStepBesideTheBall", "3.2......", {{'L', 0, 4}, {'R', 3, 4}}, {'L', 1, 4}, std::nullopt},
    {"AnotherBallSelected", "3.2......", {{'L', 0, 4}}, {'L', 2, 4}, std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, RefusedPress, ::testing::ValuesIn(REFUSAL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
