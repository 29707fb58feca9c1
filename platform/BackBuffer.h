// An off-screen 32-bit picture that keeps its content between drawings, and the larger copy of
// it that a window bigger than the picture shows.
#pragma once

#include <cstddef>
#include <memory>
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

    // The larger copy: `factor` times the picture's top-left `width` by `height`, drawn by
    // every drawing step beside the picture itself so that the two never disagree. A new copy
    // is black until the picture is composed again; factor 1 (or a fresh factor) drops the old.
    void SetLargerCopy(int factor, int width, int height) {
        bool same = larger_
                        ? larger_->Width() == factor * width && larger_->Height() == factor * height
                        : factor == 1;
        if (factor == largerFactor_ && same) return;
        larger_.reset();
        largerFactor_ = factor;
        if (factor > 1) larger_ = std::make_unique<CBackBuffer>(factor * width, factor * height);
    }
    int LargerFactor() const { return largerFactor_; }
    CBackBuffer* LargerCopy() { return larger_.get(); }
    const CBackBuffer* LargerCopy() const { return larger_.get(); }

  private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    int largerFactor_ = 1;
    std::unique_ptr<CBackBuffer> larger_;
};

}  // namespace velmo
