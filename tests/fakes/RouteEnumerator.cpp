/*
 * Finds the best jump route by trying every sequence of waypoints that the game's own press rules
 * accept, up to a limit on the routes counted. Run selects each ball in turn, and Lay extends its
 * route one waypoint at a time, each on a copy of the state, while the best route is kept across
 * all balls. The functions at the end build a move from given values and a random board from a
 * seed.
 */
#include "fakes/RouteEnumerator.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "fakes/FakeRulesEnv.h"
#include "game/BoardPresses.h"
#include "game/JumpMove.h"

namespace velmo::test {

namespace {

// Column 2 of row 1 gives 1 * 9 + 2 = 11.
int ReadingIndex(CellPos c) {
    return c.row * BOARD_SIZE + c.col;
}

struct Route {
    CellPos ball;
    std::vector<CellPos> points;
    int balls = 0;
    std::vector<int> cells;  // the cells travelled by their place in reading order

    // Smaller is better: most points, fewest route points, fewest cells, ball, then cells.
    auto Key() const {
        // Compared from left to right, each entry settling only the ties left by those before it.
        // The points are negated so that more of them sort first.
        return std::make_tuple(-PointsForJump(balls), points.size(), cells.size(),
                               ReadingIndex(ball), cells);
    }
};

class Enumerator {
  public:
    Enumerator(const GameState& s, uint64_t limit) : limit_(limit) {
        start_ = s;
        // Lay takes a waypoint count of 0 to mean that the route still stands at the ball, so a
        // route already begun must be cleared.
        ResetRoute(start_);
    }

    std::optional<BestRoute> Run() {
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col) {
                if (!IsBallColor(start_.Cell(col, row))) continue;
                GameState s = start_;
                SelectBall(s, col, row);
                route_ = Route{{col, row}, {}, 0, {}};
                Lay(s);
            }
        return Answer(routes_, limit_, best_);
    }

  private:
    // Every empty cell offered as the next waypoint; each one the rules take is also a route
    // end, which the left press accepts on the same segment test.
    void Lay(const GameState& s) {
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col) {
                // Once the count is one past the limit, every level returns here: with a limit of
                // 1000 it stops at 1001.
                if (routes_ > limit_) return;
                if (s.Cell(col, row) != EMPTY_CELL) continue;  // a right press there does nothing
                GameState next = s;
                BoardRightPress(next, env_, col, row);
                // The rules show that they took the press by adding exactly one waypoint;
                // otherwise the copy is dropped.
                if (next.waypointCount != s.waypointCount + 1) continue;
                ++routes_;
                const Route before = route_;
                route_.points.push_back({col, row});
                // Read from the state before the press, since in `next` the last waypoint is
                // already the new cell.
                CellPos at =
                    s.waypointCount == 0 ? route_.ball : RoutePoint(s, s.waypointCount - 1);
                for (CellPos c : SegmentCells(at, {col, row}))
                    route_.cells.push_back(ReadingIndex(c));
                // Counted afresh from the marks of the whole route, so nothing has to be added up
                // per segment.
                route_.balls =
                    int(std::count(next.jumpMarks.begin(), next.jumpMarks.end(), MARK_JUMPED));
                // A route with too few jumped balls cannot become the best, but is still extended
                // below, as further waypoints may add more.
                if (route_.balls >= s.curMinJumpBalls && (!best_ || route_.Key() < best_->Key()))
                    best_ = route_;
                Lay(next);
                // Puts the route back for the next cell; the state needs no such step, being a
                // copy.
                route_ = before;
            }
    }

    FakeRulesEnv env_;
    GameState start_;
    uint64_t limit_;
    uint64_t routes_ = 0;
    Route route_;
    std::optional<Route> best_;
};

}  // namespace

std::optional<BestRoute> EnumerateBestRoute(const GameState& s, uint64_t routeLimit) {
    return Enumerator(s, routeLimit).Run();
}

BestRoute FoundMove(CellPos ball, const std::vector<CellPos>& points, int balls, int cells) {
    BestRoute move;
    move.found = true;
    move.ball = ball;
    move.points = points;
    move.balls = balls;
    // Worked out from the balls, as in Key, so the two cannot disagree.
    move.score = PointsForJump(balls);
    move.cells = cells;
    return move;
}

GameState RandomBoard(uint32_t seed, int colors, int balls, int minJump) {
    GameState s;
    s.gameIdle = false;
    s.curColorCount = colors;
    s.curMinJumpBalls = minJump;
    std::mt19937 random(seed);
    // Shuffling all cell indexes and taking the first ones gives every ball a cell of its own;
    // asking for more balls than cells just fills the board. The number of colours must not be 0,
    // as it divides below.
    std::vector<int> cells(CELL_COUNT);
    for (int i = 0; i < CELL_COUNT; ++i) cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), random);
    for (int i = 0; i < balls && i < CELL_COUNT; ++i)
        s.board[cells[i]] = int32_t(random() % uint32_t(colors));
    return s;
}

}  // namespace velmo::test
