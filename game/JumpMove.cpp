#include "game/JumpMove.h"

#include <algorithm>
#include <limits>

#include "game/Routes.h"
#include "game/Spawning.h"

namespace velmo {

int32_t PointsForJump(int n) {
    if (n >= 21) return 250;
    return n > 0 ? n * (n + 1) / 2 : 0;
}

int32_t AddPoints(int32_t score, int32_t points) {
    int64_t sum = int64_t(score) + points;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

void JumpMove(GameState& s, IGameEnv& env, CellPos t) {
    int n = int(std::count_if(s.jumpMarks.begin(), s.jumpMarks.end(),
                              [](int32_t m) { return m != MARK_NONE; }));
    if (n < s.curMinJumpBalls) {
        DropTentativeMarks(s);
        return;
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
    BringNewBalls(s, env, s.curBallsPerTurn, 0);
    env.RedrawAll();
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
                if (env.Options().moveBallSound == 1) env.PlaySound(SOUND_MOVE);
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

void OneStepMove(GameState& s, IGameEnv& env, CellPos t) {
    const int k = SelectedBallColor(s);
    if (k < 0 || !OnBoard(t.col, t.row)) return;
    s.Cell(s.selCol, s.selRow) = EMPTY_CELL;
    s.Cell(t.col, t.row) = k;
    ClearSelectionAndRoute(s);
    BringNewBalls(s, env, s.curBallsPerTurn, 0);
    env.RedrawAll();
}

}  // namespace velmo
