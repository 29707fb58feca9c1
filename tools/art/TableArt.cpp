/*
 * Paints one tall portrait picture from back to front, so each step covers what went before it:
 * panel gradient, dark recess with a glow, bevels, the trophy's shadow, the trophy, the title and
 * last the balls. The trophy is a function from a point to a colour, which the canvas calls over a
 * rectangle. Its coordinates are those of the whole picture, so the numbers in Trophy and
 * TablePicture have to be moved together.
 */
#include "TableArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Ball.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr double MID = 59;

// Polished gold across a round body: dark at the sides, a bright streak left of the middle.
Rgba Gold(double across) {
    // The 0.35 moves the brightest place left of the middle: the shade is about 0.78 at -1, 1.02
    // at 0 and 0.44 at 1.
    double shade = 0.55 + 0.5 * std::cos(std::clamp(across, -1.0, 1.0) * 1.45 + 0.35);
    Rgba c = Scale(Hex(0xE0A92E), shade);
    double streak = std::exp(-std::pow((across + 0.42) / 0.12, 2));
    return Mix(c, Hex(0xFFF4C8), 0.8 * streak);
}

// The bowl is half an ellipse, 27 wide at y 30 and narrowing to 0 at y 80; at y 60, t is 0.6 and
// the half width 21.6. Other rows give -1, and the caller's test for above 0 also keeps the bottom
// row from dividing by zero.
double BowlHalfWidth(double y) {
    double t = (y - 30) / 50;
    return t < 0 || t > 1 ? -1 : 27 * std::sqrt(1 - t * t);
}

// The first part that holds the point wins, so the order of the tests decides what lies in front:
// the rim over the bowl, the bowl over the handles' ends.
Rgba Trophy(double x, double y) {
    double dx = x - MID;
    // The opening of the cup, seen from a little above.
    double rim = (dx / 27) * (dx / 27) + ((y - 30) / 4.5) * ((y - 30) / 4.5);
    if (rim <= 1)
        return rim > 0.62 ? Gold(dx / 27 * 0.6) : Scale(Hex(0x7A5510), 0.7 + 0.3 * (y - 25.5) / 9);
    double half = BowlHalfWidth(y);
    if (half > 0 && std::abs(dx) <= half) {
        if (Star(dx, y - 52, 9, 0.45) <= 0) return Mix(Gold(dx / half), Hex(0xFFF4C8), 0.45);
        return Gold(dx / half);
    }
    for (double side : {-1.0, 1.0}) {
        // Only the half of each ring that faces away from the cup is kept.
        double hx = dx - side * 25, hy = y - 46;
        if (hx * side > 0 && std::abs(Circle(hx, hy, 10)) <= 2.2) return Gold(hy / 12);
    }
    if (y >= 78 && y <= 100) {
        double stem = 4.5 + 2.5 * std::abs(y - 89) / 11;
        if (((dx / 8.5) * (dx / 8.5) + ((y - 89) / 3.2) * ((y - 89) / 3.2)) <= 1)
            return Gold(dx / 8.5);
        if (std::abs(dx) <= stem) return Gold(dx / stem);
    }
    if (y > 100 && y <= 108) {
        double half2 = 14 + (y - 100) * 1.1;
        if (std::abs(dx) <= half2) return Gold(dx / half2);
    }
    if (y > 108 && y <= 122 && std::abs(dx) <= 25) {
        // Halving the position keeps the plate out of Gold's dark sides, so it looks flat.
        if (std::abs(dx) <= 14 && y > 111 && y < 119) return Gold(dx / 14 * 0.5);
        return Mix(Hex(0x3A2418), Hex(0x1E120C), (y - 108) / 14);
    }
    return {0, 0, 0, 0};
}

}  // namespace

Canvas TablePicture(const Theme& theme, const LabelFont& font, const std::string& title) {
    const int w = 118, h = 355;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        c.FillRect(0, y, w, 1, Mix(theme.panelTop, theme.panelBottom, y / (h - 1.0)));
    // A dark recess with a soft light behind the trophy.
    Rgba deep = Mix(theme.wellFill, theme.panelBottom, 0.35);
    c.FillRect(6, 6, w - 12, h - 12, deep);
    c.Paint(
        6, 6, w - 12, 150,
        [&](double x, double y) {
            double d = std::hypot((x - MID) / 55, (y - 62) / 60);
            return WithAlpha(theme.segmentOn, std::max(0.0, 0.22 * (1 - d)));
        },
        1);
    c.FillRect(5, 5, w - 10, 1, theme.bevelDark);
    c.FillRect(5, 6, 1, h - 11, theme.bevelDark);
    c.FillRect(6, h - 6, w - 11, 1, theme.bevelLight);
    c.FillRect(w - 6, 6, 1, h - 11, theme.bevelLight);
    c.FillRect(0, 0, w, 1, theme.bevelLight);
    c.FillRect(0, 1, 1, h - 1, theme.bevelLight);
    c.FillRect(1, h - 1, w - 1, 1, theme.bevelDark);
    c.FillRect(w - 1, 1, 1, h - 2, theme.bevelDark);

    c.Paint(8, 20, w - 16, 110, [](double x, double y) {
        return Trophy(x - 1.5, y - 2).a > 0 ? Rgba{0, 0, 0, 0.35} : Rgba{0, 0, 0, 0};
    });
    c.Paint(8, 20, w - 16, 110, Trophy);
    // The title's capitals from y 132 down, within the recess; a long word is drawn smaller.
    int pixels = 20;
    while (pixels > 12 && font.Width(title, pixels) > w - 16) --pixels;
    if (font.Width(title, pixels) > w - 16)
        throw std::runtime_error("too long for the best players' picture: " + title);
    // The baseline uses the height at 20 pixels whatever size was chosen, so a shrunken title
    // stands on the same line.
    const int x = (w - font.Width(title, pixels)) / 2, baseline = 132 + font.CapHeight(20);
    font.Draw(c, x + 1, baseline + 1, title, pixels, Rgba{0, 0, 0, 0.5});
    font.Draw(c, x, baseline, title, pixels, Hex(0xF2C14E));

    for (int i = 0; i < BALL_COLOURS; ++i) {
        double cx = MID + (i % 2 == 0 ? -15 : 15), cy = 170 + i * 25.5;
        DrawShadow(c, cx + 2, cy + 13, 12, 0.3);
        DrawBall(c, {i, cx, cy, 13, 13});
    }
    return c;
}

}  // namespace art
