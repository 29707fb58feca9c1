/*
 * Paints the logo and the icon from shapes and balls, back to front. The logo lays down its
 * background, then the lettering's shadow and the lettering, both from one distance function
 * sampled at shifted points, and last the balls. The lettering takes the nearest of its strokes,
 * so overlapping strokes merge into one outline.
 */
#include "ResourceArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Ball.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr double PI = std::numbers::pi;

// "Velm" in round strokes; the "o" is a ball of its own.
double Lettering(double x, double y) {
    const double hw = 3.3;
    double d = Segment(x, y, 14, 11, 27, 46, hw);
    d = std::min(d, Segment(x, y, 27, 46, 40, 11, hw));
    // y grows downwards, so leaving out the angles from 0 to 0.8 opens the ring at its lower
    // right, under the crossbar.
    d = std::min(d, Arc(x - 55, y - 35, 9.5, hw, 0.8, 2 * PI));
    d = std::min(d, Segment(x, y, 46, 35, 64, 35, hw * 0.85));
    d = std::min(d, Segment(x, y, 75, 9, 75, 46, hw));
    d = std::min(d, Segment(x, y, 86, 25, 86, 46, hw));
    d = std::min(d, Arc(x - 92.5, y - 31.5, 6.5, hw, PI, 2 * PI));
    d = std::min(d, Segment(x, y, 99, 31.5, 99, 46, hw));
    d = std::min(d, Arc(x - 105.5, y - 31.5, 6.5, hw, PI, 2 * PI));
    d = std::min(d, Segment(x, y, 112, 31.5, 112, 46, hw));
    return d;
}

}  // namespace

Canvas Logo() {
    Canvas c(158, 72);
    c.Paint(
        [](double x, double y) {
            double t = std::clamp((x / 158 + y / 72) / 2, 0.0, 1.0);
            Rgba sky = Mix(Hex(0x1D4E7A), Hex(0x0F2742), t);
            double glow = std::max(0.0, 1 - std::hypot((x - 60) / 80, (y - 20) / 45));
            return Mix(sky, Hex(0x3F86BF), 0.5 * glow * glow);
        },
        1);
    const double dx = 3;
    c.Paint([&](double x, double y) {
        // Sampling 1.5 further left and 2 higher puts the shadow to the right of the letters and
        // below them.
        double d = Lettering(x - dx - 1.5, y - 2);
        return d <= 0 ? Rgba{0, 0, 0, 0.45} : Rgba{0, 0, 0, 0};
    });
    c.Paint([&](double x, double y) {
        double d = Lettering(x - dx, y);
        if (d > 0) return Rgba{0, 0, 0, 0};
        if (d > -1.1) return Hex(0x0B1E33);
        return Mix(Hex(0xFFFFFF), Hex(0xBFDDF5), std::clamp((y - 10) / 36, 0.0, 1.0));
    });
    DrawShadow(c, 130 + dx + 1, 47.5, 11, 0.4);
    DrawBall(c, {0, 130 + dx, 35, 12, 12});
    for (int i = 1; i < BALL_COLOURS; ++i) {
        // Colours 3 and 4 land 8.5 either side of 79, the middle of the 158-pixel width.
        double x = 79 + (i - 3.5) * 17;
        DrawShadow(c, x + 1, 66.5, 6, 0.35);
        DrawBall(c, {i, x, 60, 6.5, 6.5, 0, 1, false});
    }
    return c;
}

Canvas Icon(int size) {
    Canvas c(size, size);
    double s = size, r = 0.235 * s;
    // At 32 pixels r is 7.52 and the balls' last argument is false, as for the logo's row of small
    // ones.
    bool symbols = size >= 48;
    DrawBall(c, {2, 0.5 * s, 0.29 * s, r, r, 0, 1, symbols});
    DrawBall(c, {0, 0.27 * s, 0.7 * s, r, r, 0, 1, symbols});
    DrawBall(c, {1, 0.73 * s, 0.7 * s, r, r, 0, 1, symbols});
    return c;
}

}  // namespace art
