/*
 * Copies settings into the game's working values, limiting the copies and leaving the settings as
 * they were read.
 */
#include "settings/DifficultyInForce.h"

#include <algorithm>

namespace velmo {

void TakeDifficultyIntoForce(GameState& s, const GameOptions& o, bool withInitialCount) {
    // A colour count of 0 from the file plays as 2.
    s.curColorCount = std::clamp<int32_t>(o.colorCount, 2, MAX_COLORS);
    s.curBallsPerTurn = std::clamp<int32_t>(o.ballsPerTurn, 1, MAX_NEXT_BALLS);
    s.curMinJumpBalls = o.minJumpBalls;
    if (withInitialCount) s.curInitialBallCount = o.initialBallCount;
}

void TakeDelaysIntoForce(AnimationDelays& d, const GameOptions& o, bool withNewBallsDelay) {
    // Only the upper end is held: 20000 becomes 10000, while 5 or -1 passes through.
    d.bounceDelay = std::min(o.ballsAnimationDelay, MAX_ANIMATION_DELAY);
    d.crossDelay = std::min(o.crossAnimationDelay, MAX_ANIMATION_DELAY);
    d.moveDelay = std::min(o.moveAnimationDelay, MAX_ANIMATION_DELAY);
    if (withNewBallsDelay)
        d.newBallsDelay = std::min(o.newBallsAnimationDelay, MAX_ANIMATION_DELAY);
}

}  // namespace velmo
