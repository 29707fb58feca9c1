// A selected ball's route: its points, the straight segments between them, and the marks of
// the balls it jumps, with the tests that decide whether a segment may join it.
#pragma once

#include <vector>

#include "game/GameState.h"

namespace velmo {

struct CellPos {
    int col = 0;
    int row = 0;
    bool operator==(const CellPos&) const = default;
};

// The cells from the one next to `from` up to and including `to`, in walking order. Empty when
// the run is not a straight horizontal or vertical one of at least one step on the board, so a
// route read from a damaged file can never walk off the board or forever.
std::vector<CellPos> SegmentCells(CellPos from, CellPos to);

// Route point i (0 to waypointCount - 1).
inline CellPos RoutePoint(const GameState& s, int i) {
    return {s.waypointCol[i], s.waypointRow[i]};
}

// Where segment i starts: the selected ball's cell for the first one, else the point before.
inline CellPos SegmentStart(const GameState& s, int i) {
    return i == 0 ? CellPos{s.selCol, s.selRow} : RoutePoint(s, i - 1);
}

// The number of route points that the arrays can hold, whatever waypointCount says.
int RouteLength(const GameState& s);

// The first route point on t, or -1.
int RoutePointAt(const GameState& s, CellPos t);

// Appends t to the route.
void AddPoint(GameState& s, CellPos t);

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
