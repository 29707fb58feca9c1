// The pictures drawn over the board's cells: the empty cell, the balls in their looks, and the
// route cross. Every tile is opaque: it carries the empty cell behind what it shows.
#pragma once

#include <functional>

#include "Canvas.h"
#include "Theme.h"

namespace art {

// Tiles of frames side by side and one band per ball colour, colour 0 the lowest band as the
// picture is seen (the band a bottom-up file stores first).
Canvas ColourStrip(const Canvas& background, int frames,
                   const std::function<void(Canvas& tile, int colour, int frame)>& draw);

// Every picture takes the scale of the canvas it is drawn over.
Canvas FieldCell(const Theme& theme, int scale = 1);
Canvas BouncingBalls(const Canvas& field);  // 12 frames, frame 0 at rest
Canvas MarkedBalls(const Canvas& field, const Theme& theme);
Canvas ComingBalls(const Canvas& field);
Canvas ArrivingBalls(const Canvas& field);                   // 4 frames growing from a point
Canvas RouteCross(const Canvas& field, const Theme& theme);  // 4 frames, a quarter turn

}  // namespace art
