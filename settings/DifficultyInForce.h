// The difficulty numbers and animation delays a game plays with: copies of the settings taken
// at fixed moments.
#pragma once

#include "game/GameState.h"
#include "settings/GameOptions.h"

namespace velmo {

// Takes the difficulty numbers into force, held to the ranges the board relies on (colours
// 2 to 7, balls per turn 1 to 7). The initial ball count only when `withInitialCount`.
void TakeDifficultyIntoForce(GameState& state, const GameOptions& options, bool withInitialCount);

// Takes the delays into force, none longer than the Options dialog accepts: each appear and
// travel frame is a wait of the window, so a file's 2^31 ms would freeze it for weeks. 0 and
// below stay as they are (no wait; the bounce steps on every tick). The new balls' delay only
// when `withNewBallsDelay`.
void TakeDelaysIntoForce(AnimationDelays& delays, const GameOptions& options,
                         bool withNewBallsDelay);

}  // namespace velmo
