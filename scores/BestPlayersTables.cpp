/*
 * Finds where a result belongs in one level's table and shifts the lower places down.
 */
#include "scores/BestPlayersTables.h"

#include <algorithm>

namespace velmo {

namespace {

// Strict on both numbers: against 50 with best shot 4, 50 with 5 wins but 50 with 4 does not.
bool Beats(int32_t score, int32_t bestShot, const PlayerEntry& place) {
    return score > place.score || (score == place.score && bestShot > place.bestShot);
}

}  // namespace

int PlaceResult(BestPlayersTables& tables, int level, const std::string& playerName, int32_t score,
                int32_t bestShot) {
    BestPlayersTable& table = tables.Of(level);
    auto beaten = std::find_if(table.begin(), table.end(), [&](const PlayerEntry& place) {
        return Beats(score, bestShot, place);
    });
    if (beaten == table.end()) return NO_PLACE;
    // With `beaten` at index 7, places 7 and 8 move to 8 and 9, and the old 9 is lost.
    std::move_backward(beaten, table.end() - 1, table.end());
    *beaten = {playerName, score, bestShot};
    return int(beaten - table.begin());
}

}  // namespace velmo
