// Why a press that would extend or end the route is refused, and on which cell: what the
// player is shown so that a refusal can be told apart from a press that did nothing.
#pragma once

#include <optional>

#include "game/BoardPresses.h"
#include "game/GameState.h"
#include "game/Route.h"

namespace velmo {

enum class RefusalReason {
    OtherColour,   // a ball of another colour than the route's stands in the way
    TwoInARow,     // the second of two unjumped balls in a row
    NotStraight,   // the segment's end shares neither row nor column with its start
    JumpsNothing,  // the segment's end, when the segment jumps no new ball
    TooFewBalls,   // the route's end, when the move jumps fewer than curMinJumpBalls
};

struct RouteRefusal {
    CellPos cell;
    RefusalReason reason;
    bool operator==(const RouteRefusal&) const = default;
};

// For a press on (col, row) while a ball is selected, offering that cell as the next waypoint
// or as the route's end: the cell that breaks the rule when the press is refused. Nothing when
// the press is accepted, or is no such offer at all (a ball, a route point taken back, a step
// onto a neighbouring cell, a route at its limit).
std::optional<RouteRefusal> RefusalOfPress(const GameState& s, int col, int row,
                                           RoutePointKind kind);

}  // namespace velmo
