#include "game/BestRoute.h"

#include <algorithm>
#include <array>
#include <bit>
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

// The runs of set bits in a line's mask, one after the other.
class Runs {
  public:
    explicit Runs(unsigned bits) : rest_(bits) {}
    bool Next(unsigned& run) {
        if (!rest_) return false;
        run = rest_ & ~(rest_ + (rest_ & -rest_));
        rest_ &= ~run;
        return true;
    }

  private:
    unsigned rest_;
};

// The board's cells by what they hold, read once for every ball and colour.
struct BoardLines {
    LineSet empty, occupied;
    std::array<LineSet, MAX_COLORS> ofColor;

    explicit BoardLines(const std::array<int32_t, CELL_COUNT>& value) {
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col) {
                const int32_t v = value[ReadingIndex({col, row})];
                (v == EMPTY_CELL ? empty : occupied).Add(col, row);
                if (IsBallColor(v)) ofColor[v].Add(col, row);
            }
    }
};

// Where a route of one colour from one ball can jump, along each line. A segment starts and
// ends on empty cells and crosses no ball that stays, so along a line it jumps only between
// the first and the last empty cell of a stretch between such balls: a window. Balls of
// another colour stay, and so do balls of the colour that no route can jump.
struct JumpWindows {
    std::array<uint16_t, LINE_COUNT> balls{};     // the balls of the route's colour
    std::array<uint16_t, LINE_COUNT> inWindow{};  // the cells of the line's windows
    std::array<uint8_t, LINE_COUNT> windowCount{};
    std::array<uint16_t, LINE_COUNT> jumpable{};     // balls some segment along it may jump
    std::array<uint16_t, BOARD_SIZE> anyJumpable{};  // per row: balls some route may jump

    JumpWindows() = default;

    JumpWindows(const BoardLines& board, CellPos own, int32_t color) {
        // The moving ball's cell is where the first segment starts: free as if empty.
        LineSet open = board.empty, ofColor = board.ofColor[color], stays = board.occupied;
        open.Add(own.col, own.row);
        ofColor.Remove(own.col, own.row);
        for (int line = 0; line < LINE_COUNT; ++line)
            stays.lines[line] &= uint16_t(~open.lines[line] & ~ofColor.lines[line]);
        balls = ofColor.lines;
        for (;;) {
            FindWindows(stays);
            FindJumpable(open);
            LineSet more = stays;
            for (int row = 0; row < BOARD_SIZE; ++row)
                for (unsigned left = balls[row] & ~anyJumpable[row]; left; left &= left - 1)
                    more.Add(std::countr_zero(left), row);
            if (more.lines == stays.lines) return;
            stays = more;
        }
    }

    void FindWindows(const LineSet& stays) {
        for (int line = 0; line < LINE_COUNT; ++line) {
            inWindow[line] = 0;
            windowCount[line] = 0;
            Runs stretches(~unsigned(stays.lines[line]) & ((1u << BOARD_SIZE) - 1));
            for (unsigned run; stretches.Next(run);) {
                const unsigned empties = run & ~unsigned(balls[line]);
                if (!empties) continue;
                const int first = std::countr_zero(empties), last = std::bit_width(empties) - 1;
                if (last - first < 2) continue;
                const unsigned inside = ((1u << last) - 1) & ~((2u << first) - 1);
                if (!(balls[line] & inside)) continue;
                inWindow[line] = uint16_t(inWindow[line] | inside);
                ++windowCount[line];
            }
        }
    }

    // The balls that some route may ever jump, along rows (in `jumpable` of the rows) and along
    // columns (in that of the columns). A ball is jumped along a line only between two cells
    // that are free then: empty, the moving ball's own, or balls jumped before; so the set grows
    // from the free cells until no ball joins it.
    void FindJumpable(LineSet freeOrJumpable) {
        jumpable = {};
        for (bool grew = true; grew;) {
            grew = false;
            for (int line = 0; line < LINE_COUNT; ++line) {
                const unsigned open = freeOrJumpable.lines[line];
                const unsigned found =
                    balls[line] & inWindow[line] & (open << 1) & (open >> 1) & ~jumpable[line];
                if (!found) continue;
                jumpable[line] = uint16_t(jumpable[line] | found);
                grew = true;
                for (unsigned left = found; left; left &= left - 1) {
                    const int j = std::countr_zero(left);
                    if (line < BOARD_SIZE)
                        freeOrJumpable.Add(j, line);
                    else
                        freeOrJumpable.Add(line - BOARD_SIZE, j);
                }
            }
        }
        for (int row = 0; row < BOARD_SIZE; ++row) anyJumpable[row] = jumpable[row];
        for (int col = 0; col < BOARD_SIZE; ++col)
            for (unsigned left = jumpable[BOARD_SIZE + col]; left; left &= left - 1)
                anyJumpable[std::countr_zero(left)] |= uint16_t(1 << col);
    }
};

// What more segments can still add, counted without walking them: along each line, no more
// in one segment than its best window offers apart, and no more in all than its windows hold;
// and no more than the balls some route may ever jump.
class GainBound {
  public:
    GainBound(const JumpWindows& w, const LineSet& jumped) {
        std::array<int, LINE_COUNT> most{};  // the most one segment along the line may jump
        int sum = 0;
        for (int line = 0; line < LINE_COUNT; ++line) {
            const uint16_t left = w.jumpable[line] & ~jumped.lines[line];
            const uint16_t inside = left & w.inWindow[line];
            sum += COUNTS.balls[inside];
            if (w.windowCount[line] <= 1) {
                most[line] = COUNTS.apart[inside];
                continue;
            }
            Runs windows(w.inWindow[line]);
            for (unsigned window; windows.Next(window);)
                most[line] = std::max<int>(most[line], COUNTS.apart[left & window]);
        }
        // Each ball left is jumped along its row or its column, by a segment that jumps no more
        // than the better of the two lets one jump.
        int distinct = 0;
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (unsigned left = w.anyJumpable[row] & ~jumped.lines[row]; left; left &= left - 1) {
                const int col = std::countr_zero(left);
                const int along = (w.jumpable[row] >> col) & 1 ? most[row] : 0;
                const int across =
                    (w.jumpable[BOARD_SIZE + col] >> row) & 1 ? most[BOARD_SIZE + col] : 0;
                ++ballsByMost_[std::max(along, across)];
                ++distinct;
            }
        total_ = std::min(sum, distinct);
    }

    int Total() const { return total_; }

    // The fewest segments that might jump `need` more balls, INT_MAX when none can: a segment
    // that may jump g balls at most takes at least 1/g of a segment for each.
    int SegmentsFor(int need) const {
        if (need <= 0) return 0;
        if (need > total_) return INT_MAX;
        constexpr int WHOLE = 12;  // a segment, in twelfths: 1/1 to 1/4 of it are whole twelfths
        int twelfths = 0;
        for (int g = MOST_PER_SEGMENT; g > 0 && need > 0; --g) {
            const int taken = std::min(need, ballsByMost_[g]);
            twelfths += taken * (WHOLE / g);
            need -= taken;
        }
        return need > 0 ? INT_MAX : (twelfths + WHOLE - 1) / WHOLE;
    }

  private:
    std::array<int, MOST_PER_SEGMENT + 1> ballsByMost_{};
    int total_ = 0;
};

// Where routes of one ball have been: the cell a route stands on, the balls it has jumped and
// the way it came, with the route points and cells it took to get there. A later route that
// gets there with more of either and fewer of neither can do no better than the first did,
// provided the first one's search was not narrowed by its own earlier route points (which a
// press may not end a segment on twice). A fixed table that forgets when full: forgetting
// costs time, never a route.
class ReachedStates {
  public:
    struct Key {
        uint64_t low = 0, high = 0;
        bool operator==(const Key&) const = default;
    };

    static Key KeyOf(CellPos at, const LineSet& jumped, int direction) {
        Key k;
        for (int row = 0; row < 7; ++row) k.low |= uint64_t(jumped.lines[row]) << (9 * row);
        k.high = uint64_t(jumped.lines[7]) | uint64_t(jumped.lines[8]) << 9 |
                 uint64_t(ReadingIndex(at)) << 18 | uint64_t(direction + 1) << 25;
        return k;
    }

    // A new ball's routes: everything remembered so far is forgotten.
    void Clear() { ++generation_; }

    // Remembering starts here: most searches end before the table would pay for its memory.
    void Open() {
        if (entries_.empty()) entries_.resize(size_t(1) << SLOT_BITS);
    }

    bool Dominated(const Key& k, int points, int cells) const {
        if (entries_.empty()) return false;
        const Entry& e = entries_[Slot(k)];
        return e.generation == generation_ && e.key == k && e.points <= points &&
               e.cells <= cells && (e.points < points || e.cells < cells);
    }

    void Remember(const Key& k, int points, int cells) {
        if (entries_.empty()) return;
        Entry& e = entries_[Slot(k)];
        if (e.generation == generation_ && e.key == k && (e.points < points || e.cells < cells) &&
            e.points <= points && e.cells <= cells)
            return;
        e = {k, generation_, uint16_t(points), uint16_t(cells)};
    }

  private:
    static constexpr int SLOT_BITS = 13;
    struct Entry {
        Key key;
        uint32_t generation = 0;
        uint16_t points = 0, cells = 0;
    };

    static size_t Slot(const Key& k) {
        uint64_t h = (k.low ^ (k.high * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
        return size_t(h >> (64 - SLOT_BITS));
    }

    std::vector<Entry> entries_;
    uint32_t generation_ = 1;
};

constexpr uint64_t REMEMBER_AFTER = 2'000;  // segments tried
constexpr int NO_DIRECTION = -1;
constexpr CellPos STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A segment the route may add: where it ends, the cells it travels, the balls the route has
// jumped with it, and the new ones it jumps along its line.
struct Candidate {
    CellPos end;
    int cells, balls, direction;
    int line;
    uint16_t newBalls;
};
using Candidates = std::array<Candidate, 4 * (BOARD_SIZE - 1)>;

class Search {
  public:
    Search(const GameState& s, uint64_t budget) : minBalls_(s.curMinJumpBalls), budget_(budget) {
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r) value_[ReadingIndex({c, r})] = s.Cell(c, r);
        for (int n = 0; n <= CELL_COUNT; ++n) pointsFor_[n] = PointsForJump(n);
    }

    BestRoute Run() {
        const std::vector<Start> starts = Starts();
        std::vector<size_t> order(starts.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return starts[a].jumpable > starts[b].jumpable;
        });
        for (size_t i : order) {
            if (cut_) break;
            FromStart(starts[i]);
        }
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

    struct Start {
        CellPos ball;
        int32_t color;
        JumpWindows windows;
        int jumpable;  // the balls of that colour some route of that ball may jump
    };

    // Every ball with every colour it may jump. Run searches first those that may jump most:
    // the best move found early leaves less to search in the others.
    std::vector<Start> Starts() const {
        const BoardLines board(value_);
        std::array<int, MAX_COLORS> ofColor{};
        for (int32_t v : value_)
            if (IsBallColor(v)) ++ofColor[v];
        std::vector<Start> starts;
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col) {
                const int32_t own = At({col, row});
                if (!IsBallColor(own)) continue;
                for (int32_t color = 0; color < MAX_COLORS; ++color) {
                    if (ofColor[color] == (color == own ? 1 : 0)) continue;
                    const JumpWindows w(board, {col, row}, color);
                    const int jumpable = GainBound(w, LineSet{}).Total();
                    if (jumpable > 0) starts.push_back({{col, row}, color, w, jumpable});
                }
            }
        return starts;
    }

    // Routes of the start's ball that jump balls of its colour.
    void FromStart(const Start& start) {
        own_ = start.ball;
        color_ = start.color;
        windows_ = start.windows;
        const LineSet none;
        points_.clear();
        const GainBound gain(windows_, none);
        if (!MayImprove(gain, 0, 0)) return;
        pointSet_ = LineSet{};
        reached_.Clear();
        Extend(own_, none, gain, 0, 0, NO_DIRECTION);
    }

    // The routes that go on from `at`, where `gain` bounds what they may still add. A segment
    // jumps balls of those, so `gain` bounds what routes after one more segment may add too,
    // and spares most of them a bound of their own. A segment straight on from the last one is
    // never tried: the one segment that goes as far jumps the same balls with one route point
    // less. Returns the first of the route points that kept a segment of the search from
    // ending on it, or the route's length when none did.
    int Extend(CellPos at, const LineSet& jumped, const GainBound& gain, int balls, int cells,
               int direction) {
        Candidates& next = candidates_[points_.size()];
        int narrowedAt = int(points_.size());
        const int count = NextSegments(at, jumped, balls, direction, next, narrowedAt);
        for (int i = 0; i < count && !cut_; ++i) {
            const Candidate& c = next[i];
            points_.push_back(c.end);
            pointSet_.Add(c.end.col, c.end.row);
            const int total = cells + c.cells;
            if (c.balls >= minBalls_) Consider(c.balls, total);
            if (MayImprove(gain, c.balls, total))
                narrowedAt = std::min(narrowedAt, ExtendAfter(jumped, c, total));
            points_.pop_back();
            pointSet_.Remove(c.end.col, c.end.row);
        }
        return narrowedAt;
    }

    // The routes that go on after segment `c`, unless an earlier route got there with fewer
    // route points or cells and more of neither, or they cannot beat the best move found.
    // Returns as Extend does.
    int ExtendAfter(const LineSet& before, const Candidate& c, int cells) {
        const int points = int(points_.size());
        LineSet jumped = before;
        for (unsigned left = c.newBalls; left; left &= left - 1) {
            const int j = std::countr_zero(left);
            if (c.line < BOARD_SIZE)
                jumped.Add(j, c.line);
            else
                jumped.Add(c.line - BOARD_SIZE, j);
        }
        const ReachedStates::Key key = ReachedStates::KeyOf(c.end, jumped, c.direction);
        if (reached_.Dominated(key, points, cells)) return points;
        const GainBound gain(windows_, jumped);
        if (!MayImprove(gain, c.balls, cells)) return points;
        const int narrowedAt = Extend(c.end, jumped, gain, c.balls, cells, c.direction);
        if (narrowedAt >= points) reached_.Remember(key, points, cells);
        return narrowedAt;
    }

    // Every segment from `at` that the jump rule accepts and a press could end: on an empty
    // cell that is no route point yet. Those that jump most come first.
    int NextSegments(CellPos at, const LineSet& jumped, int balls, int straightOn, Candidates& out,
                     int& narrowedAt) {
        if (++tried_ > budget_) cut_ = true;
        if (tried_ == REMEMBER_AFTER) reached_.Open();
        Candidates found;
        int count = 0;
        std::array<int, MOST_PER_SEGMENT + 1> byNew{};
        for (int direction = 0; direction < 4; ++direction) {
            if (direction == straightOn) continue;
            const CellPos step = STEPS[direction];
            const bool along = step.row == 0;
            SegmentWalk walk(color_);
            Candidate c{at, 0, balls, direction, along ? at.row : BOARD_SIZE + at.col, 0};
            for (CellPos p{at.col + step.col, at.row + step.row}; OnBoard(p.col, p.row);
                 p = {p.col + step.col, p.row + step.row}) {
                const int32_t v = At(p);
                const SegmentStep s = walk.Next(v, p == own_ || jumped.Has(p.col, p.row));
                if (s == SegmentStep::OtherColour || s == SegmentStep::TwoInARow) break;
                ++c.cells;
                if (s == SegmentStep::Jumped) {
                    c.newBalls = uint16_t(c.newBalls | 1 << (along ? p.col : p.row));
                    ++c.balls;
                }
                if (v != EMPTY_CELL || !walk.JumpsNew()) continue;
                if (pointSet_.Has(p.col, p.row)) {
                    narrowedAt = std::min(narrowedAt, PointIndex(p));
                    continue;
                }
                c.end = p;
                found[count++] = c;
                ++byNew[c.balls - balls];
            }
        }
        // Those that jump most first, in the order found.
        std::array<int, MOST_PER_SEGMENT + 1> place{};
        for (int n = MOST_PER_SEGMENT - 1; n > 0; --n) place[n] = place[n + 1] + byNew[n + 1];
        for (int i = 0; i < count; ++i) out[place[found[i].balls - balls]++] = found[i];
        return count;
    }

    // Whether a longer route could still beat the best move found: more points, or as many
    // with fewer route points or cells.
    bool MayImprove(const GainBound& gain, int balls, int cells) const {
        if (int(points_.size()) >= MAX_WAYPOINTS) return false;
        if (gain.Total() == 0) return false;
        if (!best_.found) return balls + gain.Total() >= minBalls_;
        const int32_t bestScore = pointsFor_[best_.balls];
        const int32_t reachable = pointsFor_[balls + gain.Total()];
        if (reachable != bestScore) return reachable > bestScore;
        // As many points need as many balls, or 21 when the best move has more.
        const int need = std::min(best_.balls, BALLS_FOR_MOST_POINTS) - balls;
        const int segments = std::max(1, gain.SegmentsFor(need));
        if (segments == INT_MAX) return false;
        const int routePoints = int(points_.size()) + segments;
        if (routePoints != int(best_.points.size())) return routePoints < int(best_.points.size());
        const int leastCells = cells + 2 * std::max(need, segments);
        if (leastCells != best_.cells) return leastCells < best_.cells;
        return ReadingIndex(own_) <= ReadingIndex(best_.ball);  // the ball's place, then the cells'
    }

    int PointIndex(CellPos p) const {
        return int(std::find(points_.begin(), points_.end(), p) - points_.begin());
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
        const int32_t score = pointsFor_[balls], bestScore = pointsFor_[best_.balls];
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

    std::array<int32_t, CELL_COUNT> value_{};          // the board in reading order
    std::array<int32_t, CELL_COUNT + 1> pointsFor_{};  // by the balls jumped
    const int minBalls_;
    const uint64_t budget_;
    uint64_t tried_ = 0;
    bool cut_ = false;
    CellPos own_;
    int32_t color_ = 0;
    JumpWindows windows_;
    std::vector<CellPos> points_;
    LineSet pointSet_;
    ReachedStates reached_;
    std::vector<Candidates> candidates_ = std::vector<Candidates>(MAX_WAYPOINTS);  // per depth
    Best best_;
};

}  // namespace

BestRoute FindBestRoute(const GameState& s, uint64_t budget) {
    return Search(s, budget).Run();
}

}  // namespace velmo
