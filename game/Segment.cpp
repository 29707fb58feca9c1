/*
 * Expands two cells into the run between them, clamps the number of route points and reads the
 * selected ball's colour.
 */
#include "game/Segment.h"

#include <algorithm>

namespace velmo {

std::vector<CellPos> SegmentCells(CellPos from, CellPos to) {
    std::vector<CellPos> cells;
    if (!OnBoard(from.col, from.row) || !OnBoard(to.col, to.row) || from == to) return cells;
    if (from.col != to.col && from.row != to.row) return cells;
    int dc = (to.col > from.col) - (to.col < from.col);
    int dr = (to.row > from.row) - (to.row < from.row);
    for (CellPos c = from; c != to;) {
        // One of dc and dr is 0 and the other 1 or -1, so c is sure to reach the end cell.
        c = {c.col + dc, c.row + dr};
        cells.push_back(c);
    }
    return cells;
}

int RouteLength(const GameState& s) {
    return std::clamp<int>(s.waypointCount, 0, MAX_WAYPOINTS);
}

int SelectedBallColor(const GameState& s) {
    if (!s.ballSelected || !OnBoard(s.selCol, s.selRow)) return -1;
    // The board is read only once the selection is known to lie on it.
    int32_t v = s.Cell(s.selCol, s.selRow);
    return IsBallColor(v) ? v : -1;
}

}  // namespace velmo
