#include "game/BestRoute.h"

#include <algorithm>
#include <array>
#include <climits>

#include "game/JumpMove.h"
#include "game/SegmentWalk.h"

namespace velmo {

namespace {

constexpr int LINE_COUNT = 2 * BOARD_SIZE;  // the rows, then the columns

// A set of cells kept as one 9-bit mask per row and per column, so that a line's cells are
// read at once.
struct LineSet {
    std::array<uint16_t, LINE_COUNT> lines{};

    bool Has(int col, int row) const { return (lines[row] >> col) & 1; }
    void Add(int col, int row) {
        lines[row] |= uint16_t(1 << col);
        lines[BOARD_SIZE + col] |= uint16_t(1 << row);
    }
    void Remove(int col, int row) {
        lines[row] &= uint16_t(~(1 << col));
        lines[BOARD_SIZE + col] &= uint16_t(~(1 << row));
    }
};

constexpr int ReadingIndex(CellPos c) {
    return c.row * BOARD_SIZE + c.col;
}

// The most new balls one segment can jump: along nine cells, its start and its end are empty
// and the balls it jumps stand apart.
constexpr int MOST_PER_SEGMENT = 4;
constexpr int MOST_WINDOWS = 4;
constexpr int BALLS_FOR_MOST_POINTS = 21;

// For each 9-bit line of balls: how many there are, and the most one segment can jump when no
// two side by side may be jumped: half of every run of balls, rounded up. Tables, since the
// build targets processors without a population count instruction.
struct LineCounts {
    std::array<uint8_t, 512> balls{}, apart{};
    LineCounts() {
        for (int bits = 0; bits < 512; ++bits)
            for (int j = 0, run = 0; j <= BOARD_SIZE; ++j) {
                if (j < BOARD_SIZE && (bits >> j) & 1) {
                    ++run;
                    ++balls[bits];
                    continue;
                }
                apart[bits] = uint8_t(apart[bits] + (run + 1) / 2);
                run = 0;
            }
    }
};
const LineCounts COUNTS;

// Where a route of one colour from one ball can jump, along each line. A segment starts and
// ends on empty cells and crosses no ball of another colour, so along a line it jumps only
// between the first and the last empty cell of a stretch between such balls: a window.
struct JumpWindows {
    std::array<uint16_t, LINE_COUNT> balls{};  // the balls of the route's colour
    std::array<std::array<uint16_t, MOST_WINDOWS>, LINE_COUNT> windows{};
    std::array<int, LINE_COUNT> windowCount{};
    std::array<uint16_t, BOARD_SIZE> anyWindow{};  // per row: cells in a window of any line

    JumpWindows(const std::array<int32_t, CELL_COUNT>& value, CellPos own, int32_t color) {
        for (int line = 0; line < LINE_COUNT; ++line) {
            int first = -1, last = -1;
            for (int j = 0; j <= BOARD_SIZE; ++j) {
                const CellPos c =
                    line < BOARD_SIZE ? CellPos{j, line} : CellPos{line - BOARD_SIZE, j};
                const int32_t v = j < BOARD_SIZE ? value[ReadingIndex(c)] : -1;
                if (j < BOARD_SIZE && c == own) continue;
                if (v == color) balls[line] |= uint16_t(1 << j);
                if (v == EMPTY_CELL) {
                    if (first < 0) first = j;
                    last = j;
                } else if (v != color) {  // a ball of another colour, or the line's end
                    AddWindow(line, first, last);
                    first = last = -1;
                }
            }
        }
        for (int line = 0; line < LINE_COUNT; ++line)
            for (int w = 0; w < windowCount[line]; ++w)
                for (int j = 0; j < BOARD_SIZE; ++j)
                    if ((windows[line][w] >> j) & 1) {
                        if (line < BOARD_SIZE)
                            anyWindow[line] |= uint16_t(1 << j);
                        else
                            anyWindow[j] |= uint16_t(1 << (line - BOARD_SIZE));
                    }
    }

    void AddWindow(int line, int first, int last) {
        if (last - first < 2) return;
        const uint16_t inside = uint16_t(((1 << last) - 1) & ~((2 << first) - 1));
        if (!(balls[line] & inside)) return;
        windows[line][windowCount[line]++] = inside;
    }
};

// What more segments can still add, counted without walking them: along each line, no more
// in one segment than its best window offers apart, and no more in all than its windows hold.
class GainBound {
  public:
    GainBound(const JumpWindows& w, const LineSet& jumped) {
        int sum = 0;
        for (int line = 0; line < LINE_COUNT; ++line) {
            const uint16_t left = w.balls[line] & ~jumped.lines[line];
            int best = 0, offered = 0;
            for (int k = 0; k < w.windowCount[line]; ++k) {
                const uint16_t inside = left & w.windows[line][k];
                offered += COUNTS.balls[inside];
                best = std::max<int>(best, COUNTS.apart[inside]);
            }
            for (; offered > 0; offered -= best) {
                ++perSegment_[std::min(offered, best)];
                sum += std::min(offered, best);
            }
        }
        int distinct = 0;
        for (int row = 0; row < BOARD_SIZE; ++row)
            distinct += COUNTS.balls[w.balls[row] & ~jumped.lines[row] & w.anyWindow[row]];
        total_ = std::min(sum, distinct);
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

constexpr int NO_DIRECTION = -1;
constexpr CellPos STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Candidate {
    CellPos end;
    int cells, balls, direction;
    LineSet jumped;
};
using Candidates = std::array<Candidate, 4 * (BOARD_SIZE - 1)>;

class Search {
  public:
    Search(const GameState& s, uint64_t budget) : minBalls_(s.curMinJumpBalls), budget_(budget) {
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r) value_[ReadingIndex({c, r})] = s.Cell(c, r);
    }

    BestRoute Run() {
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col)
                for (int32_t color = 0; color < MAX_COLORS && !cut_; ++color)
                    if (IsBallColor(At({col, row}))) FromBall({col, row}, color);
        BestRoute result;
        result.complete = !cut_;
        result.segmentsTried = tried_;
        if (!best_.found) return result;
        result.found = true;
        result.ball = best_.ball;
        result.points = best_.points;
        result.balls = best_.balls;
        result.score = PointsForJump(best_.balls);
        result.cells = best_.cells;
        return result;
    }

  private:
    struct Best {
        bool found = false;
        CellPos ball;
        int balls = 0, cells = 0;
        std::vector<CellPos> points;
    };

    int32_t At(CellPos c) const { return value_[ReadingIndex(c)]; }

    // Routes of `ball` that jump balls of `color`.
    void FromBall(CellPos ball, int32_t color) {
        own_ = ball;
        color_ = color;
        windows_ = JumpWindows(value_, own_, color_);
        const LineSet none;
        const auto& rows = windows_.balls;
        if (std::all_of(rows.begin(), rows.begin() + BOARD_SIZE, [](uint16_t r) { return !r; }))
            return;
        points_.clear();
        pointSet_ = LineSet{};
        Extend(own_, none, 0, 0, NO_DIRECTION);
    }

    // A segment straight on from the last one is never tried: the one segment that goes as far
    // jumps the same balls with one route point less.
    void Extend(CellPos at, const LineSet& jumped, int balls, int cells, int direction) {
        Candidates& next = candidates_[points_.size()];
        const int count = NextSegments(at, jumped, balls, direction, next);
        for (int i = 0; i < count && !cut_; ++i) {
            const Candidate& c = next[i];
            points_.push_back(c.end);
            pointSet_.Add(c.end.col, c.end.row);
            const int total = cells + c.cells;
            if (c.balls >= minBalls_) Consider(c.balls, total);
            if (MayImprove(c.jumped, c.balls, total))
                Extend(c.end, c.jumped, c.balls, total, c.direction);
            points_.pop_back();
            pointSet_.Remove(c.end.col, c.end.row);
        }
    }

    // Every segment from `at` that the jump rule accepts and a press could end: on an empty
    // cell that is no route point yet. Those that jump most come first.
    int NextSegments(CellPos at, const LineSet& jumped, int balls, int straightOn,
                     Candidates& out) {
        if (++tried_ > budget_) cut_ = true;
        int count = 0;
        for (int direction = 0; direction < 4; ++direction) {
            if (direction == straightOn) continue;
            const CellPos step = STEPS[direction];
            SegmentWalk walk(color_);
            Candidate c{at, 0, balls, direction, jumped};
            for (CellPos p{at.col + step.col, at.row + step.row}; OnBoard(p.col, p.row);
                 p = {p.col + step.col, p.row + step.row}) {
                const SegmentStep s = walk.Next(At(p), p == own_ || jumped.Has(p.col, p.row));
                if (s == SegmentStep::OtherColour || s == SegmentStep::TwoInARow) break;
                ++c.cells;
                if (s == SegmentStep::Jumped) {
                    c.jumped.Add(p.col, p.row);
                    ++c.balls;
                }
                if (At(p) == EMPTY_CELL && walk.JumpsNew() && !pointSet_.Has(p.col, p.row)) {
                    c.end = p;
                    out[count++] = c;
                }
            }
        }
        std::stable_sort(out.begin(), out.begin() + count,
                         [](const Candidate& a, const Candidate& b) { return a.balls > b.balls; });
        return count;
    }

    // Whether a longer route could still beat the best move found: more points, or as many
    // with fewer route points or cells.
    bool MayImprove(const LineSet& jumped, int balls, int cells) const {
        if (int(points_.size()) >= MAX_WAYPOINTS) return false;
        const GainBound gain(windows_, jumped);
        if (gain.Total() == 0) return false;
        if (!best_.found) return balls + gain.Total() >= minBalls_;
        const int32_t bestScore = PointsForJump(best_.balls);
        const int32_t reachable = PointsForJump(balls + gain.Total());
        if (reachable != bestScore) return reachable > bestScore;
        // As many points need as many balls, or 21 when the best move has more.
        const int need = std::min(best_.balls, BALLS_FOR_MOST_POINTS) - balls;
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
        if (!(own_ == best_.ball)) return ReadingIndex(own_) < ReadingIndex(best_.ball);
        return Travelled(points_) < Travelled(best_.points);
    }

    // The cells the ball passes, in order, by their place in reading order.
    std::vector<int> Travelled(const std::vector<CellPos>& points) const {
        std::vector<int> cells;
        CellPos at = own_;
        for (CellPos p : points) {
            for (CellPos c : SegmentCells(at, p)) cells.push_back(ReadingIndex(c));
            at = p;
        }
        return cells;
    }

    std::array<int32_t, CELL_COUNT> value_{};  // the board in reading order
    const int minBalls_;
    const uint64_t budget_;
    uint64_t tried_ = 0;
    bool cut_ = false;
    CellPos own_;
    int32_t color_ = 0;
    JumpWindows windows_{value_, {}, 0};
    std::vector<CellPos> points_;
    LineSet pointSet_;
    std::vector<Candidates> candidates_ = std::vector<Candidates>(MAX_WAYPOINTS);  // per depth
    Best best_;
};

}  // namespace

BestRoute FindBestRoute(const GameState& s, uint64_t budget) {
    return Search(s, budget).Run();
}

}  // namespace velmo
