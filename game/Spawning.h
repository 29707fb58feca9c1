// Putting balls on the board: the first balls of a game, the coming balls of every turn, the
// appear animation and the choice of the next coming balls.
#pragma once

#include "game/GameEnv.h"
#include "game/GameState.h"
#include "game/Turn.h"

namespace velmo {

// When new balls arrive: the first ones of a game come without coming balls to land.
enum class Arrival { FirstOfGame, AfterMove };

// Puts `count` balls (at most as many as there are empty cells) of random colours on random
// empty cells, then describes the redraw and their appearing. A count of 100 or more does nothing.
Scene PlaceInitialBalls(GameState& state, IGameEnv& env, int count);

// After a move the coming balls land first; then the appear animation, the test for a full
// board and, once that has been shown, the choice of the next coming balls (and after a move a
// last redraw). A full board is drawn before it is reported.
Turn BringNewBalls(GameState& state, IGameEnv& env, int count, Arrival arrival);

// A game's first balls and the appear frames of its first turn, as a game starts.
Turn PlaceFirstBalls(GameState& state, IGameEnv& env);

// The coming balls of the turn after a move.
Turn LandComingBalls(GameState& state, IGameEnv& env);

// Chooses the cells and colours of the next coming balls, reseeded from the calendar.
void ChooseNextBalls(GameState& state, IGameEnv& env);

// The appear frames of every cell holding a new ball (100 or more), which then become plain
// balls; the frames are waited for even when no ball is new.
Scene AnimateNewBalls(GameState& state, const AnimationDelays& delays);

}  // namespace velmo
