#include "platform/Blitter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "platform/ByteOrder.h"
#include "platform/DibHeader.h"

namespace velmo {

namespace {

struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t max = 0;

    explicit Channel(uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    uint32_t Scale(uint32_t value) const {
        return max == 0 ? 0 : uint32_t(((value & mask) >> shift) * 255 / max);
    }
};

// Everything one row conversion needs, prepared once per copy.
struct Source {
    std::array<Pixel, 256> palette;
    Channel red{0}, green{0}, blue{0};
};

using RowFn = void (*)(const uint8_t* row, int x, int count, Pixel* out, const Source& src);

void Row1(const uint8_t* row, int x, int count, Pixel* out, const Source& src) {
    for (int i = 0; i < count; ++i, ++x) out[i] = src.palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
}

void Row4(const uint8_t* row, int x, int count, Pixel* out, const Source& src) {
    for (int i = 0; i < count; ++i, ++x)
        out[i] = src.palette[(row[x >> 1] >> ((~x & 1) * 4)) & 0xF];
}

void Row8(const uint8_t* row, int x, int count, Pixel* out, const Source& src) {
    const uint8_t* p = row + x;
    for (int i = 0; i < count; ++i) out[i] = src.palette[p[i]];
}

void Row24(const uint8_t* row, int x, int count, Pixel* out, const Source&) {
    const uint8_t* p = row + size_t(x) * 3;
    for (int i = 0; i < count; ++i, p += 3) out[i] = Rgb(p[2], p[1], p[0]);
}

void Row32(const uint8_t* row, int x, int count, Pixel* out, const Source&) {
    const uint8_t* p = row + size_t(x) * 4;
    for (int i = 0; i < count; ++i, p += 4) out[i] = Rgb(p[2], p[1], p[0]);
}

Pixel Masked(uint32_t v, const Source& src) {
    return Rgb(uint8_t(src.red.Scale(v)), uint8_t(src.green.Scale(v)), uint8_t(src.blue.Scale(v)));
}

void Row16Masked(const uint8_t* row, int x, int count, Pixel* out, const Source& src) {
    const uint8_t* p = row + size_t(x) * 2;
    for (int i = 0; i < count; ++i, p += 2) out[i] = Masked(LoadLe16(p), src);
}

void Row32Masked(const uint8_t* row, int x, int count, Pixel* out, const Source& src) {
    const uint8_t* p = row + size_t(x) * 4;
    for (int i = 0; i < count; ++i, p += 4) out[i] = Masked(LoadLe32(p), src);
}

void ReadPalette(const DibView& dib, const DibHeader& header, Source& src) {
    src.palette.fill(Rgb(0, 0, 0));
    uint64_t start = header.TableOffset();
    uint64_t room = dib.infoSize > start ? (dib.infoSize - start) / 4 : 0;
    uint64_t count = std::min<uint64_t>({header.ColorCount(), room, 256});
    const uint8_t* entry = dib.info + start;
    for (uint64_t i = 0; i < count; ++i, entry += 4)
        src.palette[i] = Rgb(entry[2], entry[1], entry[0]);
}

bool RunLength(const DibHeader& header) {
    return header.compression == BI_RLE8 || header.compression == BI_RLE4;
}

// The row converter for an uncompressed or bit-field bitmap CanDraw accepts, with its palette
// or masks.
RowFn Prepare(const DibView& dib, const DibHeader& header, Source& src) {
    if (header.compression == BI_RGB) {
        switch (header.bitCount) {
            case 1:
                ReadPalette(dib, header, src);
                return Row1;
            case 4:
                ReadPalette(dib, header, src);
                return Row4;
            case 8:
                ReadPalette(dib, header, src);
                return Row8;
            case 16:
                src.red = Channel(0x7C00), src.green = Channel(0x03E0), src.blue = Channel(0x001F);
                return Row16Masked;
            case 24:
                return Row24;
            default:
                return Row32;
        }
    }
    uint32_t r = header.redMask, g = header.greenMask, b = header.blueMask;
    if (header.bitCount == 32 && r == 0x00FF0000 && g == 0x0000FF00 && b == 0x000000FF)
        return Row32;
    src.red = Channel(r), src.green = Channel(g), src.blue = Channel(b);
    return header.bitCount == 16 ? Row16Masked : Row32Masked;
}

// The part of a run-length picture that is kept: columns x0 to x1 and file rows y0 to y1,
// the ends excluded, stored row by row from (x0, y0).
struct RunWindow {
    int64_t x0, y0, x1, y1;
};

// Plays the runs of an RLE8 or RLE4 bitmap into `out`, which holds colour 0 wherever the runs
// do not paint. Pixels beyond a row's end are dropped; the runs stop at the end of the bitmap,
// past the window's last row or where the bytes end. The cost is that of the runs and of the
// window, whatever size the bitmap claims.
void PlayRuns(const uint8_t* bits, size_t size, bool fourBits, const Source& src, RunWindow w,
              Pixel* out) {
    int64_t stride = w.x1 - w.x0;
    int64_t x = 0, y = 0;
    // The n-th pixel of a run: RLE4 alternates the high and the low nibble of its bytes.
    auto index = [&](const uint8_t* p, int64_t n) {
        return fourBits ? (p[n / 2] >> ((~n & 1) * 4)) & 0xF : p[n];
    };
    // Pixels x to x + count - 1 of the current row, the n-th of colour entry indexOf(n).
    auto paint = [&](int64_t count, auto indexOf) {
        if (y < w.y0) return;
        Pixel* row = out + (y - w.y0) * stride - w.x0;
        for (int64_t px = std::max(x, w.x0), end = std::min(x + count, w.x1); px < end; ++px)
            row[px] = src.palette[indexOf(px - x)];
    };
    size_t at = 0;
    while (at + 2 <= size && y < w.y1) {
        uint8_t count = bits[at], code = bits[at + 1];
        at += 2;
        if (count > 0) {  // `count` pixels from the byte `code`
            paint(count, [&](int64_t n) { return index(&code, fourBits ? n & 1 : 0); });
            x += count;
        } else if (code == 0) {  // end of line
            x = 0, ++y;
        } else if (code == 1) {  // end of bitmap
            return;
        } else if (code == 2) {  // delta: right and up
            if (at + 2 > size) return;
            x += bits[at], y += bits[at + 1];
            at += 2;
        } else {  // `code` pixels as they stand, padded to a whole 16-bit word
            size_t bytes = fourBits ? (code + 1u) / 2 : code;
            size_t held = std::min(bytes, size - at);
            int64_t pixels = std::min<int64_t>(code, fourBits ? int64_t(held) * 2 : int64_t(held));
            const uint8_t* p = bits + at;
            paint(pixels, [&](int64_t n) { return index(p, n); });
            x += code;
            at += std::min(size - at, (bytes + 1) / 2 * 2);
        }
    }
}

// The rows and columns of the rectangle that land inside the bitmap's held rows and inside
// the target: copy(fileRow, sourceX, count, out) for each target row.
template <class CopyRow>
void ForEachClippedRow(int64_t imageWidth, int64_t rowsHeld, bool topDown, int srcX, int srcY,
                       int width, int height, PixelTarget target, int destX, int destY,
                       CopyRow copy) {
    // Columns: i runs over the rectangle's width, source x = srcX + i, target x = destX + i.
    int64_t i0 = std::max<int64_t>({0, -int64_t(srcX), -int64_t(destX)});
    int64_t i1 = std::min<int64_t>({width, imageWidth - srcX, int64_t(target.width) - destX});
    if (i0 >= i1) return;

    for (int64_t j = 0; j < height; ++j) {  // j: target row from the rectangle's top
        int64_t y = destY + j;
        int64_t fileRow = topDown ? srcY + j : srcY + (height - 1 - j);
        if (y < 0 || y >= target.height || fileRow < 0 || fileRow >= rowsHeld) continue;
        Pixel* out = target.pixels + y * target.stride + destX + i0;
        copy(fileRow, int(srcX + i0), int(i1 - i0), out);
    }
}

struct Geometry {
    int64_t imageWidth = 0;
    uint64_t stride = 0;
    bool topDown = false;
    int64_t rowsHeld = 0;
};

std::optional<DibHeader> DrawableHeader(const DibView& dib) {
    if (!dib.info || !dib.bits) return std::nullopt;
    std::optional<DibHeader> header = ParseDibHeader(dib.info, dib.infoSize);
    if (!header || !CanDraw(*header)) return std::nullopt;
    return header;
}

// The row layout and converter of an uncompressed or bit-field bitmap.
RowFn Inspect(const DibView& dib, const DibHeader& header, Source& src, Geometry& g) {
    RowFn convert = Prepare(dib, header, src);
    g.imageWidth = header.width;
    g.stride = header.Stride();
    g.topDown = header.TopDown();
    g.rowsHeld = std::min<int64_t>(int64_t(header.Rows()), int64_t(dib.bitsSize / g.stride));
    return convert;
}

// The window of a run-length bitmap as a picture of its own.
DecodedDib DecodeRunLength(const DibView& dib, const DibHeader& header, RunWindow w) {
    Source src;
    ReadPalette(dib, header, src);
    DecodedDib decoded;
    decoded.width = w.x1 - w.x0;
    decoded.rows = w.y1 - w.y0;
    decoded.pixels.assign(size_t(decoded.width * decoded.rows), src.palette[0]);
    PlayRuns(dib.bits, dib.bitsSize, header.compression == BI_RLE4, src, w, decoded.pixels.data());
    return decoded;
}

// Where the rectangle starts inside its block when it lies inside one block of the decoded rows
// and inside the target, as every tile of a skin does (then no row needs clipping); else -1.
int64_t OffsetInOneBlock(const DecodedView& d, int srcX, int srcY, int width, int height,
                         const PixelTarget& target, int destX, int destY) {
    if (srcX < 0 || srcY < 0 || destX < 0 || destY < 0 || int64_t(srcX) + width > d.width ||
        int64_t(srcY) + height > d.rows || int64_t(destX) + width > target.width ||
        int64_t(destY) + height > target.height)
        return -1;
    // Inside the picture the remainder fits an int, whose division is the quicker.
    int64_t offset = d.blockWidth == d.width ? srcX : srcX % int(d.blockWidth);
    return offset + width <= d.blockWidth ? offset : -1;
}

// Rows of a width known when compiled copy as a few wide moves instead of a call to memcpy.
template <int WIDTH>
void CopyRowsOf(const Pixel* from, int64_t fromStep, Pixel* to, int64_t toStep, int rows) {
    for (int j = 0; j < rows; ++j, from += fromStep, to += toStep)
        std::memcpy(to, from, WIDTH * sizeof(Pixel));
}

void CopyRows(const Pixel* from, int64_t fromStep, Pixel* to, int64_t toStep, int width, int rows) {
    switch (width) {
        case 40:  // a cell: the board, the balls, the crosses
            return CopyRowsOf<40>(from, fromStep, to, toStep, rows);
        case 72:  // a button
            return CopyRowsOf<72>(from, fromStep, to, toStep, rows);
        default:
            for (int j = 0; j < rows; ++j, from += fromStep, to += toStep)
                std::memcpy(to, from, size_t(width) * sizeof(Pixel));
    }
}

void CopyWholeRectangle(const DecodedView& d, int64_t offset, int srcX, int srcY, int width,
                        int height, const PixelTarget& target, int destX, int destY) {
    // The target's top row comes from the rectangle's last file row in a bottom-up bitmap.
    int64_t firstRow = d.topDown ? srcY : int64_t(srcY) + height - 1;
    const Pixel* from = d.pixels + (srcX - offset) * d.rows + firstRow * d.blockWidth + offset;
    Pixel* to = target.pixels + int64_t(destY) * target.stride + destX;
    CopyRows(from, d.topDown ? d.blockWidth : -d.blockWidth, to, target.stride, width, height);
}

}  // namespace

bool CanDraw(const DibHeader& h) {
    if (h.width <= 0 || h.height == 0) return false;
    switch (h.compression) {
        case BI_RGB:
            return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 ||
                   h.bitCount == 24 || h.bitCount == 32;
        case BI_RLE8:
        case BI_RLE4:
            return h.bitCount == (h.compression == BI_RLE8 ? 8 : 4) && !h.TopDown() &&
                   uint64_t(h.width) * h.Rows() <= RLE_MAX_PIXELS;
        case BI_BITFIELDS:
            return (h.bitCount == 16 || h.bitCount == 32) &&
                   (h.MasksFollow() || h.size >= DIB_MASKS_END);
        default:
            return false;
    }
}

void BlitDib(const DibView& dib, int srcX, int srcY, int width, int height, PixelTarget target,
             int destX, int destY) {
    if (!target.pixels || width <= 0 || height <= 0) return;
    std::optional<DibHeader> header = DrawableHeader(dib);
    if (!header) return;
    // Runs hold no rows to index: the rectangle's part of the picture is played out first.
    if (RunLength(*header)) {
        int64_t columns = header->width, rows = int64_t(header->Rows());
        RunWindow w{std::clamp<int64_t>(srcX, 0, columns), std::clamp<int64_t>(srcY, 0, rows),
                    std::clamp<int64_t>(int64_t(srcX) + width, 0, columns),
                    std::clamp<int64_t>(int64_t(srcY) + height, 0, rows)};
        if (w.x0 >= w.x1 || w.y0 >= w.y1) return;
        return BlitDecoded(DecodeRunLength(dib, *header, w), int(srcX - w.x0), int(srcY - w.y0),
                           width, height, target, destX, destY);
    }
    Source src;
    Geometry g;
    RowFn convert = Inspect(dib, *header, src, g);
    ForEachClippedRow(g.imageWidth, g.rowsHeld, g.topDown, srcX, srcY, width, height, target, destX,
                      destY, [&](int64_t fileRow, int x, int count, Pixel* out) {
                          convert(dib.bits + uint64_t(fileRow) * g.stride, x, count, out, src);
                      });
}

DecodedDib DecodeDib(const DibView& dib) {
    std::optional<DibHeader> header = DrawableHeader(dib);
    if (!header) return {};
    if (RunLength(*header))
        return DecodeRunLength(dib, *header, {0, 0, header->width, int64_t(header->Rows())});
    DecodedDib decoded;
    int64_t rows =
        std::min<int64_t>(int64_t(header->Rows()), int64_t(dib.bitsSize / header->Stride()));
    if (rows <= 0) return decoded;
    decoded.pixels.resize(size_t(header->width * rows));
    decoded.rows = ConvertRows(dib, 0, header->width, decoded.pixels.data(), header->width);
    decoded.width = header->width;
    decoded.topDown = header->TopDown();
    return decoded;
}

int64_t ConvertRows(const DibView& dib, int x, int count, Pixel* out, int64_t outStride) {
    std::optional<DibHeader> header = DrawableHeader(dib);
    if (!header || RunLength(*header)) return 0;
    Source src;
    Geometry g;
    RowFn convert = Inspect(dib, *header, src, g);
    for (int64_t row = 0; row < g.rowsHeld; ++row)
        convert(dib.bits + uint64_t(row) * g.stride, x, count, out + row * outStride, src);
    return std::max<int64_t>(g.rowsHeld, 0);
}

void BlitDecoded(const DecodedView& decoded, int srcX, int srcY, int width, int height,
                 const PixelTarget& target, int destX, int destY) {
    if (!target.pixels || decoded.rows <= 0 || width <= 0 || height <= 0) return;
    int64_t offset = OffsetInOneBlock(decoded, srcX, srcY, width, height, target, destX, destY);
    if (offset >= 0)
        return CopyWholeRectangle(decoded, offset, srcX, srcY, width, height, target, destX, destY);
    ForEachClippedRow(
        decoded.width, decoded.rows, decoded.topDown, srcX, srcY, width, height, target, destX,
        destY, [&](int64_t fileRow, int x, int count, Pixel* out) {
            // Piece by piece where the row crosses from block to block.
            while (count > 0) {
                int n = int(std::min<int64_t>(count, decoded.blockWidth - x % decoded.blockWidth));
                out = std::copy_n(decoded.At(x, fileRow), n, out);
                x += n, count -= n;
            }
        });
}

}  // namespace velmo
