/*
 * Matches difficulty numbers against the presets: 6, 3, 2 gives 2, while 6, 4, 2 fits no row and
 * gives 0.
 */
#include "settings/GameOptions.h"

namespace velmo {

int LevelOfNumbers(int32_t colorCount, int32_t ballsPerTurn, int32_t minJumpBalls) {
    for (int i = 0; i < 3; ++i) {
        const DifficultyNumbers& p = DIFFICULTY_PRESETS[i];
        if (p.colorCount == colorCount && p.ballsPerTurn == ballsPerTurn &&
            p.minJumpBalls == minJumpBalls)
            return i + 1;
    }
    return 0;
}

}  // namespace velmo
