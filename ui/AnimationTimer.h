// The 50 ms timer's animations: the bounce of the selected ball and the turning route crosses.
#pragma once

#include "game/GameEnv.h"
#include "game/GameState.h"

namespace velmo {

// One tick: at most one bounce step and one cross step, each when more than its period has
// passed since its last step (unsigned, so the clock's wrap is harmless), drawn cell by cell
// through the environment. False when the tick is to be ignored altogether: the application
// is in the background or no game is in progress.
bool AnimationTick(GameState& state, IGameEnv& env);

}  // namespace velmo
