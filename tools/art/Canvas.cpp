/*
 * Paints by compositing: filling, gradients, shaders and drawing another canvas all end in Blend,
 * which clips to the picture and mixes one pixel. Callers give design units and the loops multiply
 * them by the scale to reach pixels. Colours are stored unpremultiplied, so Blend and Paint weight
 * channels by alpha and divide it out again.
 */
#include "Canvas.h"

#include <algorithm>

namespace art {

Rgba Hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Rgba Mix(const Rgba& from, const Rgba& to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba Scale(const Rgba& c, double factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Rgba WithAlpha(const Rgba& c, double alpha) {
    return {c.r, c.g, c.b, alpha};
}

Canvas::Canvas(int width, int height, Rgba fill, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      pixels_(static_cast<size_t>(width) * scale * height * scale, fill) {}

void Canvas::Blend(int px, int py, const Rgba& c) {
    if (px < 0 || py < 0 || px >= PixelWidth() || py >= PixelHeight() || c.a <= 0) return;
    Rgba& d = At(px, py);
    double a = std::clamp(c.a, 0.0, 1.0);
    // White at alpha 0.5 over black at alpha 0.5 gives outA 0.75 and channels of 0.5 / 0.75, about
    // 0.67.
    double outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    auto channel = [&](double s, double t) { return (s * a + t * d.a * (1 - a)) / outA; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), outA};
}

void Canvas::FillRect(int x, int y, int w, int h, const Rgba& c) {
    for (int j = y * scale_; j < (y + h) * scale_; ++j)
        for (int i = x * scale_; i < (x + w) * scale_; ++i) Blend(i, j, c);
}

void Canvas::VerticalGradient(int x, int y, int w, int h, const Rgba& from, const Rgba& to,
                              double span) {
    for (int j = y * scale_; j < (y + h) * scale_; ++j) {
        // At scale 1 the centre offsets cancel exactly: row j takes t = (j - y) / span.
        double row = (j + 0.5) / scale_ - 0.5 - y;
        // At scale 2 the first pixel row's centre lies at -0.25 and the last at h - 0.75; the
        // clamp holds them to 0 and h - 1, so t stays within the range of scale 1.
        Rgba c = Mix(from, to, std::clamp(row, 0.0, h - 1.0) / span);
        for (int i = x * scale_; i < (x + w) * scale_; ++i) Blend(i, j, c);
    }
}

void Canvas::Paint(int x, int y, int w, int h, const Shader& shader, int samples) {
    double n = static_cast<double>(samples) * samples;
    double step = 1.0 / (samples * scale_);
    for (int j = y * scale_; j < (y + h) * scale_; ++j) {
        for (int i = x * scale_; i < (x + w) * scale_; ++i) {
            // Premultiplied sums, so that transparent samples do not darken the edge.
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of a grid within the pixel: with 5 samples at
                    // scale 1, at 0.1, 0.3, 0.5, 0.7 and 0.9.
                    Rgba c = scale_ == 1
                                 ? shader(i + (sx + 0.5) / samples, j + (sy + 0.5) / samples)
                                 : shader(i / double(scale_) + (sx + 0.5) * step,
                                          j / double(scale_) + (sy + 0.5) * step);
                    double a = std::clamp(c.a, 0.0, 1.0);
                    sum.r += c.r * a;
                    sum.g += c.g * a;
                    sum.b += c.b * a;
                    sum.a += a;
                }
            }
            // Nothing was hit, and the division below would be by zero.
            if (sum.a <= 0) continue;
            // Colour is divided by the alpha sum but alpha by the sample count: 10 opaque samples
            // out of 25 give the full colour at alpha 0.4.
            Blend(i, j, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n});
        }
    }
}

void Canvas::Draw(const Canvas& source, int x, int y) {
    // Copies pixel for pixel without resampling, which is why both scales must match.
    for (int j = 0; j < source.PixelHeight(); ++j)
        for (int i = 0; i < source.PixelWidth(); ++i)
            Blend(x * scale_ + i, y * scale_ + j, source.At(i, j));
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h, {0, 0, 0, 0}, scale_);
    for (int j = 0; j < out.PixelHeight(); ++j)
        for (int i = 0; i < out.PixelWidth(); ++i)
            out.At(i, j) = At(x * scale_ + i, y * scale_ + j);
    return out;
}

}  // namespace art
