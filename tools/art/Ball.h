// The game's balls: shaded spheres in the seven colours, each with its light symbol so that
// players who cannot tell the colours apart still can tell the balls apart.
#pragma once

#include "Canvas.h"

namespace art {

constexpr int BALL_COLOURS = 7;

// Colour index 0 to 6: orange, sky blue, bluish green, yellow, blue, vermillion, reddish purple.
Rgba BallColour(int colour);

struct BallLook {
    int colour = 0;
    double cx = 20, cy = 20;  // centre
    double rx = 15, ry = 15;  // radii; unequal while squashed
    double dim = 0;           // 0 the full colour, 1 greyed and darkened
    double opacity = 1;
    bool symbol = true;
};

void DrawBall(Canvas& canvas, const BallLook& look);
// A soft dark ellipse on the floor under a ball; strength is its darkest alpha.
void DrawShadow(Canvas& canvas, double cx, double floorY, double rx, double strength);

}  // namespace art
