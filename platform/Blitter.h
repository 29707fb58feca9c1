// The 1:1 copy of a rectangle of a device-independent bitmap into the 32-bit back buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Color.h"

namespace velmo {

// A bitmap as a BMP file stores it after its 14-byte file header: `info` is the info header
// followed by its colour table (`infoSize` bytes), `bits` the pixel rows (`bitsSize` bytes).
struct DibView {
    const uint8_t* info = nullptr;
    size_t infoSize = 0;
    const uint8_t* bits = nullptr;
    size_t bitsSize = 0;
};

struct PixelTarget {
    Pixel* pixels;
    int width, height, stride;  // stride in pixels
};

// Copies the source rectangle (srcX, srcY, width, height) to (destX, destY) unscaled. Source y
// counts from the bottom edge of a bottom-up bitmap and from the top edge of a top-down one, so
// a rectangle always lands the right way up. Draws uncompressed 1, 4, 8, 16 (5-5-5), 24 and 32
// bits, and 16 or 32-bit bit fields whose masks lie in a V4 or V5 header; anything else draws
// nothing. Only what lies inside the bitmap, inside the pixel bytes it really holds and inside
// the target is drawn.
void BlitDib(const DibView& dib, int srcX, int srcY, int width, int height, PixelTarget target,
             int destX, int destY);

}  // namespace velmo
