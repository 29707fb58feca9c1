/*
 * Feeds a segment's cells in walking order to SegmentWalk and gathers its answers in a verdict,
 * leaving the state unchanged.
 */
#include "game/SegmentWalk.h"

namespace velmo {

SegmentVerdict WalkSegment(const GameState& s, CellPos from, CellPos to) {
    SegmentVerdict verdict;
    SegmentWalk walk(s.jumpColor);
    const CellPos ballCell{s.selCol, s.selRow};
    for (CellPos c : SegmentCells(from, to)) {
        const bool asEmpty = c == ballCell || s.Mark(c.col, c.row) == MARK_JUMPED;
        const SegmentStep step = walk.Next(s.Cell(c.col, c.row), asEmpty);
        verdict.jumpColor = walk.JumpColor();
        // When a later cell blocks, the list keeps the balls jumped before it.
        if (step == SegmentStep::Jumped) verdict.jumped.push_back(c);
        if (step == SegmentStep::OtherColour || step == SegmentStep::TwoInARow) {
            verdict.blocked = true;
            verdict.blockedAt = c;
            verdict.blockedBy = step;
            return verdict;
        }
    }
    // Stays false for a run with no cells or only crossed ones.
    verdict.accepted = walk.JumpsNew();
    return verdict;
}

}  // namespace velmo
