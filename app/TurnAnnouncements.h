// What a screen reader says of the game's events as they happen: a move's result, the balls that
// came, a refused press, a hint, a game's start and end, with the places a player who cannot
// see the board needs; the status line's text tells it. The other events say what the status
// line shows of them (a game saved or not, a move undone).
#pragma once

#include <string>

#include "app/GameEvents.h"
#include "skins/BallNames.h"

namespace velmo {

// Empty for an event that says nothing to the player.
std::string AnnouncementOf(const GameEvent& event, const BallNames* balls);

}  // namespace velmo
