// Presses on the board of a running game: selecting a ball, building its route with waypoints
// set with the right button, ending it with the left one, taking points back by pressing them
// again, and the one-step move to a neighbouring cell.
#pragma once

#include "game/GameEnv.h"
#include "game/GameState.h"
#include "game/Route.h"
#include "game/Turn.h"

namespace velmo {

// Whether a route point is offered as a waypoint, or as the route's end that starts the move.
enum class RoutePointKind { Waypoint, RouteEnd };

// Whether (col, row) is one of the eight cells around the selected ball.
bool IsNeighbour(const GameState& s, int col, int row);

// A left press on cell (col, row): a ball is selected (the route starts over; there is no
// deselection), an empty cell goes to OnEmptyCellClick when a ball is selected.
Turn BoardLeftPress(GameState& s, IGameEnv& env, int col, int row);

// A right press on cell (col, row): an empty cell is offered as the next waypoint of the
// selected ball's route. A press on a ball does nothing. The turn always goes on.
Turn BoardRightPress(GameState& s, IGameEnv& env, int col, int row);

// Selects the ball with its sound; its bounce starts once the sound has started.
Turn SelectBall(GameState& s, int col, int row);
Turn StartBounceClock(GameState& s);

// A left press on an empty cell while a ball is selected: ends the route there, or steps the
// ball onto a neighbouring cell (diagonals included) when no route ends there.
Turn OnEmptyCellClick(GameState& s, IGameEnv& env, int col, int row);

// Offers the empty cell (col, row) as the next route point: a waypoint, or the route's end, on
// which the jump move is carried out. Pressing an existing route point takes it and every
// later point back. A refused segment changes nothing and shows nothing.
Turn AddRoutePoint(GameState& s, IGameEnv& env, int col, int row, RoutePointKind kind);

}  // namespace velmo
