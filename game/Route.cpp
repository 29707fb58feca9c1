/*
 * Turns route points into straight runs of cells and keeps jumpMarks in step with them.
 * TestSegment walks a segment and writes tentative marks, and a first jump colour, straight into
 * the state, even when it then refuses. Each test therefore needs AcceptTentativeMarks or
 * DropTentativeMarks before the next one, or stale marks would be accepted with a later segment.
 * TruncateRoute goes the other way and rebuilds the marks of the segments that stay.
 */
#include "game/Route.h"

#include <algorithm>

namespace velmo {

namespace {

void SetMarks(GameState& s, int32_t from, int32_t to) {
    for (int32_t& m : s.jumpMarks)
        if (m == from) m = to;
}

}  // namespace

std::vector<CellPos> SegmentCells(CellPos from, CellPos to) {
    std::vector<CellPos> cells;
    if (!OnBoard(from.col, from.row) || !OnBoard(to.col, to.row) || from == to) return cells;
    if (from.col != to.col && from.row != to.row) return cells;
    // Each step is the sign of the difference: from (2,5) to (2,3) gives dc 0 and dr -1, so the
    // cells are (2,4) and (2,3).
    int dc = (to.col > from.col) - (to.col < from.col);
    int dr = (to.row > from.row) - (to.row < from.row);
    for (CellPos c = from; c != to;) {
        c = {c.col + dc, c.row + dr};
        cells.push_back(c);
    }
    return cells;
}

int RouteLength(const GameState& s) {
    return std::clamp<int>(s.waypointCount, 0, MAX_WAYPOINTS);
}

int RoutePointAt(const GameState& s, CellPos t) {
    for (int i = 0; i < RouteLength(s); ++i)
        if (RoutePoint(s, i) == t) return i;
    return -1;
}

void AddPoint(GameState& s, CellPos t) {
    // waypointCount must be from 0 to MAX_WAYPOINTS - 1 here, as it is the index written to.
    s.waypointCol[s.waypointCount] = t.col;
    s.waypointRow[s.waypointCount] = t.row;
    ++s.waypointCount;
}

bool TestSegment(GameState& s, CellPos from, CellPos to) {
    const CellPos ballCell{s.selCol, s.selRow};
    bool prevJumped = false, jumpsNew = false;
    for (CellPos c : SegmentCells(from, to)) {
        int32_t v = s.Cell(c.col, c.row);
        // The ball has left its own cell, and balls jumped before may be passed over again.
        if (v == EMPTY_CELL || c == ballCell || s.Mark(c.col, c.row) == MARK_JUMPED) {
            prevJumped = false;
            continue;
        }
        if (!IsBallColor(v)) return false;
        if (s.jumpColor == EMPTY_CELL) s.jumpColor = v;
        if (v != s.jumpColor || prevJumped) return false;  // two balls in a row cannot be jumped
        s.Mark(c.col, c.row) = MARK_TENTATIVE;
        prevJumped = jumpsNew = true;
    }
    return jumpsNew;
}

void TruncateRoute(GameState& s, int k) {
    int count = RouteLength(s);
    if (k < 0 || k >= count) return;
    for (int i = count - 1; i >= k; --i) {
        std::vector<CellPos> cells = SegmentCells(SegmentStart(s, i), RoutePoint(s, i));
        if (cells.empty()) continue;
        // SegmentCells leaves out the start, so it is added to have its mark cleared too.
        cells.push_back(SegmentStart(s, i));
        for (CellPos c : cells) s.Mark(c.col, c.row) = MARK_NONE;
    }
    s.waypointCount = k;
    // A removed segment may have crossed a ball that a kept one jumps; that ball still goes.
    if (!IsBallColor(s.jumpColor)) return;
    const CellPos ballCell{s.selCol, s.selRow};
    // An accepted segment passes no ball of the jump colour without jumping it, except the
    // selected ball, which may share that colour and is skipped.
    for (int i = 0; i < k; ++i)
        for (CellPos c : SegmentCells(SegmentStart(s, i), RoutePoint(s, i)))
            if (c != ballCell && s.Cell(c.col, c.row) == s.jumpColor)
                s.Mark(c.col, c.row) = MARK_JUMPED;
}

void AcceptTentativeMarks(GameState& s) {
    SetMarks(s, MARK_TENTATIVE, MARK_JUMPED);
}

void DropTentativeMarks(GameState& s) {
    SetMarks(s, MARK_TENTATIVE, MARK_NONE);
    if (s.waypointCount == 0) s.jumpColor = EMPTY_CELL;
}

}  // namespace velmo
