#include "platform/Blitter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "platform/DibHeader.h"

namespace velmo {

namespace {

uint32_t U32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}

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
    for (int i = 0; i < count; ++i, p += 2) out[i] = Masked(p[0] | p[1] << 8, src);
}

void Row32Masked(const uint8_t* row, int x, int count, Pixel* out, const Source& src) {
    const uint8_t* p = row + size_t(x) * 4;
    for (int i = 0; i < count; ++i, p += 4) out[i] = Masked(U32(p), src);
}

void ReadPalette(const DibView& dib, const DibHeader& header, Source& src) {
    src.palette.fill(Rgb(0, 0, 0));
    uint64_t room = (dib.infoSize - header.size) / 4;
    uint64_t count = std::min<uint64_t>({header.ColorCount(), room, 256});
    const uint8_t* entry = dib.info + header.size;
    for (uint64_t i = 0; i < count; ++i, entry += 4)
        src.palette[i] = Rgb(entry[2], entry[1], entry[0]);
}

// The row converter for this header, with its palette or masks; null when it cannot be drawn.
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
            case 32:
                return Row32;
            default:
                return nullptr;
        }
    }
    // Masks behind a plain 40-byte header would stand where the pixels are taken to start.
    if (header.compression != BI_BITFIELDS || header.size < DIB_MASKS_END) return nullptr;
    if (header.bitCount != 16 && header.bitCount != 32) return nullptr;
    uint32_t r = header.redMask, g = header.greenMask, b = header.blueMask;
    if (header.bitCount == 32 && r == 0x00FF0000 && g == 0x0000FF00 && b == 0x000000FF)
        return Row32;
    src.red = Channel(r), src.green = Channel(g), src.blue = Channel(b);
    return header.bitCount == 16 ? Row16Masked : Row32Masked;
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

// The bitmap's row layout and its converter; null when it cannot be drawn.
RowFn Inspect(const DibView& dib, Source& src, Geometry& g) {
    if (!dib.info || !dib.bits) return nullptr;
    std::optional<DibHeader> header = ParseDibHeader(dib.info, dib.infoSize);
    if (!header || header->width <= 0 || header->height == 0) return nullptr;
    RowFn convert = Prepare(dib, *header, src);
    if (!convert) return nullptr;
    g.imageWidth = header->width;
    g.stride = header->Stride();
    g.topDown = header->TopDown();
    g.rowsHeld = std::min<int64_t>(int64_t(header->Rows()), int64_t(dib.bitsSize / g.stride));
    return convert;
}

}  // namespace

void BlitDib(const DibView& dib, int srcX, int srcY, int width, int height, PixelTarget target,
             int destX, int destY) {
    if (!target.pixels || width <= 0 || height <= 0) return;
    Source src;
    Geometry g;
    RowFn convert = Inspect(dib, src, g);
    if (!convert) return;
    ForEachClippedRow(g.imageWidth, g.rowsHeld, g.topDown, srcX, srcY, width, height, target, destX,
                      destY, [&](int64_t fileRow, int x, int count, Pixel* out) {
                          convert(dib.bits + uint64_t(fileRow) * g.stride, x, count, out, src);
                      });
}

DecodedDib DecodeDib(const DibView& dib) {
    DecodedDib decoded;
    Source src;
    Geometry g;
    RowFn convert = Inspect(dib, src, g);
    if (!convert || g.rowsHeld <= 0) return decoded;
    decoded.pixels.resize(size_t(g.imageWidth * g.rowsHeld));
    for (int64_t row = 0; row < g.rowsHeld; ++row)
        convert(dib.bits + uint64_t(row) * g.stride, 0, int(g.imageWidth),
                decoded.pixels.data() + row * g.imageWidth, src);
    decoded.width = g.imageWidth;
    decoded.rows = g.rowsHeld;
    decoded.topDown = g.topDown;
    return decoded;
}

void BlitDecoded(const DecodedDib& decoded, int srcX, int srcY, int width, int height,
                 PixelTarget target, int destX, int destY) {
    if (!target.pixels || decoded.rows <= 0 || width <= 0 || height <= 0) return;
    ForEachClippedRow(decoded.width, decoded.rows, decoded.topDown, srcX, srcY, width, height,
                      target, destX, destY, [&](int64_t fileRow, int x, int count, Pixel* out) {
                          std::copy_n(decoded.pixels.data() + fileRow * decoded.width + x, count,
                                      out);
                      });
}

}  // namespace velmo
