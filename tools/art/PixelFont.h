// A small proportional pixel font of our own for the button labels: capitals 7 pixels high,
// descenders 2 below the baseline.
#pragma once

#include <string>

#include "Canvas.h"

namespace art {

constexpr int FONT_CAP_HEIGHT = 7;

// Width in pixels of the text at scale 1, one pixel between letters.
int TextWidth(const std::string& text);
// Draws the text with the top of its capitals at (x, y); every font pixel becomes a
// scale x scale square.
void DrawText(Canvas& canvas, int x, int y, const std::string& text, const Rgba& colour,
              int scale = 1);

}  // namespace art
