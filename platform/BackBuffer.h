// An off-screen 32-bit picture that keeps its content between drawings, and the larger copy of
// it that a window bigger than the picture shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Color.h"

namespace velmo {

class CBackBuffer {
  public:
    // Column `alignedColumn` (the board's left edge) starts every row on a 32-byte boundary, the
    // rows padded to whole 32 bytes: the cells' rows then copy with aligned stores, which the
    // processor writes markedly faster, above all into memory not yet in its nearest cache.
    CBackBuffer(int width, int height, int alignedColumn = 0)
        : width_(width),
          height_(height),
          alignedColumn_(alignedColumn),
          stride_((width + ALIGN_PIXELS - 1) / ALIGN_PIXELS * ALIGN_PIXELS),
          pixels_(size_t(stride_) * height + ALIGN_PIXELS, Rgb(0, 0, 0)) {
        auto column = reinterpret_cast<uintptr_t>(pixels_.data() + alignedColumn);
        origin_ = (ALIGN_BYTES - column % ALIGN_BYTES) % ALIGN_BYTES / sizeof(Pixel);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }  // in pixels
    Pixel* Data() { return pixels_.data() + origin_; }
    const Pixel* Data() const { return pixels_.data() + origin_; }
    Pixel At(int x, int y) const { return Data()[size_t(y) * stride_ + x]; }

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
        if (factor > 1)
            larger_ = std::make_unique<CBackBuffer>(factor * width, factor * height,
                                                    factor * alignedColumn_);
    }
    int LargerFactor() const { return largerFactor_; }
    CBackBuffer* LargerCopy() { return larger_.get(); }
    const CBackBuffer* LargerCopy() const { return larger_.get(); }

  private:
    static constexpr size_t ALIGN_BYTES = 32;
    static constexpr int ALIGN_PIXELS = int(ALIGN_BYTES / sizeof(Pixel));

    int width_;
    int height_;
    int alignedColumn_;
    int stride_;
    std::vector<Pixel> pixels_;
    size_t origin_ = 0;  // where pixel (0, 0) lies in pixels_
    int largerFactor_ = 1;
    std::unique_ptr<CBackBuffer> larger_;
};

}  // namespace velmo
