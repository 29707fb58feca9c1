#include "game/SegmentWalk.h"

namespace velmo {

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
    SegmentWalk walk(s.jumpColor);
    const CellPos ballCell{s.selCol, s.selRow};
    for (CellPos c : SegmentCells(from, to)) {
        const bool asEmpty = c == ballCell || s.Mark(c.col, c.row) == MARK_JUMPED;
        const SegmentStep step = walk.Next(s.Cell(c.col, c.row), asEmpty);
        verdict.jumpColor = walk.JumpColor();
        if (step == SegmentStep::Jumped) verdict.jumped.push_back(c);
        if (step == SegmentStep::OtherColour || step == SegmentStep::TwoInARow) {
            verdict.blocked = true;
            verdict.blockedAt = c;
            verdict.blockedBy = step;
            return verdict;
        }
    }
    verdict.accepted = walk.JumpsNew();
    return verdict;
}

}  // namespace velmo
