// The straight runs of cells that make up a route, and the route's points.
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

inline bool IsBallColor(int32_t v) {
    return v >= 0 && v < MAX_COLORS;
}

// The colour of the selected ball, or -1 when the selection names no ball on the board.
int SelectedBallColor(const GameState& s);

}  // namespace velmo
