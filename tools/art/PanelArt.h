// The window's frame (the four panels cut from one picture so that their bevels meet), the
// seven-segment digits, the coming balls of the top panel and the panel buttons.
#pragma once

#include <string>

#include "Canvas.h"
#include "LabelFont.h"
#include "Theme.h"

namespace art {

// The whole 382 x 430 window behind the board and the buttons.
Canvas Chrome(const Theme& theme, int scale = 1);

// Where the numbers and the coming balls stand on the top panel.
struct Well {
    int x, y, w, h;
};
constexpr Well SCORE_WELL{17, 6, 80, 21};
constexpr Well NEXT_WELL{121, 7, 139, 19};
constexpr Well BEST_WELL{285, 6, 80, 21};
// Button i stands at (BUTTON_LEFT + i * BUTTON_STEP, BUTTON_TOP) in the window.
constexpr int BUTTON_LEFT = 9, BUTTON_STEP = 73, BUTTON_TOP = 400, BUTTON_WIDTH = 72,
              BUTTON_HEIGHT = 25;

// 11 glyphs of 16 x 21: 0 to 9, then the blank glyph, on the well's colour.
Canvas Digits(const Theme& theme, const Rgba& well, int scale = 1);
// 7 balls of 19 x 19 on the well's colour, colour 0 the lowest.
Canvas SmallBalls(const Rgba& well, int scale = 1);
// The labels' size in pixels per em at scale 1, the smallest a long word may shrink to, and the
// room kept free at either end of the button.
constexpr int LABEL_PIXELS = 11, MIN_LABEL_PIXELS = 8, LABEL_MARGIN = 5;

// The normal, hover and pressed looks side by side; background is the 72 x 25 of the panel
// behind the button. Throws std::runtime_error for a label that does not fit even at the
// smallest size.
Canvas Button(const Theme& theme, const LabelFont& font, const std::string& label,
              const Canvas& background);

}  // namespace art
