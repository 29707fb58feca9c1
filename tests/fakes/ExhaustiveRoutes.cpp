#include "fakes/ExhaustiveRoutes.h"

#include <algorithm>
#include <vector>

#include "fakes/RouteEnumerator.h"
#include "game/JumpMove.h"

namespace velmo::test {

namespace {

constexpr int STEP_COL[] = {1, -1, 0, 0};
constexpr int STEP_ROW[] = {0, 0, 1, -1};

struct Move {
    CellPos ball;
    std::vector<CellPos> points;
    std::vector<int> cells;  // the cells travelled, by their place in reading order
    int balls = 0;
};

// Plain arrays throughout: the walk runs some millions of times in a sanitized build.
class Walker {
  public:
    Walker(const GameState& s, uint64_t limit) : minBalls_(s.curMinJumpBalls), limit_(limit) {
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col)
                value_[row * BOARD_SIZE + col] = s.Cell(col, row);
    }

    std::optional<BestRoute> Run() {
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            if (!IsBallColor(value_[cell])) continue;
            ball_ = cell;
            Lay(cell, EMPTY_CELL);
        }
        return Answer(routes_, limit_, best_);
    }

  private:
    // Every segment from `at` in each of the four ways, cell by cell: an empty cell, the ball's
    // own cell and a ball the route has jumped are crossed; a single ball of the route's colour
    // is jumped; another colour, or a second unjumped ball straight after one, ends the walk.
    // Each empty cell after a new ball that is no route point yet ends a route.
    void Lay(int at, int32_t color) {
        if (pointCount_ == MAX_WAYPOINTS) return;
        for (int way = 0; way < 4; ++way) {
            int32_t walkColor = color;
            bool previousJumped = false;
            int newBalls[BOARD_SIZE], newCount = 0;
            const int cellsBefore = cellCount_;
            for (int col = at % BOARD_SIZE + STEP_COL[way], row = at / BOARD_SIZE + STEP_ROW[way];
                 OnBoard(col, row) && routes_ <= limit_;
                 col += STEP_COL[way], row += STEP_ROW[way]) {
                const int cell = row * BOARD_SIZE + col;
                const int32_t v = value_[cell];
                cells_[cellCount_++] = cell;
                if (v == EMPTY_CELL || cell == ball_ || jumped_[cell]) {
                    previousJumped = false;
                    if (v == EMPTY_CELL && newCount > 0 && !isPoint_[cell])
                        EndSegmentAt(cell, walkColor, newBalls, newCount);
                    continue;
                }
                if (!IsBallColor(v)) break;
                if (walkColor == EMPTY_CELL) walkColor = v;
                if (v != walkColor || previousJumped) break;
                previousJumped = true;
                newBalls[newCount++] = cell;
            }
            cellCount_ = cellsBefore;
        }
    }

    void EndSegmentAt(int cell, int32_t color, const int* newBalls, int newCount) {
        ++routes_;
        for (int i = 0; i < newCount; ++i) jumped_[newBalls[i]] = true;
        points_[pointCount_++] = cell;
        isPoint_[cell] = true;
        balls_ += newCount;
        if (balls_ >= minBalls_) ConsiderRoute();
        Lay(cell, color);
        balls_ -= newCount;
        isPoint_[cell] = false;
        --pointCount_;
        for (int i = 0; i < newCount; ++i) jumped_[newBalls[i]] = false;
    }

    // Keeps the route when it comes before the best one in the hint's order: most points, then
    // fewest route points, then fewest cells, then the ball first in reading order, then the
    // cells first in reading order.
    void ConsiderRoute() {
        if (best_) {
            const int32_t points = PointsForJump(balls_), bestPoints = PointsForJump(best_->balls);
            const int bestBall = best_->ball.row * BOARD_SIZE + best_->ball.col;
            const size_t routePoints = size_t(pointCount_), cells = size_t(cellCount_);
            if (points != bestPoints) {
                if (points < bestPoints) return;
            } else if (routePoints != best_->points.size()) {
                if (routePoints > best_->points.size()) return;
            } else if (cells != best_->cells.size()) {
                if (cells > best_->cells.size()) return;
            } else if (ball_ != bestBall) {
                if (ball_ > bestBall) return;
            } else if (!std::lexicographical_compare(cells_, cells_ + cellCount_,
                                                     best_->cells.begin(), best_->cells.end())) {
                return;
            }
        }
        Move route{Cell(ball_), {}, std::vector<int>(cells_, cells_ + cellCount_), balls_};
        for (int i = 0; i < pointCount_; ++i) route.points.push_back(Cell(points_[i]));
        best_ = std::move(route);
    }

    static CellPos Cell(int cell) { return {cell % BOARD_SIZE, cell / BOARD_SIZE}; }

    int32_t value_[CELL_COUNT];  // in reading order
    const int minBalls_;
    const uint64_t limit_;
    uint64_t routes_ = 0;
    int ball_ = 0, balls_ = 0;
    bool jumped_[CELL_COUNT] = {}, isPoint_[CELL_COUNT] = {};
    int points_[MAX_WAYPOINTS], pointCount_ = 0;
    int cells_[MAX_WAYPOINTS * BOARD_SIZE], cellCount_ = 0;
    std::optional<Move> best_;
};

}  // namespace

std::optional<BestRoute> ExhaustiveBestRoute(const GameState& s, uint64_t routeLimit) {
    return Walker(s, routeLimit).Run();
}

}  // namespace velmo::test
