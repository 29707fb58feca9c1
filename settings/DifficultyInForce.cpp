#include "settings/DifficultyInForce.h"

#include <algorithm>

namespace velmo {

void TakeDifficultyIntoForce(GameState& s, const GameOptions& o, bool withInitialCount) {
    s.curColorCount = std::clamp<int32_t>(o.colorCount, 2, MAX_COLORS);
    s.curBallsPerTurn = std::clamp<int32_t>(o.ballsPerTurn, 1, MAX_NEXT_BALLS);
    s.curMinJumpBalls = o.minJumpBalls;
    if (withInitialCount) s.curInitialBallCount = o.initialBallCount;
}

}  // namespace velmo
