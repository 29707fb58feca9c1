/*
 * Composes the board's tiles by copying the empty cell and painting a ball, shadow or cross on the
 * copy. FieldCell comes first, since the other pictures take its result as their background. The
 * ball pictures go through ColourStrip, which calls a drawing function for each colour and frame
 * and places the tile in the strip; RouteCross has no colours and lays out its own row. Positions
 * are in units of a 40-unit cell, and balls at rest, bouncing or arriving are placed from FLOOR.
 */
#include "BoardArt.h"

#include <cmath>
#include <numbers>

#include "Ball.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr double CELL = 40;
constexpr double REST_RADIUS = 14.5;
constexpr double FLOOR = 35.5;  // where a ball at rest touches the cell
constexpr int BOUNCE_FRAMES = 12;

void RestingBall(Canvas& tile, int colour, double dim = 0) {
    DrawShadow(tile, CELL / 2, FLOOR - 0.5, REST_RADIUS * 0.95, 0.38);
    DrawBall(tile, {colour, CELL / 2, FLOOR - REST_RADIUS, REST_RADIUS, REST_RADIUS, dim});
}

// Frame 1 crouches, frames 2 to 10 fly up and come down, frame 11 lands; frame 0 rests.
void BounceFrame(Canvas& tile, int colour, int frame) {
    if (frame == 0) return RestingBall(tile, colour);
    double p = (frame - 1) / 10.0;
    // Frame 6 has p = 0.5: the lift peaks at 5, speed is about 0, the ball is round and the shadow
    // shrinks to 4/9. At frames 1 and 11 the lift is about 0.
    double lift = 5.0 * std::sin(std::numbers::pi * p);
    double speed = std::abs(std::cos(std::numbers::pi * p));
    double stretch = (frame == 1 || frame == 11) ? 0.9 : 1 + 0.05 * speed;
    // Dividing by the root keeps rx * rx * ry, and so the volume, constant: a stretch of 0.9 gives
    // ry 13.05 and rx about 15.28.
    double ry = REST_RADIUS * stretch, rx = REST_RADIUS / std::sqrt(stretch);
    double shadow = 1 - lift / 9;
    DrawShadow(tile, CELL / 2, FLOOR - 0.5, REST_RADIUS * 0.95 * shadow, 0.38 * shadow);
    DrawBall(tile, {colour, CELL / 2, FLOOR - lift - ry, rx, ry});
}

}  // namespace

Canvas ColourStrip(const Canvas& background, int frames,
                   const std::function<void(Canvas& tile, int colour, int frame)>& draw) {
    int w = background.Width(), h = background.Height();
    Canvas strip(w * frames, h * BALL_COLOURS, {0, 0, 0, 0}, background.Scale());
    for (int colour = 0; colour < BALL_COLOURS; ++colour) {
        for (int frame = 0; frame < frames; ++frame) {
            // A fresh copy for each tile, so nothing painted for one frame shows in the next.
            Canvas tile = background;
            draw(tile, colour, frame);
            // The canvas has its top row first, so colour 0 goes to y = 6 * h, the lowest of the
            // seven bands.
            strip.Draw(tile, frame * w, (BALL_COLOURS - 1 - colour) * h);
        }
    }
    return strip;
}

Canvas FieldCell(const Theme& theme, int scale) {
    Canvas cell(40, 40, {0, 0, 0, 0}, scale);
    // The span is 39 rather than 40 so that at scale 1 row 0 is exactly cellTop and row 39 exactly
    // cellBottom.
    cell.VerticalGradient(0, 0, 40, 40, theme.cellTop, theme.cellBottom, 39.0);
    // Light top and left edges against the dark right and bottom edges of the neighbours make
    // a groove between the cells.
    cell.FillRect(0, 0, 40, 1, theme.cellLight);
    cell.FillRect(0, 1, 1, 39, theme.cellLight);
    cell.FillRect(39, 1, 1, 39, theme.cellDark);
    cell.FillRect(1, 39, 39, 1, theme.cellDark);
    cell.FillRect(1, 1, 38, 1, WithAlpha(theme.cellLight, 0.35));
    cell.FillRect(1, 2, 1, 37, WithAlpha(theme.cellLight, 0.35));
    cell.FillRect(38, 2, 1, 37, WithAlpha(theme.cellDark, 0.35));
    cell.FillRect(2, 38, 36, 1, WithAlpha(theme.cellDark, 0.35));
    return cell;
}

Canvas BouncingBalls(const Canvas& field) {
    return ColourStrip(field, BOUNCE_FRAMES, BounceFrame);
}

Canvas MarkedBalls(const Canvas& field, const Theme& theme) {
    return ColourStrip(field, 1, [&](Canvas& tile, int colour, int) {
        RestingBall(tile, colour, 1);
        double cy = FLOOR - REST_RADIUS;
        tile.Paint([&](double x, double y) {
            double ring = std::abs(Circle(x - CELL / 2, y - cy, REST_RADIUS + 2.6)) - 1.1;
            double halo = std::abs(Circle(x - CELL / 2, y - cy, REST_RADIUS + 2.6)) - 2.0;
            // The ring covers radii 16.0 to 18.2 and the halo 15.1 to 19.1, so the ring must be
            // tested first or the halo would hide it.
            if (ring <= 0) return theme.markRing;
            if (halo <= 0) return Rgba{0, 0, 0, 0.45};
            return Rgba{0, 0, 0, 0};
        });
    });
}

Canvas ComingBalls(const Canvas& field) {
    return ColourStrip(field, 1, [&](Canvas& tile, int colour, int) {
        DrawShadow(tile, CELL / 2, 27.5, 7, 0.2);
        DrawBall(tile, {colour, CELL / 2, 20, 8, 8, 0, 0.7});
    });
}

Canvas ArrivingBalls(const Canvas& field) {
    static const double growth[4] = {0.12, 0.4, 0.72, 1.0};
    return ColourStrip(field, 4, [&](Canvas& tile, int colour, int frame) {
        // It grows where it will rest, standing on the cell's floor.
        double r = REST_RADIUS * growth[frame];
        // The centre rises with the radius, so the lowest point stays on FLOOR. The symbol appears
        // from frame 2, where the radius is 14.5 * 0.72 = 10.44.
        DrawShadow(tile, CELL / 2, FLOOR - 0.5, r * 0.95, 0.38 * growth[frame]);
        DrawBall(tile, {colour, CELL / 2, FLOOR - r, r, r, 0, 1, frame >= 2});
    });
}

Canvas RouteCross(const Canvas& field, const Theme& theme) {
    Canvas strip(160, 40, {0, 0, 0, 0}, field.Scale());
    for (int frame = 0; frame < 4; ++frame) {
        Canvas tile = field;
        // Steps of 22.5 degrees: the frames stand at 0, 22.5, 45 and 67.5. The cross looks the
        // same after 90, so frame 0 follows frame 3 smoothly.
        double a = frame * std::numbers::pi / 8;
        double c = std::cos(a), s = std::sin(a);
        tile.Paint([&](double x, double y) {
            double px = x - 20, py = y - 20;
            // Turns the point into the cross's own axes instead of turning the shape.
            double u = px * c + py * s, v = -px * s + py * c;
            double d = std::min(RoundBox(u, v, 11, 1.1, 1.1), RoundBox(u, v, 1.1, 11, 1.1));
            d = std::min(d, Circle(u, v, 2.4));
            if (d <= 0) return theme.crossInk;
            if (d <= 1.3) return theme.crossHalo;
            return Rgba{0, 0, 0, 0};
        });
        strip.Draw(tile, frame * 40, 0);
    }
    return strip;
}

}  // namespace art
