#include "game/BestRoute.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

#include "game/JumpMove.h"

namespace velmo {

namespace {

// Cells by their place in reading order (row * 9 + col), as a set of 81 bits.
struct CellSet {
    uint64_t lo = 0, hi = 0;

    bool Has(int i) const { return i < 64 ? (lo >> i) & 1 : (hi >> (i - 64)) & 1; }
    void Add(int i) {
        if (i < 64)
            lo |= uint64_t(1) << i;
        else
            hi |= uint64_t(1) << (i - 64);
    }
    CellSet Without(const CellSet& o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    int CountIn(const CellSet& o) const {
        return std::popcount(lo & o.lo) + std::popcount(hi & o.hi);
    }
    int Count() const { return std::popcount(lo) + std::popcount(hi); }
};

constexpr int ReadingIndex(int col, int row) {
    return row * BOARD_SIZE + col;
}
CellPos CellAt(int i) {
    return {i % BOARD_SIZE, i / BOARD_SIZE};
}

// The most new balls one segment can jump: along nine cells, its start and its end are empty
// and the balls it jumps stand apart.
constexpr int MOST_PER_SEGMENT = 4;
constexpr int MOST_POINTS = 250;

struct Lines {
    std::array<CellSet, BOARD_SIZE> rows, cols;
    Lines() {
        for (int r = 0; r < BOARD_SIZE; ++r)
            for (int c = 0; c < BOARD_SIZE; ++c) {
                rows[r].Add(ReadingIndex(c, r));
                cols[c].Add(ReadingIndex(c, r));
            }
    }
};
const Lines LINES;

// What more segments can still add, counted without walking them: each runs along one row or
// column and jumps at most four of the balls of the route's colour that line still offers.
class GainBound {
  public:
    GainBound(const CellSet& across, const CellSet& down, const CellSet& jumped) {
        const CellSet a = across.Without(jumped), d = down.Without(jumped);
        int sum = 0;
        for (int i = 0; i < BOARD_SIZE; ++i)
            for (int left : {a.CountIn(LINES.rows[i]), d.CountIn(LINES.cols[i])})
                for (; left > 0; left -= MOST_PER_SEGMENT) {
                    ++perSegment_[std::min(left, MOST_PER_SEGMENT)];
                    sum += std::min(left, MOST_PER_SEGMENT);
                }
        CellSet any = a;
        any.lo |= d.lo;
        any.hi |= d.hi;
        total_ = std::min(sum, any.Count());
    }

    int Total() const { return total_; }

    // The fewest segments that might jump `need` more balls, INT_MAX when none can.
    int SegmentsFor(int need) const {
        if (need <= 0) return 0;
        if (need > total_) return INT_MAX;
        int segments = 0;
        for (int g = MOST_PER_SEGMENT; g > 0; --g)
            for (int k = 0; k < perSegment_[g]; ++k) {
                ++segments;
                if ((need -= g) <= 0) return segments;
            }
        return INT_MAX;
    }

  private:
    std::array<int, MOST_PER_SEGMENT + 1> perSegment_{};
    int total_ = 0;
};

struct Candidate {
    int end, cells, balls;
    CellSet jumped;
};

class Search {
  public:
    Search(const GameState& s, uint64_t budget) : minBalls_(s.curMinJumpBalls), budget_(budget) {
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r) value_[ReadingIndex(c, r)] = s.Cell(c, r);
    }

    BestRoute Run() {
        for (int ball = 0; ball < CELL_COUNT && !cut_; ++ball) {
            if (!IsBallColor(value_[ball])) continue;
            for (int32_t color = 0; color < MAX_COLORS && !cut_; ++color) FromBall(ball, color);
        }
        BestRoute result;
        result.complete = !cut_;
        result.segmentsTried = tried_;
        if (!best_.found) return result;
        result.found = true;
        result.ball = CellAt(best_.ball);
        for (int p : best_.points) result.points.push_back(CellAt(p));
        result.balls = best_.balls;
        result.score = PointsForJump(best_.balls);
        result.cells = best_.cells;
        return result;
    }

  private:
    struct Best {
        bool found = false;
        int ball = 0, balls = 0, cells = 0;
        std::vector<int> points;
    };

    // Routes of `ball` that jump balls of `color`.
    void FromBall(int ball, int32_t color) {
        own_ = ball;
        color_ = color;
        across_ = down_ = CellSet{};
        for (int i = 0; i < CELL_COUNT; ++i)
            if (i != own_ && value_[i] == color_) {
                const CellPos c = CellAt(i);
                if (Jumpable(c, 1, 0)) across_.Add(i);
                if (Jumpable(c, 0, 1)) down_.Add(i);
            }
        if (GainBound(across_, down_, {}).Total() == 0) return;
        points_.clear();
        pointSet_ = CellSet{};
        Extend(own_, CellSet{}, 0, 0);
    }

    // A ball can be jumped along a line only between two cells of it that are no other ball.
    bool Jumpable(CellPos c, int dc, int dr) const {
        for (int side : {-1, 1}) {
            const int col = c.col + side * dc, row = c.row + side * dr;
            if (!OnBoard(col, row)) return false;
            const int i = ReadingIndex(col, row);
            if (i != own_ && value_[i] != EMPTY_CELL && value_[i] != color_) return false;
        }
        return true;
    }

    void Extend(int at, const CellSet& jumped, int balls, int cells) {
        std::array<Candidate, 4 * (BOARD_SIZE - 1)> next;
        const int count = NextSegments(at, jumped, balls, next);
        for (int i = 0; i < count && !cut_; ++i) {
            const Candidate& c = next[i];
            points_.push_back(c.end);
            pointSet_.Add(c.end);
            const int total = cells + c.cells;
            if (c.balls >= minBalls_) Consider(c.balls, total);
            if (MayImprove(c.jumped, c.balls, total)) Extend(c.end, c.jumped, c.balls, total);
            points_.pop_back();
            pointSet_ = pointSet_.Without(OnlyCell(c.end));
        }
    }

    static CellSet OnlyCell(int i) {
        CellSet s;
        s.Add(i);
        return s;
    }

    // Every segment from `at` that the jump rule accepts and a press could end: on an empty
    // cell that is no route point yet. Those that jump most come first.
    int NextSegments(int at, const CellSet& jumped, int balls,
                     std::array<Candidate, 4 * (BOARD_SIZE - 1)>& out) {
        int count = 0;
        const CellPos from = CellAt(at);
        for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            SegmentWalk walk(color_);
            Candidate c{at, 0, balls, jumped};
            for (int col = from.col + dc, row = from.row + dr; OnBoard(col, row);
                 col += dc, row += dr) {
                const int i = ReadingIndex(col, row);
                const SegmentStep step = walk.Next(value_[i], i == own_ || jumped.Has(i));
                if (step == SegmentStep::OtherColour || step == SegmentStep::TwoInARow) break;
                ++c.cells;
                if (step == SegmentStep::Jumped) {
                    c.jumped.Add(i);
                    ++c.balls;
                }
                if (value_[i] == EMPTY_CELL && walk.JumpsNew() && !pointSet_.Has(i)) {
                    c.end = i;
                    out[count++] = c;
                }
            }
        }
        ++tried_;
        if (tried_ > budget_) cut_ = true;
        std::stable_sort(out.begin(), out.begin() + count,
                         [](const Candidate& a, const Candidate& b) { return a.balls > b.balls; });
        return count;
    }

    // Whether a longer route could still beat the best move found: more points, or as many
    // with fewer route points or cells.
    bool MayImprove(const CellSet& jumped, int balls, int cells) const {
        if (int(points_.size()) >= MAX_WAYPOINTS) return false;
        const GainBound gain(across_, down_, jumped);
        if (gain.Total() == 0) return false;
        if (!best_.found) return balls + gain.Total() >= minBalls_;
        const int32_t bestScore = PointsForJump(best_.balls);
        const int32_t reachable = PointsForJump(balls + gain.Total());
        if (reachable != bestScore) return reachable > bestScore;
        // As many points need as many balls, or 21 when the best move has more.
        const int need = std::min(best_.balls, 21) - balls;
        const int segments = std::max(1, gain.SegmentsFor(need));
        if (segments == INT_MAX) return false;
        const int routePoints = int(points_.size()) + segments;
        if (routePoints != int(best_.points.size())) return routePoints < int(best_.points.size());
        const int leastCells = cells + 2 * std::max(need, segments);
        if (leastCells != best_.cells) return leastCells < best_.cells;
        return best_.ball == own_;  // only the order of the cells is left to decide
    }

    void Consider(int balls, int cells) {
        if (best_.found && !Beats(balls, cells)) return;
        best_.found = true;
        best_.ball = own_;
        best_.balls = balls;
        best_.cells = cells;
        best_.points = points_;
    }

    bool Beats(int balls, int cells) const {
        const int32_t score = PointsForJump(balls), bestScore = PointsForJump(best_.balls);
        if (score != bestScore) return score > bestScore;
        if (points_.size() != best_.points.size()) return points_.size() < best_.points.size();
        if (cells != best_.cells) return cells < best_.cells;
        if (own_ != best_.ball) return own_ < best_.ball;
        return Travelled(points_) < Travelled(best_.points);
    }

    // The cells the ball passes, in order, by their place in reading order.
    std::vector<int> Travelled(const std::vector<int>& points) const {
        std::vector<int> cells;
        CellPos at = CellAt(own_);
        for (int p : points)
            for (CellPos c : SegmentCells(at, CellAt(p))) {
                cells.push_back(ReadingIndex(c.col, c.row));
                at = c;
            }
        return cells;
    }

    std::array<int32_t, CELL_COUNT> value_{};
    const int minBalls_;
    const uint64_t budget_;
    uint64_t tried_ = 0;
    bool cut_ = false;
    int own_ = 0;
    int32_t color_ = 0;
    CellSet across_, down_;  // balls of the route's colour that can be jumped along a row, a column
    std::vector<int> points_;
    CellSet pointSet_;
    Best best_;
};

}  // namespace

BestRoute FindBestRoute(const GameState& s, uint64_t budget) {
    return Search(s, budget).Run();
}

}  // namespace velmo
