// The words of the game's picture, taken from the same records it is drawn from: each board
// cell named for what it shows, the panel's numbers, the coming balls and the panel buttons.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/PictureWords.h"
#include "settings/GameOptions.h"
#include "skins/BallNames.h"
#include "ui/BoardCursor.h"

namespace velmo {

struct WordSources {
    const GameState& state;
    const GameOptions& options;
    const BallNames* balls;  // null for a skin of a player's own
    const BoardCursor& cursor;
};

// "orange ball with a circle"; "ball of colour 3" on a skin without names.
std::string BallWords(const BallNames* balls, int colour);
// "Row 3, column 5: orange ball with a circle, selected".
std::string CellWords(const WordSources& in, int col, int row);
// All but the buttons' commands and the announcements, which the window's commands and the
// game's events give.
void DescribePicture(const WordSources& in, PictureWords& out);

}  // namespace velmo
