// Selecting a ball and building its route with presses on the board: waypoints set with the
// right button, the route ended with the left one, points taken back by pressing them again.
#pragma once

#include "game/GameEnv.h"
#include "game/GameState.h"
#include "game/Segment.h"

namespace velmo {

// Whether a route point is offered as a waypoint, or as the route's end that starts the move.
enum class RoutePointKind { Waypoint, RouteEnd };

// A left press on cell (col, row) of a running game: a ball is selected (the route starts
// over; there is no deselection), an empty cell goes to OnEmptyCellClick when a ball is selected.
TurnOutcome BoardLeftPress(GameState& s, IGameEnv& env, int col, int row);

// A right press on cell (col, row) of a running game: an empty cell is offered as the next
// waypoint of the selected ball's route. A press on a ball does nothing.
void BoardRightPress(GameState& s, IGameEnv& env, int col, int row);

void SelectBall(GameState& s, IGameEnv& env, int col, int row);

// A left press on an empty cell while a ball is selected: ends the route there, or steps the
// ball onto a neighbouring cell (diagonals included) when no route ends there.
TurnOutcome OnEmptyCellClick(GameState& s, IGameEnv& env, int col, int row);

// Offers the empty cell (col, row) as the next route point: a waypoint, or the route's end, on
// which the jump move is carried out. Pressing an existing route point takes it and every
// later point back. A refused segment changes nothing and shows nothing.
TurnOutcome AddRoutePoint(GameState& s, IGameEnv& env, int col, int row, RoutePointKind kind);

// Whether the ball may travel from `from` to `to` as one segment of the route, jumping at least
// one new ball. Marks the balls it would jump as tentative (0) and may fix jumpColor; the
// caller accepts or drops those marks.
bool TestSegment(GameState& s, CellPos from, CellPos to);

// Removes route points k and later and unmarks the balls of their segments; balls that a kept
// segment still jumps stay marked.
void TruncateRoute(GameState& s, int k);

// The tentative marks of a segment become jumped marks.
void AcceptTentativeMarks(GameState& s);
// The tentative marks are dropped; a route with no points has no jump colour either.
void DropTentativeMarks(GameState& s);

}  // namespace velmo
