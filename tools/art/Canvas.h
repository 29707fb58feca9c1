// An RGBA picture in floating point, top row first, that the art is painted into before it is
// written out as BMP or PNG.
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

// The colour of a continuous point (pixel (x, y) covers [x, x+1) by [y, y+1)); alpha 0 = nothing.
using Shader = std::function<Rgba(double x, double y)>;

class Canvas {
  public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Rgba& At(int x, int y) const { return pixels_[y * width_ + x]; }
    Rgba& At(int x, int y) { return pixels_[y * width_ + x]; }

    // Composites `c` over pixel (x, y); points outside are ignored.
    void Blend(int x, int y, const Rgba& c);
    void FillRect(int x, int y, int w, int h, const Rgba& c);
    // Paints the shader over the rectangle, averaging samples x samples points per pixel so
    // that edges come out smooth.
    void Paint(int x, int y, int w, int h, const Shader& shader, int samples = 5);
    void Paint(const Shader& shader, int samples = 5) {
        Paint(0, 0, width_, height_, shader, samples);
    }
    // Composites `source` with its top-left corner at (x, y).
    void Draw(const Canvas& source, int x, int y);
    Canvas Crop(int x, int y, int w, int h) const;

  private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace art
