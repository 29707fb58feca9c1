/*
 * Carries out moves on the GameState and records each in a Turn: the scene, the MoveMade and the
 * landing of the coming balls as follow-up. JumpMove counts the marks to decide whether the move
 * stands, then AnimateMove walks the route, changing the board while it builds the scene. Both
 * kinds of move end by clearing the selection and the route, so what is needed from them is read
 * first.
 */
#include "game/JumpMove.h"

#include <algorithm>
#include <limits>

namespace velmo {

namespace {

// Read before the travel clears the marks and the selection.
MoveMade JumpOf(const GameState& s, CellPos to, int32_t points) {
    MoveMade move{MoveKind::Jump, {s.selCol, s.selRow}, to, SelectedBallColor(s), {}, points};
    for (int col = 0; col < BOARD_SIZE; ++col)
        for (int row = 0; row < BOARD_SIZE; ++row)
            if (s.Mark(col, row) != MARK_NONE) move.jumped.push_back({col, row});
    return move;
}

}  // namespace

// 20 balls give 20 * 21 / 2 = 210; 21 balls would give 231 by the formula but get the flat 250.
int32_t PointsForJump(int n) {
    if (n >= 21) return 250;
    return n > 0 ? n * (n + 1) / 2 : 0;
}

int32_t AddPoints(int32_t score, int32_t points) {
    // Summed in 64 bits, since a 32-bit sum could overflow before the clamp sees it.
    int64_t sum = int64_t(score) + points;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

Turn JumpMove(GameState& s, IGameEnv& env, CellPos t) {
    // Marks are kept per cell, so a ball crossed twice counts once; the last segment's tentative
    // marks count as well.
    int n = int(std::count_if(s.jumpMarks.begin(), s.jumpMarks.end(),
                              [](int32_t m) { return m != MARK_NONE; }));
    if (n < s.curMinJumpBalls) {
        DropTentativeMarks(s);
        return {};
    }
    AcceptTentativeMarks(s);
    AddPoint(s, t);
    Turn turn{TurnOutcome::Continues, {RedrawOf(s)}, FollowUp::LandComingBalls};
    turn.animation = AnimationCue::MoveEnds;
    turn.move = JumpOf(s, t, PointsForJump(n));
    Append(turn.scene, AnimateMove(s, env.Delays()));
    s.score = AddPoints(s.score, PointsForJump(n));
    s.bestShot = std::max(s.bestShot, n);
    return turn;
}

Scene AnimateMove(GameState& s, const AnimationDelays& delays) {
    Scene scene;
    const int k = SelectedBallColor(s);
    if (k < 0) return scene;
    CellPos at{s.selCol, s.selRow};
    // Emptied before the walk, so a route that crosses its starting cell finds it free.
    s.Cell(at.col, at.row) = EMPTY_CELL;  // its picture stays until the first step covers it
    for (int i = 0; i < RouteLength(s); ++i) {
        std::vector<CellPos> cells = SegmentCells(at, RoutePoint(s, i));
        if (cells.empty()) break;  // a damaged route: the ball stops where it got to
        for (CellPos c : cells) {
            int32_t& v = s.Cell(c.col, c.row);
            if (v == EMPTY_CELL) {
                scene.push_back(StartSound{GameSound::Move});
                scene.push_back(ShowCell{at.col, at.row, EmptyPicture()});
                scene.push_back(ShowCell{c.col, c.row, BallPicture(k)});
                scene.push_back(Wait{delays.moveDelay});
            } else if (v == s.jumpColor) {
                // Hidden behind the jumped ball for this step, so no wait.
                scene.push_back(ShowCell{at.col, at.row, EmptyPicture()});
                // Emptied at once, so a later pass over this cell is shown as a step onto an empty
                // one.
                v = EMPTY_CELL;
            }
            at = c;
        }
    }
    ClearSelectionAndRoute(s);
    s.Cell(at.col, at.row) = k;
    return scene;
}

Turn OneStepMove(GameState& s, CellPos t) {
    const int k = SelectedBallColor(s);
    if (k < 0 || !OnBoard(t.col, t.row)) return {};
    Turn turn{TurnOutcome::Continues, {}, FollowUp::LandComingBalls};
    turn.animation = AnimationCue::MoveEnds;
    turn.move = MoveMade{MoveKind::Step, {s.selCol, s.selRow}, t, k, {}, 0};
    s.Cell(s.selCol, s.selRow) = EMPTY_CELL;
    s.Cell(t.col, t.row) = k;
    ClearSelectionAndRoute(s);
    return turn;
}

}  // namespace velmo
