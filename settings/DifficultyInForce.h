// The difficulty numbers a game plays with: copies of the settings taken at the start of a game.
#pragma once

#include "game/GameState.h"
#include "settings/GameOptions.h"

namespace velmo {

// Takes the difficulty numbers into force, held to the ranges the board relies on (colours
// 2 to 7, balls per turn 1 to 7). The initial ball count only when `withInitialCount`.
void TakeDifficultyIntoForce(GameState& state, const GameOptions& options, bool withInitialCount);

}  // namespace velmo
