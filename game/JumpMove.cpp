#include "game/JumpMove.h"

#include <algorithm>
#include <limits>

#include "game/Routes.h"
#include "game/Spawning.h"

namespace velmo {

namespace {

// The end of every completed move. A full board has been drawn already and the game is about
// to end, so it is not drawn again.
TurnOutcome BringNewBallsAndRedraw(GameState& s, IGameEnv& env) {
    if (BringNewBalls(s, env, s.curBallsPerTurn, Arrival::AfterMove) == TurnOutcome::BoardFull)
        return TurnOutcome::BoardFull;
    env.RedrawAll();
    return TurnOutcome::Continues;
}

}  // namespace

int32_t PointsForJump(int n) {
    if (n >= 21) return 250;
    return n > 0 ? n * (n + 1) / 2 : 0;
}

int32_t AddPoints(int32_t score, int32_t points) {
    int64_t sum = int64_t(score) + points;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

TurnOutcome JumpMove(GameState& s, IGameEnv& env, CellPos t) {
    int n = int(std::count_if(s.jumpMarks.begin(), s.jumpMarks.end(),
                              [](int32_t m) { return m != MARK_NONE; }));
    if (n < s.curMinJumpBalls) {
        DropTentativeMarks(s);
        return TurnOutcome::Continues;
    }
    AcceptTentativeMarks(s);
    s.waypointCol[s.waypointCount] = t.col;
    s.waypointRow[s.waypointCount] = t.row;
    ++s.waypointCount;
    s.crossFrame = 0;
    env.RedrawAll();
    AnimateMove(s, env);
    s.score = AddPoints(s.score, PointsForJump(n));
    s.bestShot = std::max(s.bestShot, n);
    return BringNewBallsAndRedraw(s, env);
}

void AnimateMove(GameState& s, IGameEnv& env) {
    const int k = SelectedBallColor(s);
    if (k < 0) return;
    CellPos at{s.selCol, s.selRow};
    s.Cell(at.col, at.row) = EMPTY_CELL;  // its picture stays until the first step covers it
    for (int i = 0; i < RouteLength(s); ++i) {
        std::vector<CellPos> cells = SegmentCells(at, RoutePoint(s, i));
        if (cells.empty()) break;  // a damaged route: the ball stops where it got to
        for (CellPos c : cells) {
            int32_t& v = s.Cell(c.col, c.row);
            if (v == EMPTY_CELL) {
                env.PlaySound(GameSound::Move);
                env.UpdateCell(SKIN_FIELD, 0, 0, at.col, at.row);
                env.UpdateCell(SKIN_BALLS, 0, k, c.col, c.row);
                env.Sleep(env.Delays().moveDelay);
            } else if (v == s.jumpColor) {
                // Hidden behind the jumped ball for this step, so no wait.
                env.UpdateCell(SKIN_FIELD, 0, 0, at.col, at.row);
                v = EMPTY_CELL;
            }
            at = c;
        }
    }
    ClearSelectionAndRoute(s);
    s.Cell(at.col, at.row) = k;
}

TurnOutcome OneStepMove(GameState& s, IGameEnv& env, CellPos t) {
    const int k = SelectedBallColor(s);
    if (k < 0 || !OnBoard(t.col, t.row)) return TurnOutcome::Continues;
    s.Cell(s.selCol, s.selRow) = EMPTY_CELL;
    s.Cell(t.col, t.row) = k;
    ClearSelectionAndRoute(s);
    return BringNewBallsAndRedraw(s, env);
}

}  // namespace velmo
