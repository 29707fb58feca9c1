#include "game/BoardPresses.h"

#include <cstdlib>

#include "game/JumpMove.h"

namespace velmo {

namespace {

bool IsNeighbour(const GameState& s, int col, int row) {
    int dc = std::abs(col - s.selCol), dr = std::abs(row - s.selRow);
    return dc <= 1 && dr <= 1 && (dc | dr) != 0;
}

}  // namespace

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
    s.bounceFrame = 0;
    ResetRoute(s);
    return {TurnOutcome::Continues, {StartSound{GameSound::Select}}, FollowUp::StartBounceClock};
}

Turn StartBounceClock(GameState& s, IGameEnv& env) {
    s.bounceLastTick = s.bounceCheckTick = env.Now();
    return {TurnOutcome::Continues, {RedrawOf(s)}};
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
    Turn step = OneStepMove(s, {col, row});
    step.scene.insert(step.scene.begin(), shown.begin(), shown.end());
    return step;
}

Turn AddRoutePoint(GameState& s, IGameEnv& env, int col, int row, RoutePointKind kind) {
    if (SelectedBallColor(s) < 0 || !OnBoard(col, row)) return {};
    if (s.waypointCount < 0 || s.waypointCount >= MAX_WAYPOINTS) return {};
    CellPos t{col, row};
    int k = RoutePointAt(s, t);
    if (k >= 0) {
        if (k == 0)
            ResetRoute(s);
        else
            TruncateRoute(s, k);
        return {TurnOutcome::Continues, {RedrawOf(s)}};
    }
    if (!TestSegment(s, SegmentStart(s, s.waypointCount), t)) {
        DropTentativeMarks(s);
        return {};
    }
    if (kind == RoutePointKind::RouteEnd) return JumpMove(s, env, t);
    AcceptTentativeMarks(s);
    if (s.waypointCount == 0) {
        s.crossLastTick = s.crossCheckTick = env.Now();
        s.crossFrame = 0;
    }
    AddPoint(s, t);
    return {TurnOutcome::Continues, {RedrawOf(s)}};
}

}  // namespace velmo
