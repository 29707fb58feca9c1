// Carrying out a move: the jump move along the route with its removal and points, and the
// one-step move to a neighbouring cell. Every completed move brings the coming balls.
#pragma once

#include <cstdint>

#include "game/GameEnv.h"
#include "game/GameState.h"
#include "game/Route.h"
#include "game/Turn.h"

namespace velmo {

// Points for n balls removed in one move: n(n+1)/2 up to 20 balls, 250 from 21 on.
int32_t PointsForJump(int n);

// score + points, held at the largest 32-bit value instead of wrapping.
int32_t AddPoints(int32_t score, int32_t points);

// Ends the route on the empty cell t, whose segment has passed TestSegment with its balls
// marked tentatively. Refused silently when the route jumps fewer than curMinJumpBalls balls;
// otherwise shows the travel, scores the move and hands on to the coming balls.
Turn JumpMove(GameState& s, IGameEnv& env, CellPos t);

// Carries the selected ball cell by cell along the route, removing the balls it jumps, then
// clears the selection and the route and puts the ball on the route's last point. Returns the
// travel: per empty cell crossed, its sound, the cell left empty, the ball on it, one wait.
Scene AnimateMove(GameState& s, const AnimationDelays& delays);

// Puts the selected ball on the empty cell t at once and hands on to the coming balls.
Turn OneStepMove(GameState& s, CellPos t);

}  // namespace velmo
