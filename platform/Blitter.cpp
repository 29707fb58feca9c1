#include "platform/Blitter.h"

#include <algorithm>
#include <array>
#include <bit>

namespace velmo {

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr uint32_t MASKS_END = 52;  // red, green and blue masks of a V4 or V5 header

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

void ReadPalette(const DibView& dib, uint32_t headerSize, uint32_t bitCount, Source& src) {
    src.palette.fill(Rgb(0, 0, 0));
    uint64_t count = U32(dib.info + 32);
    if (count == 0) count = uint64_t(1) << bitCount;
    uint64_t room = (dib.infoSize - headerSize) / 4;
    count = std::min<uint64_t>({count, room, 256});
    const uint8_t* entry = dib.info + headerSize;
    for (uint64_t i = 0; i < count; ++i, entry += 4)
        src.palette[i] = Rgb(entry[2], entry[1], entry[0]);
}

// The row converter for this header, with its palette or masks; null when it cannot be drawn.
RowFn Prepare(const DibView& dib, Source& src) {
    uint32_t headerSize = U32(dib.info);
    uint32_t bitCount = dib.info[14] | dib.info[15] << 8;
    uint32_t compression = U32(dib.info + 16);
    if (headerSize < INFO_HEADER_SIZE || headerSize > dib.infoSize) return nullptr;
    if (compression == BI_RGB) {
        switch (bitCount) {
            case 1:
                ReadPalette(dib, headerSize, bitCount, src);
                return Row1;
            case 4:
                ReadPalette(dib, headerSize, bitCount, src);
                return Row4;
            case 8:
                ReadPalette(dib, headerSize, bitCount, src);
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
    if (compression != BI_BITFIELDS || headerSize < MASKS_END) return nullptr;
    if (bitCount != 16 && bitCount != 32) return nullptr;
    uint32_t r = U32(dib.info + 40), g = U32(dib.info + 44), b = U32(dib.info + 48);
    if (bitCount == 32 && r == 0x00FF0000 && g == 0x0000FF00 && b == 0x000000FF) return Row32;
    src.red = Channel(r), src.green = Channel(g), src.blue = Channel(b);
    return bitCount == 16 ? Row16Masked : Row32Masked;
}

}  // namespace

void BlitDib(const DibView& dib, int srcX, int srcY, int width, int height, PixelTarget target,
             int destX, int destY) {
    if (!dib.info || !dib.bits || dib.infoSize < INFO_HEADER_SIZE || !target.pixels) return;
    int64_t imageWidth = int32_t(U32(dib.info + 4));
    int64_t storedHeight = int32_t(U32(dib.info + 8));
    if (imageWidth <= 0 || storedHeight == 0 || width <= 0 || height <= 0) return;
    Source src;
    RowFn convert = Prepare(dib, src);
    if (!convert) return;

    uint32_t bitCount = dib.info[14] | dib.info[15] << 8;
    uint64_t stride = (uint64_t(imageWidth) * bitCount + 31) / 32 * 4;
    bool topDown = storedHeight < 0;
    int64_t rowsHeld =
        std::min<int64_t>(topDown ? -storedHeight : storedHeight, int64_t(dib.bitsSize / stride));

    // Columns: i runs over the rectangle's width, source x = srcX + i, target x = destX + i.
    int64_t i0 = std::max<int64_t>({0, -int64_t(srcX), -int64_t(destX)});
    int64_t i1 = std::min<int64_t>({width, imageWidth - srcX, int64_t(target.width) - destX});
    if (i0 >= i1) return;

    for (int64_t j = 0; j < height; ++j) {  // j: target row from the rectangle's top
        int64_t y = destY + j;
        int64_t fileRow = topDown ? srcY + j : srcY + (height - 1 - j);
        if (y < 0 || y >= target.height || fileRow < 0 || fileRow >= rowsHeld) continue;
        const uint8_t* row = dib.bits + uint64_t(fileRow) * stride;
        Pixel* out = target.pixels + y * target.stride + destX + i0;
        convert(row, int(srcX + i0), int(i1 - i0), out, src);
    }
}

}  // namespace velmo
