#include "game/Segment.h"

#include <algorithm>
#include <cstdlib>

namespace velmo {

std::vector<CellPos> SegmentCells(CellPos from, CellPos to) {
    std::vector<CellPos> cells;
    if (!OnBoard(from.col, from.row) || !OnBoard(to.col, to.row) || from == to) return cells;
    if (from.col != to.col && from.row != to.row) return cells;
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

int SelectedBallColor(const GameState& s) {
    if (!s.ballSelected || !OnBoard(s.selCol, s.selRow)) return -1;
    int32_t v = s.Cell(s.selCol, s.selRow);
    return IsBallColor(v) ? v : -1;
}

bool IsNeighbourOfBall(const GameState& s, CellPos t) {
    int dc = std::abs(t.col - s.selCol), dr = std::abs(t.row - s.selRow);
    return dc <= 1 && dr <= 1 && (dc | dr) != 0;
}

int RoutePointAt(const GameState& s, CellPos t) {
    for (int i = 0; i < RouteLength(s); ++i)
        if (RoutePoint(s, i) == t) return i;
    return -1;
}

SegmentStep SegmentWalk::Next(int32_t v, bool crossedAsEmpty) {
    if (v == EMPTY_CELL || crossedAsEmpty) {
        prevJumped_ = false;
        return SegmentStep::Crossed;
    }
    if (!IsBallColor(v)) return SegmentStep::OtherColour;
    if (jumpColor_ == EMPTY_CELL) jumpColor_ = v;
    if (v != jumpColor_) return SegmentStep::OtherColour;
    if (prevJumped_) return SegmentStep::TwoInARow;
    prevJumped_ = jumpsNew_ = true;
    return SegmentStep::Jumped;
}

SegmentVerdict WalkSegment(const GameState& s, CellPos from, CellPos to) {
    SegmentVerdict verdict;
    verdict.brokenAt = to;
    SegmentWalk walk(s.jumpColor);
    const CellPos ballCell{s.selCol, s.selRow};
    for (CellPos c : SegmentCells(from, to)) {
        const bool asEmpty = c == ballCell || s.Mark(c.col, c.row) == MARK_JUMPED;
        const SegmentStep step = walk.Next(s.Cell(c.col, c.row), asEmpty);
        verdict.jumpColor = walk.JumpColor();
        if (step == SegmentStep::Jumped) verdict.jumped.push_back(c);
        if (step == SegmentStep::OtherColour || step == SegmentStep::TwoInARow) {
            verdict.brokenAt = c;
            verdict.blocked = true;
            verdict.blockedBy = step;
            return verdict;
        }
    }
    verdict.jumpColor = walk.JumpColor();
    verdict.accepted = walk.JumpsNew();
    return verdict;
}

}  // namespace velmo
