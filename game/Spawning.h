// Putting balls on the board: the first balls of a game, the coming balls of every turn, the
// appear animation and the choice of the next coming balls.
#pragma once

#include "game/GameEnv.h"
#include "game/GameState.h"

namespace velmo {

// When new balls arrive: the first ones of a game come without coming balls to land.
enum class Arrival { FirstOfGame, AfterMove };

// Puts `count` balls (at most as many as there are empty cells) of random colours on random
// empty cells, then redraws and animates them. A count of 100 or more does nothing.
void PlaceInitialBalls(GameState& state, IGameEnv& env, int count);

// After a move the coming balls land first; then the appear animation, the test for a full
// board and the choice of the next coming balls. A full board is drawn before it is reported.
TurnOutcome BringNewBalls(GameState& state, IGameEnv& env, int count, Arrival arrival);

// Animates every cell holding a new ball (100 or more), then makes them plain balls.
void AnimateNewBalls(GameState& state, IGameEnv& env);

}  // namespace velmo
