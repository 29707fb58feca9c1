/*
 * Works out, without changing the state, which rule a press breaks and on which cell. Presses that
 * offer no route point are sorted out first; then straightness, the cells on the way and the
 * number of balls are tested in that order, and the first failure is reported.
 */
#include "game/RouteRefusal.h"

#include <algorithm>

#include "game/SegmentWalk.h"

namespace velmo {

namespace {

int JumpedBalls(const GameState& s) {
    return int(std::count(s.jumpMarks.begin(), s.jumpMarks.end(), MARK_JUMPED));
}

}  // namespace

std::optional<RouteRefusal> RefusalOfPress(const GameState& s, int col, int row,
                                           RoutePointKind kind) {
    const CellPos t{col, row};
    if (SelectedBallColor(s) < 0 || !OnBoard(col, row) || s.Cell(col, row) != EMPTY_CELL)
        return std::nullopt;
    if (s.waypointCount < 0 || s.waypointCount >= MAX_WAYPOINTS || RoutePointAt(s, t) >= 0)
        return std::nullopt;
    // Beside the ball a refused route end becomes a one-step move, which is no refusal.
    if (kind == RoutePointKind::RouteEnd && IsNeighbour(s, t.col, t.row)) return std::nullopt;
    // waypointCount is in range here, and t differs from this cell, being empty and not yet a
    // route point.
    const CellPos from = SegmentStart(s, s.waypointCount);
    if (from.col != t.col && from.row != t.row) return RouteRefusal{t, RefusalReason::NotStraight};
    const SegmentVerdict verdict = WalkSegment(s, from, t);
    if (verdict.blocked) {
        const bool twoInARow = verdict.blockedBy == SegmentStep::TwoInARow;
        return RouteRefusal{verdict.blockedAt,
                            twoInARow ? RefusalReason::TwoInARow : RefusalReason::OtherColour};
    }
    if (!verdict.accepted) return RouteRefusal{t, RefusalReason::JumpsNothing};
    // The two counts never overlap, as WalkSegment crosses marked balls as empty. With 2 marked, 1
    // new and a minimum of 4, 3 < 4 refuses the end.
    const int balls = JumpedBalls(s) + int(verdict.jumped.size());
    if (kind == RoutePointKind::RouteEnd && balls < s.curMinJumpBalls)
        return RouteRefusal{t, RefusalReason::TooFewBalls};
    return std::nullopt;
}

}  // namespace velmo
