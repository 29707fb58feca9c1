/*
 * Turns presses on board cells into changes of the GameState and a Turn that says what to show and
 * what follows. Once a ball is selected, a press on an empty cell goes through AddRoutePoint,
 * which extends the route, takes points back or hands the last segment to JumpMove, or it becomes
 * a single step. A press that fits none of these returns a default Turn.
 */
#include "game/BoardPresses.h"

#include <cstdlib>

#include "game/JumpMove.h"

namespace velmo {

// The OR rules out the ball's own cell: from (4, 4), cell (5, 3) gives distances 1 and 1 and
// passes, while (4, 4) gives 0 and 0.
bool IsNeighbour(const GameState& s, int col, int row) {
    int dc = std::abs(col - s.selCol), dr = std::abs(row - s.selRow);
    return dc <= 1 && dr <= 1 && (dc | dr) != 0;
}

Turn BoardLeftPress(GameState& s, IGameEnv& env, int col, int row) {
    if (!OnBoard(col, row)) return {};
    int32_t v = s.Cell(col, row);
    if (IsBallColor(v)) return SelectBall(s, col, row);
    if (v == EMPTY_CELL && s.ballSelected) return OnEmptyCellClick(s, env, col, row);
    return {};
}

Turn BoardRightPress(GameState& s, IGameEnv& env, int col, int row) {
    if (!OnBoard(col, row) || !s.ballSelected || s.Cell(col, row) != EMPTY_CELL) return {};
    return AddRoutePoint(s, env, col, row, RoutePointKind::Waypoint);
}

Turn SelectBall(GameState& s, int col, int row) {
    s.ballSelected = true;
    s.selCol = col;
    s.selRow = row;
    ResetRoute(s);
    return {TurnOutcome::Continues, {StartSound{GameSound::Select}}, FollowUp::StartBounceClock};
}

Turn StartBounceClock(GameState& s) {
    Turn turn{TurnOutcome::Continues, {RedrawOf(s)}};
    turn.animation = AnimationCue::BounceStarts;
    return turn;
}

Turn OnEmptyCellClick(GameState& s, IGameEnv& env, int col, int row) {
    if (SelectedBallColor(s) < 0) return {};
    if (!IsNeighbour(s, col, row)) return AddRoutePoint(s, env, col, row, RoutePointKind::RouteEnd);
    Scene shown;
    if (s.waypointCount > 0) {
        Turn routeEnd = AddRoutePoint(s, env, col, row, RoutePointKind::RouteEnd);
        // Carried out, or the route's first point reset it.
        if (s.waypointCount == 0) return routeEnd;
        shown = std::move(routeEnd.scene);  // later points taken back: drawn before the step
    }
    // Also reached when the segment was refused or the route jumped too few balls; the step then
    // clears whatever route is left.
    Turn step = OneStepMove(s, {col, row});
    step.scene.insert(step.scene.begin(), shown.begin(), shown.end());
    return step;
}

Turn AddRoutePoint(GameState& s, IGameEnv& env, int col, int row, RoutePointKind kind) {
    if (SelectedBallColor(s) < 0 || !OnBoard(col, row)) return {};
    // JumpMove stores the route's end as a point too, so both kinds need a free slot: a count of
    // 99 passes, 100 does not.
    if (s.waypointCount < 0 || s.waypointCount >= MAX_WAYPOINTS) return {};
    CellPos t{col, row};
    int k = RoutePointAt(s, t);
    if (k >= 0) {
        Turn turn{TurnOutcome::Continues};
        if (k == 0) {
            ResetRoute(s);
            turn.animation = AnimationCue::CrossesStop;
        } else {
            TruncateRoute(s, k);
        }
        turn.scene = {RedrawOf(s)};
        return turn;
    }
    // Tentative marks must not outlive a refusal, because JumpMove counts them along with the
    // accepted ones.
    if (!TestSegment(s, SegmentStart(s, s.waypointCount), t)) {
        DropTentativeMarks(s);
        return {};
    }
    if (kind == RoutePointKind::RouteEnd) return JumpMove(s, env, t);
    AcceptTentativeMarks(s);
    Turn turn{TurnOutcome::Continues};
    if (s.waypointCount == 0) turn.animation = AnimationCue::CrossesStart;
    AddPoint(s, t);
    turn.scene = {RedrawOf(s)};
    return turn;
}

}  // namespace velmo
