// The hint's search: the jump move that scores most on the board in play, over every ball and
// every route the jump rule accepts, found exactly unless the search runs out of its budget.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"
#include "game/Route.h"

namespace velmo {

struct BestRoute {
    bool found = false;           // some move jumps at least curMinJumpBalls balls
    bool complete = true;         // false when the budget ran out: the best move found until then
    CellPos ball{};               // the ball to select
    std::vector<CellPos> points;  // the route points in order; the last one ends the route
    int balls = 0;                // the balls the move jumps
    int32_t score = 0;            // the points they give
    int cells = 0;                // the cells the ball travels, a cell crossed twice counted twice
    uint64_t segmentsTried = 0;
};

// Segments the search may try before it settles for the best move found so far: counted, not
// timed, so that a board always gets the same hint. More than boards of two to seven colours
// need (under 10,000 on thousands of them), and about 6 ms on the hardest boards of one
// colour, which it cuts short.
inline constexpr uint64_t HINT_SEARCH_BUDGET = 30'000;

// The move on s.board that scores most with s.curMinJumpBalls; of equal scores the one with
// the fewest route points, then the fewest cells travelled, then the ball first in reading
// order (rows top to bottom, each left to right), then the route whose cells come first in
// that order. The selection, route and marks in play are not looked at.
BestRoute FindBestRoute(const GameState& s, uint64_t budget = HINT_SEARCH_BUDGET);

}  // namespace velmo
