// Putting balls on the board: the first balls of a game, the coming balls of every turn, the
// appear animation and the choice of the next coming balls.
#pragma once

#include "game/GameEnv.h"
#include "game/GameState.h"

namespace velmo {

// Takes the difficulty numbers into force, held to the ranges the board relies on (colours
// 2 to 7, balls per turn 1 to 7). The initial ball count only when `withInitialCount`.
void TakeDifficultyIntoForce(GameState& state, const GameOptions& options, bool withInitialCount);

// Puts `count` balls (at most as many as there are empty cells) of random colours on random
// empty cells, then redraws and animates them. A count of 100 or more does nothing.
void PlaceInitialBalls(GameState& state, IGameEnv& env, int count);

// With firstOfGame 0 the coming balls land first; then the appear animation, the test for a
// full board (GameOver) and the choice of the next coming balls.
void BringNewBalls(GameState& state, IGameEnv& env, int count, int firstOfGame);

// Animates every cell holding a new ball (100 or more), then makes them plain balls.
void AnimateNewBalls(GameState& state, IGameEnv& env);

}  // namespace velmo
