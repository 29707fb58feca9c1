/*
 * Carries presses on the board through to the selected ball's route. A press on an empty cell ends
 * up in AddRoutePoint, which takes points back, adds a waypoint or hands the route's end to
 * JumpMove, or else in OneStepMove. Marks pass through two stages in the shared state: TestSegment
 * sets them tentative, and then they are accepted, dropped or left as they are for JumpMove.
 */
#include "game/Routes.h"

#include <cstdlib>

#include "game/JumpMove.h"
#include "game/SegmentWalk.h"

namespace velmo {

namespace {

bool IsNeighbour(const GameState& s, int col, int row) {
    int dc = std::abs(col - s.selCol), dr = std::abs(row - s.selRow);
    // The ball's own cell gives 0 | 0 and is no neighbour; a diagonal one gives 1 | 1 and is.
    return dc <= 1 && dr <= 1 && (dc | dr) != 0;
}

// The first route point on (col, row), or -1.
int RoutePointAt(const GameState& s, CellPos t) {
    for (int i = 0; i < RouteLength(s); ++i)
        if (RoutePoint(s, i) == t) return i;
    return -1;
}

void SetMarks(GameState& s, int32_t from, int32_t to) {
    for (int32_t& m : s.jumpMarks)
        if (m == from) m = to;
}

}  // namespace

TurnOutcome BoardLeftPress(GameState& s, IGameEnv& env, int col, int row) {
    if (!OnBoard(col, row)) return TurnOutcome::Continues;
    int32_t v = s.Cell(col, row);
    if (IsBallColor(v))
        SelectBall(s, env, col, row);
    else if (v == EMPTY_CELL && s.ballSelected)
        return OnEmptyCellClick(s, env, col, row);
    return TurnOutcome::Continues;
}

void BoardRightPress(GameState& s, IGameEnv& env, int col, int row) {
    if (!OnBoard(col, row) || !s.ballSelected) return;
    // A waypoint never moves the ball, so the turn always goes on.
    if (s.Cell(col, row) == EMPTY_CELL) AddRoutePoint(s, env, col, row, RoutePointKind::Waypoint);
}

void SelectBall(GameState& s, IGameEnv& env, int col, int row) {
    env.PlaySound(GameSound::Select);
    s.ballSelected = true;
    s.selCol = col;
    s.selRow = row;
    s.bounceLastTick = s.bounceCheckTick = env.Now();
    s.bounceFrame = 0;
    // Runs on each selection, so pressing the selected ball again also starts its route over.
    ResetRoute(s);
    env.RedrawAll();
}

TurnOutcome OnEmptyCellClick(GameState& s, IGameEnv& env, int col, int row) {
    if (SelectedBallColor(s) < 0) return TurnOutcome::Continues;
    if (!IsNeighbour(s, col, row)) return AddRoutePoint(s, env, col, row, RoutePointKind::RouteEnd);
    // With points set, the neighbouring cell is tried first as the route's end; if points are
    // still there afterwards, the ball takes one step instead.
    if (s.waypointCount > 0) {
        TurnOutcome outcome = AddRoutePoint(s, env, col, row, RoutePointKind::RouteEnd);
        // Carried out, or the route's first point reset it.
        if (s.waypointCount == 0) return outcome;
    }
    return OneStepMove(s, env, {col, row});
}

TurnOutcome AddRoutePoint(GameState& s, IGameEnv& env, int col, int row, RoutePointKind kind) {
    if (SelectedBallColor(s) < 0 || !OnBoard(col, row)) return TurnOutcome::Continues;
    if (s.waypointCount < 0 || s.waypointCount >= MAX_WAYPOINTS) return TurnOutcome::Continues;
    CellPos t{col, row};
    int k = RoutePointAt(s, t);
    if (k >= 0) {
        // TruncateRoute leaves jumpColor set, which would bind the first segment of the next route
        // to the old colour, so taking back the first point goes through ResetRoute.
        if (k == 0)
            ResetRoute(s);
        else
            TruncateRoute(s, k);
        env.RedrawAll();
        return TurnOutcome::Continues;
    }
    if (!TestSegment(s, SegmentStart(s, s.waypointCount), t)) {
        DropTentativeMarks(s);
        return TurnOutcome::Continues;
    }
    // JumpMove gets the last segment's marks still tentative, and t is not stored among the
    // waypoints.
    if (kind == RoutePointKind::RouteEnd) return JumpMove(s, env, t);
    AcceptTentativeMarks(s);
    if (s.waypointCount == 0) {
        s.crossLastTick = s.crossCheckTick = env.Now();
        s.crossFrame = 0;
    }
    s.waypointCol[s.waypointCount] = col;
    s.waypointRow[s.waypointCount] = row;
    ++s.waypointCount;
    env.RedrawAll();
    return TurnOutcome::Continues;
}

bool TestSegment(GameState& s, CellPos from, CellPos to) {
    const SegmentVerdict verdict = WalkSegment(s, from, to);
    s.jumpColor = verdict.jumpColor;
    // A blocked segment still marks the balls found before the block, so the caller has to drop
    // them.
    for (CellPos c : verdict.jumped) s.Mark(c.col, c.row) = MARK_TENTATIVE;
    return verdict.accepted;
}

void TruncateRoute(GameState& s, int k) {
    int count = RouteLength(s);
    if (k < 0 || k >= count) return;
    for (int i = count - 1; i >= k; --i) {
        std::vector<CellPos> cells = SegmentCells(SegmentStart(s, i), RoutePoint(s, i));
        if (cells.empty()) continue;
        cells.push_back(SegmentStart(s, i));
        for (CellPos c : cells) s.Mark(c.col, c.row) = MARK_NONE;
    }
    s.waypointCount = k;
    // A removed segment may have crossed a ball that a kept one jumps; that ball still goes.
    if (!IsBallColor(s.jumpColor)) return;
    const CellPos ballCell{s.selCol, s.selRow};
    // For example, segment 0 from (1,4) to (5,4) jumps a ball on (3,4) and a removed segment ran
    // down column 3: the loop above cleared (3,4), and this one marks it again.
    for (int i = 0; i < k; ++i)
        for (CellPos c : SegmentCells(SegmentStart(s, i), RoutePoint(s, i)))
            if (c != ballCell && s.Cell(c.col, c.row) == s.jumpColor)
                s.Mark(c.col, c.row) = MARK_JUMPED;
}

void AcceptTentativeMarks(GameState& s) {
    SetMarks(s, MARK_TENTATIVE, MARK_JUMPED);
}

void DropTentativeMarks(GameState& s) {
    SetMarks(s, MARK_TENTATIVE, MARK_NONE);
    // A refused first segment may have taken the colour from a ball it passed; left there, it
    // would bind the next try.
    if (s.waypointCount == 0) s.jumpColor = EMPTY_CELL;
}

}  // namespace velmo
