// The hint's search checked by brute force: every route of every ball, laid by right presses
// as a player would lay it, and the best of them by the hint's order. Only for small boards.
#pragma once

#include <cstdint>
#include <optional>

#include "game/BestRoute.h"
#include "game/GameState.h"

namespace velmo::test {

// The best move of s.board by the same order as FindBestRoute, or nothing when the board has
// more routes than `routeLimit` (segmentsTried then counts them).
std::optional<BestRoute> EnumerateBestRoute(const GameState& s, uint64_t routeLimit = 200'000);

// A game in progress whose board holds `balls` balls of `colors` colours on random cells.
GameState RandomBoard(uint32_t seed, int colors, int balls, int minJump);

}  // namespace velmo::test
