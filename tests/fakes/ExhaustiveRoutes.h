// The hint's search held against every move there is: each route of each ball walked out by the
// jump rule as the rules of the game state it, one segment after another, with nothing cut
// away by a bound. Slow, but fast enough for boards of some millions of routes.
#pragma once

#include <cstdint>
#include <optional>

#include "game/BestRoute.h"
#include "game/GameState.h"

namespace velmo::test {

// The best move of s.board: most points, then fewest route points, then fewest cells
// travelled, then the ball first in reading order, then the route whose cells come first in
// reading order; segmentsTried counts the routes. Nothing when the board has more routes than
// `routeLimit`.
std::optional<BestRoute> ExhaustiveBestRoute(const GameState& s, uint64_t routeLimit = 20'000'000);

}  // namespace velmo::test
