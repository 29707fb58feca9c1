/*
 * Lights a ball or shadow one sample point at a time. DrawBall and DrawShadow give the canvas a
 * box around an ellipse and a shader that turns each point into u and v, in units of the radii, so
 * a squashed ball is lit like a round one. Shade then builds the colour in layers whose order
 * matters: body light, bounced light, symbol, and last the gloss, which therefore shines over the
 * symbol.
 */
#include "Ball.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace art {
namespace {

// The light comes from the upper left, in front of the picture.
struct Vec {
    double x, y, z;
};
Vec Normalise(Vec v) {
    double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

const Vec LIGHT = Normalise({-0.6, -0.75, 0.48});
// Halfway between LIGHT and the viewer's direction (0, 0, 1). It must stay below LIGHT, because
// these constants are initialised in order.
const Vec HALF = Normalise({LIGHT.x, LIGHT.y, LIGHT.z + 1});
const Vec BOUNCE = Normalise({0.45, 0.6, 0.5});

// The symbol of each colour, in units of the ball's radius.
double SymbolDistance(int colour, double u, double v) {
    // Zero or less means inside the symbol; Shade relies on that sign and darkens a thin band just
    // outside it.
    switch (colour) {
        case 0:
            return std::abs(Circle(u, v, 0.28)) - 0.1;
        case 1:
            return Triangle(u, v + 0.04, 0.47);
        case 2:
            return RoundBox(u, v, 0.29, 0.29, 0.06);
        case 3:
            return Diamond(u, v, 0.43);
        case 4:
            return Star(u, v + 0.02, 0.48, 0.46);
        case 5:
            return std::min(RoundBox(u, v, 0.4, 0.12, 0.04), RoundBox(u, v, 0.12, 0.4, 0.04));
        default:
            return Heart(u, v, 0.41);
    }
}

Rgba Add(const Rgba& c, const Rgba& d, double t) {
    return {c.r + d.r * t, c.g + d.g * t, c.b + d.b * t, c.a};
}

Rgba Clamp(const Rgba& c) {
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0), c.a};
}

Rgba Shade(const BallLook& look, double u, double v) {
    // Rounding at the rim can take the difference just under zero, hence the max before the root.
    double nz = std::sqrt(std::max(0.0, 1 - u * u - v * v));
    Vec n{u, v, nz};
    Rgba base = BallColour(look.colour);
    if (look.dim > 0) {
        // At dim 1 pure red has grey 0.3, mixes to (0.58, 0.18, 0.18) and is scaled by 0.75 to
        // (0.435, 0.135, 0.135).
        double grey = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
        base = Scale(Mix(base, {grey, grey, grey, 1}, 0.6 * look.dim), 1 - 0.25 * look.dim);
    }
    double diffuse = std::max(0.0, Dot(n, LIGHT));
    Rgba c = Scale(base, (0.42 + 0.68 * diffuse) * (0.72 + 0.28 * std::sqrt(nz)));
    c = Add(c, base, 0.22 * std::pow(std::max(0.0, Dot(n, BOUNCE)), 3));
    if (look.symbol) {
        double s = SymbolDistance(look.colour, u, v);
        double light = (0.78 + 0.3 * diffuse) * (1 - 0.35 * look.dim);
        if (s <= 0)
            c = Mix(c, {light, light, light * 0.97, 1}, 0.86);
        else if (s < 0.07)
            c = Scale(c, 0.78);
    }
    double h = std::max(0.0, Dot(n, HALF));
    double gloss = (0.85 * std::pow(h, 70) + 0.2 * std::pow(h, 10)) * (1 - 0.5 * look.dim);
    // Body and bounced light can add up past 1; without Clamp, mixing towards white would darken
    // such a channel.
    c = Mix(Clamp(c), {1, 1, 1, 1}, std::min(1.0, gloss));
    return WithAlpha(c, look.opacity);
}

}  // namespace

Rgba BallColour(int colour) {
    static const uint32_t okabeIto[BALL_COLOURS] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442,
                                                    0x0072B2, 0xD55E00, 0xCC79A7};
    // The index is not checked here, so it must be 0 to 6.
    return Hex(okabeIto[colour]);
}

void DrawBall(Canvas& canvas, const BallLook& look) {
    int x0 = static_cast<int>(std::floor(look.cx - look.rx)) - 1;
    int y0 = static_cast<int>(std::floor(look.cy - look.ry)) - 1;
    int x1 = static_cast<int>(std::ceil(look.cx + look.rx)) + 1;
    int y1 = static_cast<int>(std::ceil(look.cy + look.ry)) + 1;
    canvas.Paint(x0, y0, x1 - x0, y1 - y0, [&](double x, double y) {
        double u = (x - look.cx) / look.rx, v = (y - look.cy) / look.ry;
        if (u * u + v * v > 1) return Rgba{0, 0, 0, 0};
        return Shade(look, u, v);
    });
}

void DrawShadow(Canvas& canvas, double cx, double floorY, double rx, double strength) {
    double ry = rx * 0.3;
    int x0 = static_cast<int>(std::floor(cx - rx)) - 1,
        y0 = static_cast<int>(std::floor(floorY - ry)) - 1;
    int x1 = static_cast<int>(std::ceil(cx + rx)) + 1,
        y1 = static_cast<int>(std::ceil(floorY + ry)) + 1;
    canvas.Paint(
        x0, y0, x1 - x0, y1 - y0,
        [&](double x, double y) {
            double u = (x - cx) / rx, v = (y - floorY) / ry;
            double d = std::sqrt(u * u + v * v);
            if (d >= 1) return Rgba{0, 0, 0, 0};
            // Halfway out, at d = 0.5, a quarter of the strength is left, and the fade reaches
            // zero at the rim.
            return Rgba{0.02, 0.03, 0.06, strength * (1 - d) * (1 - d)};
        },
        3);
}

}  // namespace art
