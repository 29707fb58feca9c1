/*
 * Paints the window's frame and the small picture strips that stand on it, from rectangles and
 * signed distances where zero or less means inside. Shapes are laid out in design units whatever
 * the scale; the button label is measured and drawn in the canvas's own pixels, so its position is
 * multiplied by the scale. Layers go from back to front, since later ones cover what is there.
 */
#include "PanelArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Ball.h"
#include "BoardArt.h"
#include "Shapes.h"

namespace art {
namespace {

// A frame of two one-pixel rings around the rectangle: dark above and left, light below and
// right, so the inside looks sunk into the panel (or raised, with the colours swapped).
void Bevel(Canvas& c, int x, int y, int w, int h, const Rgba& topLeft, const Rgba& bottomRight) {
    // Ring 1 touches the rectangle, ring 2 lies around it at half strength. For x = 17 and w = 80,
    // which cover columns 17 to 96, ring 1 has l = 16 and r = 97. The four strips share no pixel,
    // so no corner takes the half-strength colour twice.
    for (int ring = 1; ring <= 2; ++ring) {
        double a = ring == 1 ? 1.0 : 0.5;
        int l = x - ring, t = y - ring, r = x + w - 1 + ring, b = y + h - 1 + ring;
        c.FillRect(l, t, r - l, 1, WithAlpha(topLeft, a));
        c.FillRect(l, t + 1, 1, b - t - 1, WithAlpha(topLeft, a));
        c.FillRect(l + 1, b, r - l, 1, WithAlpha(bottomRight, a));
        c.FillRect(r, t, 1, b - t, WithAlpha(bottomRight, a));
    }
}

void SunkWell(Canvas& c, const Theme& theme, const Well& well) {
    c.FillRect(well.x, well.y, well.w, well.h, theme.wellFill);
    Bevel(c, well.x, well.y, well.w, well.h, theme.bevelDark, theme.bevelLight);
}

// Faint places for the coming balls; the balls' own pictures cover them.
void Slots(Canvas& c, const Theme& theme) {
    c.Paint(NEXT_WELL.x, NEXT_WELL.y, NEXT_WELL.w, NEXT_WELL.h, [&](double x, double y) {
        // Places repeat every 20 pixels, 19 for a ball's tile and 1 between, so seven fill the
        // 139-pixel well exactly: 7 * 19 + 6. Taking 0.6 off the absolute distance leaves a ring
        // 1.2 thick around radius 7.
        double local = std::fmod(x - NEXT_WELL.x, 20.0);
        double d = std::abs(Circle(local - 9.5, y - NEXT_WELL.y - 9.5, 7)) - 0.6;
        return d <= 0 ? theme.wellSlot : Rgba{0, 0, 0, 0};
    });
}

enum Segment { A, B, C, D, E, F, G };

bool Lit(int glyph, int segment) {
    static const char* const lit[11] = {"ABCDEF", "BC",  "ABGED",   "ABGCD",  "FGBC", "AFGCD",
                                        "AFGEDC", "ABC", "ABCDEFG", "ABCDFG", ""};
    for (const char* s = lit[glyph]; *s; ++s)
        if (*s - 'A' == segment) return true;
    return false;
}

// A segment with pointed ends; the glyph leans a little to the right.
double SegmentDistance(int segment, double x, double y) {
    // Sampling further left near the top moves the shape right there: at y = 2.6 the shift is
    // -0.71, at the middle bar's 10.5 it is zero.
    x += (y - 10.5) * 0.09;
    const double left = 3.6, right = 12.4, top = 2.6, mid = 10.5, bottom = 18.4, t = 1.3, gap = 0.7;
    auto across = [&](double yy) {
        // hl is 3.7 here, the half length left after the gap at either end. The bar keeps its full
        // thickness within 2.4 of its centre, then narrows evenly to a point at 3.7.
        double hl = (right - left) / 2 - gap;
        return std::abs(y - yy) + std::max(0.0, std::abs(x - (left + right) / 2) - hl + t) - t;
    };
    auto down = [&](double xx, double y0, double y1) {
        double hl = (y1 - y0) / 2 - gap;
        return std::abs(x - xx) + std::max(0.0, std::abs(y - (y0 + y1) / 2) - hl + t) - t;
    };
    switch (segment) {
        case A:
            return across(top);
        case G:
            return across(mid);
        case D:
            return across(bottom);
        case B:
            return down(right, top, mid);
        case C:
            return down(right, mid, bottom);
        case E:
            return down(left, mid, bottom);
        default:
            return down(left, top, mid);
    }
}

Rgba Lighter(const Rgba& c, double t) {
    return Mix(c, {1, 1, 1, c.a}, t);
}

// The label's size in pixels per em at the tile's scale: the design's size, or smaller where
// a long word would come near the button's rounded ends.
int LabelPixels(const LabelFont& font, const std::string& label, int scale) {
    const int room = (BUTTON_WIDTH - 2 * LABEL_MARGIN) * scale;
    // The size drops by one canvas pixel at a time, so at scale 2 it tries 22, 21, 20 and so on
    // down to 16, finer steps than the design's.
    int pixels = LABEL_PIXELS * scale;
    while (pixels > MIN_LABEL_PIXELS * scale && font.Width(label, pixels) > room) --pixels;
    if (font.Width(label, pixels) > room)
        throw std::runtime_error("too long for a button: " + label);
    return pixels;
}

void ButtonLook(Canvas& tile, const Theme& theme, const LabelFont& font, const std::string& label,
                int state) {
    Rgba face = state == 1   ? Lighter(theme.buttonFace, 0.2)
                : state == 2 ? Scale(theme.buttonFace, 0.8)
                             : theme.buttonFace;
    bool pressed = state == 2;
    tile.Paint([&](double x, double y) {
        double d = RoundBox(x - 36, y - 12.5, 36, 12.5, 4);
        if (d > 0) return Rgba{0, 0, 0, 0};
        if (d > -1) return theme.buttonBorder;
        // t runs from 0 just below the top border to 1 at y = 24, where the bottom border begins.
        double t = (y - 1) / 23;
        Rgba body = pressed ? Mix(Scale(face, 0.85), Scale(face, 1.05), t)
                            : Mix(Lighter(face, 0.18), Scale(face, 0.88), t);
        // A light lip along the top of a raised button, a shadow along the top of a pressed one.
        if (d > -2 && y < 12.5) body = pressed ? Scale(body, 0.8) : Lighter(body, 0.25);
        if (d > -2 && y > 12.5 && !pressed) body = Scale(body, 0.88);
        return body;
    });
    const int s = tile.Scale(), pixels = LabelPixels(font, label, s);
    // A pressed label moves right and down by one design pixel, which is s canvas pixels, and its
    // shadow moves with it.
    const int shift = pressed ? s : 0;
    const int x = (BUTTON_WIDTH * s - font.Width(label, pixels)) / 2 + shift;
    // The capitals stand in the middle of the button, the shadow one design pixel below.
    const int baseline = (BUTTON_HEIGHT * s + font.CapHeight(pixels)) / 2 + shift;
    font.Draw(tile, x, baseline + s, label, pixels, WithAlpha(theme.buttonTextShadow, 0.7));
    font.Draw(tile, x, baseline, label, pixels,
              state == 1 ? Lighter(theme.buttonText, 0.5) : theme.buttonText);
}

}  // namespace

Canvas Chrome(const Theme& theme, int scale) {
    const int w = 382, h = 430;
    Canvas c(w, h, {0, 0, 0, 0}, scale);
    c.VerticalGradient(0, 0, w, h, theme.panelTop, theme.panelBottom, h - 1.0);
    // The window's edge stands out; the board, the wells and the button bay are sunk.
    c.FillRect(0, 0, w, 1, theme.bevelLight);
    c.FillRect(0, 1, 1, h - 1, theme.bevelLight);
    c.FillRect(1, h - 1, w - 1, 1, theme.bevelDark);
    c.FillRect(w - 1, 1, 1, h - 2, theme.bevelDark);
    c.FillRect(1, 1, w - 2, 1, WithAlpha(theme.bevelLight, 0.4));
    c.FillRect(1, 2, 1, h - 3, WithAlpha(theme.bevelLight, 0.4));
    c.FillRect(2, h - 2, w - 3, 1, WithAlpha(theme.bevelDark, 0.4));
    c.FillRect(w - 2, 2, 1, h - 4, WithAlpha(theme.bevelDark, 0.4));
    Bevel(c, 11, 34, 360, 360, theme.bevelDark, theme.bevelLight);
    SunkWell(c, theme, SCORE_WELL);
    SunkWell(c, theme, NEXT_WELL);
    SunkWell(c, theme, BEST_WELL);
    // The slots need the well's fill beneath them; drawn before it they would be painted over.
    Slots(c, theme);
    // Five buttons 73 apart take 4 * 73 + 72 = 364 pixels, which leaves 9 free at either side of
    // the 382-pixel window.
    const int bayWidth = 4 * BUTTON_STEP + BUTTON_WIDTH;
    c.FillRect(BUTTON_LEFT, BUTTON_TOP, bayWidth, BUTTON_HEIGHT, WithAlpha(theme.bevelDark, 0.35));
    Bevel(c, BUTTON_LEFT, BUTTON_TOP, bayWidth, BUTTON_HEIGHT, theme.bevelDark, theme.bevelLight);
    return c;
}

Canvas Digits(const Theme& theme, const Rgba& well, int scale) {
    Canvas strip(176, 21, well, scale);
    for (int glyph = 0; glyph < 11; ++glyph) {
        strip.Paint(glyph * 16, 0, 16, 21, [&](double x, double y) {
            double lx = x - glyph * 16, best = 1e9;
            for (int s = A; s <= G; ++s) {
                double d = SegmentDistance(s, lx, y);
                // An unlit segment is painted too, in its own colour, and returning here keeps the
                // glow off it.
                if (d <= 0) return Lit(glyph, s) ? theme.segmentOn : theme.segmentOff;
                if (Lit(glyph, s)) best = std::min(best, d);
            }
            // The glow fades from 0.16 at a lit segment's edge to nothing 1.6 away; at 0.8 it is
            // 0.08. With no segment lit, best stays at 1e9 and there is none.
            if (best < 1.6) return WithAlpha(theme.segmentOn, 0.16 * (1 - best / 1.6));
            return Rgba{0, 0, 0, 0};
        });
    }
    return strip;
}

Canvas SmallBalls(const Rgba& well, int scale) {
    return ColourStrip(Canvas(19, 19, well, scale), 1, [](Canvas& tile, int colour, int) {
        DrawBall(tile, {colour, 9.5, 9.5, 8.2, 8.2});
    });
}

Canvas Button(const Theme& theme, const LabelFont& font, const std::string& label,
              const Canvas& background) {
    Canvas strip(3 * BUTTON_WIDTH, BUTTON_HEIGHT, {0, 0, 0, 0}, background.Scale());
    for (int state = 0; state < 3; ++state) {
        // Each state starts from a fresh copy, because the look is blended over the tile and a
        // reused one would still show the earlier label.
        Canvas tile = background;
        ButtonLook(tile, theme, font, label, state);
        strip.Draw(tile, state * BUTTON_WIDTH, 0);
    }
    return strip;
}

}  // namespace art
