// What a screen reader says of the game's events as they happen: a move's result, the balls that
// came, a refused press, a hint, a game's start and end. Until the window has a status line of
// its own, these are the words it announces.
#pragma once

#include <string>

#include "app/GameEvents.h"
#include "skins/BallNames.h"

namespace velmo {

// Empty for an event that says nothing to the player.
std::string AnnouncementOf(const GameEvent& event, const BallNames* balls);

}  // namespace velmo
