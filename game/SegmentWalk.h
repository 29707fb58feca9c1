// The jump rule of one segment, cell by cell: what the route presses, the refusal's cell and
// the hint's search all test a segment with.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"
#include "game/Route.h"

namespace velmo {

// What one cell of a segment's walk does to it.
enum class SegmentStep {
    Crossed,      // the ball passes over it
    Jumped,       // a new ball of the route's colour, jumped and removed by the move
    OtherColour,  // a ball of another colour (or no ball at all) blocks the segment
    TwoInARow,    // the second of two unjumped balls in a row blocks the segment
};

// A segment's walk from the cell next to its start: empty cells are crossed, single balls of
// the route's colour jumped; the first ball jumped fixes the colour.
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

// Inline: the hint's search walks some millions of cells.
inline SegmentStep SegmentWalk::Next(int32_t v, bool crossedAsEmpty) {
    if (v == EMPTY_CELL || crossedAsEmpty) {
        prevJumped_ = false;
        return SegmentStep::Crossed;
    }
    if (!IsBallColor(v)) return SegmentStep::OtherColour;
    if (jumpColor_ == EMPTY_CELL) jumpColor_ = v;
    if (v != jumpColor_) return SegmentStep::OtherColour;
    if (prevJumped_) return SegmentStep::TwoInARow;
    prevJumped_ = jumpsNew_ = true;
    return SegmentStep::Jumped;
}

// A segment of the route in play, tested without changing anything.
struct SegmentVerdict {
    bool accepted = false;
    std::vector<CellPos> jumped;  // the new balls it jumps, in walking order
    int32_t jumpColor = EMPTY_CELL;
    // When a ball blocks it: that ball's cell, and how it blocks.
    bool blocked = false;
    CellPos blockedAt{};
    SegmentStep blockedBy = SegmentStep::Crossed;
};

// The segment from `from` to the empty cell `to` of the selected ball's route: the ball's own
// cell and the balls the route jumps already are crossed as if empty.
SegmentVerdict WalkSegment(const GameState& s, CellPos from, CellPos to);

}  // namespace velmo
