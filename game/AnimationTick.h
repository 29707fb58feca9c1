// The 50 ms timer's animations: the bounce of the selected ball and the turning route crosses.
#pragma once

#include <optional>

#include "game/GameEnv.h"
#include "game/GameState.h"
#include "game/Turn.h"

namespace velmo {

// One tick: at most one bounce step and one cross step, each when more than its period has
// passed since its last step (unsigned, so the clock's wrap is harmless). The crosses step
// after the bounce has been shown. Nothing when the tick is to be ignored altogether: the
// application is in the background or no game is in progress.
std::optional<Turn> AnimationTick(GameState& state, IGameEnv& env);

// The crosses' step of a tick.
Scene StepCrosses(GameState& state, IGameEnv& env);

}  // namespace velmo
