// The names the shipped skins give their seven balls: the colour and the light symbol each
// carries, so that words can tell the balls apart as the symbols do. The skin files do not hold
// them; a skin of a player's own has none.
#pragma once

#include <array>
#include <string>

#include "game/GameState.h"

namespace velmo {

struct BallName {
    const char* colour;
    const char* symbol;
};

using BallNames = std::array<BallName, MAX_COLORS>;

// The names of the shipped skin that calls itself `name` by `author`, else null.
const BallNames* ShippedBallNames(const std::string& name, const std::string& author);

}  // namespace velmo
