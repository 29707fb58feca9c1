// The straight runs of cells that make up a route, and the route's points.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"

namespace velmo {

struct CellPos {
    int col = 0;
    int row = 0;
    bool operator==(const CellPos&) const = default;
};

// The cells from the one next to `from` up to and including `to`, in walking order. Empty when
// the run is not a straight horizontal or vertical one of at least one step on the board, so a
// route read from a damaged file can never walk off the board or forever.
std::vector<CellPos> SegmentCells(CellPos from, CellPos to);

inline bool IsBallColor(int32_t v) {
    return v >= 0 && v < MAX_COLORS;
}

// What one cell of a segment's walk does to it.
enum class SegmentStep {
    Crossed,      // the ball passes over it
    Jumped,       // a new ball of the route's colour, jumped and removed by the move
    OtherColour,  // a ball of another colour (or no ball at all) blocks the segment
    TwoInARow,    // the second of two unjumped balls in a row blocks the segment
};

// The jump rule of one segment, cell by cell from the one next to its start: empty cells are
// crossed, single balls of the route's colour jumped; the first ball jumped fixes the colour.
class SegmentWalk {
  public:
    explicit SegmentWalk(int32_t jumpColor) : jumpColor_(jumpColor) {}

    // The next cell: its board value, and whether the ball crosses it as if empty (its own
    // cell, a ball an earlier segment jumps). After a blocking step the walk ends.
    SegmentStep Next(int32_t value, bool crossedAsEmpty);

    bool JumpsNew() const { return jumpsNew_; }
    // EMPTY_CELL while no ball has fixed it.
    int32_t JumpColor() const { return jumpColor_; }

  private:
    int32_t jumpColor_;
    bool prevJumped_ = false;
    bool jumpsNew_ = false;
};

// A segment of the route in play, tested without changing anything.
struct SegmentVerdict {
    bool accepted = false;
    std::vector<CellPos> jumped;  // the new balls it jumps, in walking order
    int32_t jumpColor = EMPTY_CELL;
    // When refused: the cell that broke the rule (the blocking ball, or the end of a segment
    // that is not straight or jumps nothing) and the step that blocked, if a ball did.
    CellPos brokenAt{};
    bool blocked = false;
    SegmentStep blockedBy = SegmentStep::Crossed;
};

// Route point i (0 to waypointCount - 1).
inline CellPos RoutePoint(const GameState& s, int i) {
    return {s.waypointCol[i], s.waypointRow[i]};
}

// Where segment i starts: the selected ball's cell for the first one, else the point before.
inline CellPos SegmentStart(const GameState& s, int i) {
    return i == 0 ? CellPos{s.selCol, s.selRow} : RoutePoint(s, i - 1);
}

// The number of route points that the arrays can hold, whatever waypointCount says.
int RouteLength(const GameState& s);

// The colour of the selected ball, or -1 when the selection names no ball on the board.
int SelectedBallColor(const GameState& s);

// Whether t is one of the eight cells around the selected ball.
bool IsNeighbourOfBall(const GameState& s, CellPos t);

// The first route point on t, or -1.
int RoutePointAt(const GameState& s, CellPos t);

// The segment from `from` to the empty cell `to` of the selected ball's route, by the jump
// rule: crossing the ball's own cell and the balls the route jumps already as if empty.
SegmentVerdict WalkSegment(const GameState& s, CellPos from, CellPos to);

}  // namespace velmo
