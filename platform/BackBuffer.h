// An off-screen 32-bit picture that keeps its content between drawings.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Color.h"

namespace velmo {

class CBackBuffer {
  public:
    CBackBuffer(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width) * height, Rgb(0, 0, 0)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return width_; }  // in pixels
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    Pixel At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

  private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace velmo
