// The sentences of the status line under the picture: what the player is told of an event of
// the game, in one short sentence with its numbers.
#pragma once

#include <optional>
#include <string>

#include "app/GameEvents.h"
#include "platform/Translate.h"

namespace velmo {

// Shown at the start of a game until the player's first jump move.
inline constexpr const char* FIRST_GAMES_TIP = TrNoop(
    "Tip: a ball can jump over single balls of one colour. Press H to see the best jump (a "
    "game with a hint enters no best-players table).");

// The sentence for an event the player is told of by itself; nothing for the others (a game's
// start, the kept game's bookkeeping, landed balls, which follow their move's sentence).
std::optional<std::string> StatusSentence(const GameEvent& event);

// Why a press was refused, with the difficulty's minimum where that is the reason.
std::string RefusalSentence(RefusalReason reason, int32_t minimumBalls);

}  // namespace velmo
