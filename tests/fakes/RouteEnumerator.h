// The hint's search checked by brute force: every route of every ball, laid by right presses
// as a player would lay it, and the best of them by the hint's order. Only for small boards.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/BestRoute.h"
#include "game/GameState.h"

namespace velmo::test {

// The best move of s.board by the same order as FindBestRoute (segmentsTried counts the
// routes), or nothing when the board has more routes than `routeLimit`.
std::optional<BestRoute> EnumerateBestRoute(const GameState& s, uint64_t routeLimit = 200'000);

// The hint's answer for a move found by brute force: `cells` is the number of cells travelled.
BestRoute FoundMove(CellPos ball, const std::vector<CellPos>& points, int balls, int cells);

// What a brute-force search answers after `routes` routes: nothing past its limit, else its
// best move (with ball, points, balls and the cells travelled), if it found one.
template <class Move>
std::optional<BestRoute> Answer(uint64_t routes, uint64_t limit, const std::optional<Move>& best) {
    if (routes > limit) return std::nullopt;
    BestRoute answer;
    if (best) answer = FoundMove(best->ball, best->points, best->balls, int(best->cells.size()));
    answer.segmentsTried = routes;
    return answer;
}

// A game in progress whose board holds `balls` balls of `colors` colours on random cells.
GameState RandomBoard(uint32_t seed, int colors, int balls, int minJump);

}  // namespace velmo::test
