// An RGBA picture in floating point, top row first, that the art is painted into before it is
// written out as BMP or PNG. Drawing is in design units; a canvas of scale s holds s x s pixels
// per unit, so the same design painted at scale 2 or 3 is evaluated on every pixel of the
// larger picture.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB.
Rgba Hex(uint32_t rgb, double alpha = 1);
Rgba Mix(const Rgba& from, const Rgba& to, double t);
Rgba Scale(const Rgba& c, double factor);
Rgba WithAlpha(const Rgba& c, double alpha);

// The colour of a continuous point in design units (unit square (x, y) covers [x, x+1) by
// [y, y+1)); alpha 0 = nothing.
using Shader = std::function<Rgba(double x, double y)>;

class Canvas {
  public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0}, int scale = 1);

    // In design units.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }
    // In pixels.
    int PixelWidth() const { return width_ * scale_; }
    int PixelHeight() const { return height_ * scale_; }
    const Rgba& At(int px, int py) const { return pixels_[py * PixelWidth() + px]; }
    Rgba& At(int px, int py) { return pixels_[py * PixelWidth() + px]; }
    // The top-left pixel of the unit square (x, y).
    const Rgba& AtUnit(int x, int y) const { return At(x * scale_, y * scale_); }

    // Composites `c` over the unit squares of the rectangle; squares outside are ignored.
    void FillRect(int x, int y, int w, int h, const Rgba& c);
    // Composites over the rectangle, row by row of pixels, the colour Mix(from, to, t) where t
    // is the pixel row's centre in units below the rectangle's top, divided by `span`.
    void VerticalGradient(int x, int y, int w, int h, const Rgba& from, const Rgba& to,
                          double span);
    // Paints the shader over the rectangle, averaging samples x samples points per pixel so
    // that edges come out smooth.
    void Paint(int x, int y, int w, int h, const Shader& shader, int samples = 5);
    void Paint(const Shader& shader, int samples = 5) {
        Paint(0, 0, width_, height_, shader, samples);
    }
    // Composites `source`, of the same scale, with its top-left corner at unit (x, y).
    void Draw(const Canvas& source, int x, int y);
    Canvas Crop(int x, int y, int w, int h) const;
    // Composites `c` over one pixel; pixels outside are ignored.
    void Blend(int px, int py, const Rgba& c);

  private:
    int width_;
    int height_;
    int scale_;
    std::vector<Rgba> pixels_;
};

}  // namespace art
