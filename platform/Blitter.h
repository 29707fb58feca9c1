// The 1:1 copy of a rectangle of a device-independent bitmap into the 32-bit back buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/DibHeader.h"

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

// Run-length bitmaps decode to at most this many pixels, as their size owes nothing to the
// bytes they hold: far beyond any picture of the game.
inline constexpr uint64_t RLE_MAX_PIXELS = uint64_t(1) << 24;

// True for what the drawing shows: uncompressed 1, 4, 8, 16 (5-5-5), 24 and 32 bits; 16 or
// 32-bit bit fields, their masks behind a 40-byte header or inside a V4 or V5 header; bottom-up
// RLE8 and RLE4 of up to RLE_MAX_PIXELS. Always a positive width and a height other than 0.
bool CanDraw(const DibHeader& header);

// Copies the source rectangle (srcX, srcY, width, height) to (destX, destY) unscaled. Source y
// counts from the bottom edge of a bottom-up bitmap and from the top edge of a top-down one, so
// a rectangle always lands the right way up. A bitmap CanDraw refuses draws nothing. Only what
// lies inside the bitmap, inside the pixel bytes it really holds and inside the target is
// drawn; run-length pixels that the runs skip or never reach take colour-table entry 0.
void BlitDib(const DibView& dib, int srcX, int srcY, int width, int height, PixelTarget target,
             int destX, int destY);

// A bitmap's pixels converted once to the back buffer's format, its rows in file order (row 0
// is the bottom one of a bottom-up bitmap), so that drawing from it is a copy of rows.
struct DecodedDib {
    std::vector<Pixel> pixels;  // width x rows
    int64_t width = 0;
    int64_t rows = 0;  // 0 for a bitmap that BlitDib draws nothing of
    bool topDown = false;
};

DecodedDib DecodeDib(const DibView& dib);

// Converts columns x to x + count - 1 of the whole rows that `dib.bits` holds, taken as
// consecutive rows of the bitmap, into `out`, one row every `outStride` pixels; returns how many
// rows. The columns must lie inside the bitmap. Run-length bitmaps have no rows to convert one
// by one: they convert nothing here, only through DecodeDib.
int64_t ConvertRows(const DibView& dib, int x, int count, Pixel* out, int64_t outStride);

// Converted pixels wherever they are kept, in blocks of `blockWidth` columns (the last one
// padded to that width): all rows of a block lie together, so that a tile of that width is one
// piece of memory. A block as wide as the picture is the plain row order of DecodedDib.
struct DecodedView {
    const Pixel* pixels = nullptr;
    int64_t width = 0;
    int64_t rows = 0;
    bool topDown = false;
    int64_t blockWidth = 0;

    const Pixel* At(int64_t x, int64_t fileRow) const {
        return pixels + x / blockWidth * blockWidth * rows + fileRow * blockWidth + x % blockWidth;
    }
};

// Draws what BlitDib would draw from the bitmap that `decoded` came from, pixel for pixel.
void BlitDecoded(const DecodedView& decoded, int srcX, int srcY, int width, int height,
                 const PixelTarget& target, int destX, int destY);
inline void BlitDecoded(const DecodedDib& decoded, int srcX, int srcY, int width, int height,
                        PixelTarget target, int destX, int destY) {
    BlitDecoded({decoded.pixels.data(), decoded.width, decoded.rows, decoded.topDown,
                 std::max<int64_t>(decoded.width, 1)},
                srcX, srcY, width, height, target, destX, destY);
}

}  // namespace velmo
