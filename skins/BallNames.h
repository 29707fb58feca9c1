// The names the shipped skins give their seven balls: the colour, and the whole ball with the
// light symbol it carries, so that words can tell the balls apart as the symbols do. The skin
// files do not hold them; a skin of a player's own has none.
#pragma once

#include <array>
#include <string>

#include "game/GameState.h"

namespace velmo {

// Both untranslated; Tr gives them in the player's language.
struct BallName {
    const char* colour;  // "orange", as in "coming ball: orange"
    const char* ball;    // "orange ball with a circle": one text, as languages bend its words
};

using BallNames = std::array<BallName, MAX_COLORS>;

// The names of the shipped skin that calls itself `name` by `author`, else null.
const BallNames* ShippedBallNames(const std::string& name, const std::string& author);

}  // namespace velmo
