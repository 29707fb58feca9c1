// The 50 ms timer's animations: the bounce of the selected ball and the turning route crosses.
#pragma once

#include <functional>

#include "game/GameEnv.h"
#include "game/GameState.h"
#include "game/Scene.h"
#include "ui/AnimationState.h"

namespace velmo {

// One tick, played with `play`: at most one bounce step and one cross step, each when more than
// its period has passed since its last step (unsigned, so the clock's wrap is harmless). The
// crosses step after the bounce has been shown. False when the tick is to be ignored
// altogether: the application is in the background or no game is in progress.
bool AnimationTick(const GameState& state, AnimationState& animation, IGameEnv& env,
                   const std::function<void(const Scene&)>& play);

}  // namespace velmo
