/*
 * Decodes a bitmap's info header from little-endian bytes and derives its row length and colour
 * count. Each group of loads comes after a length check that covers it; width, height and bit
 * count are passed on unjudged.
 */
#include "platform/DibHeader.h"

#include "platform/ByteOrder.h"

namespace velmo {

namespace {}  // namespace

uint32_t DibHeader::ColorCount() const {
    if (colorsUsed != 0) return colorsUsed;
    return bitCount <= 8 ? 1u << bitCount : 0;
}

uint64_t DibHeader::Stride() const {
    // Widened before negating, as -2^31 has no positive 32-bit counterpart.
    uint64_t columns = uint64_t(width < 0 ? -int64_t(width) : width);
    // Five 24-bit pixels are 120 bits: (120 + 31) / 32 = 4 words, 16 bytes.
    return (columns * bitCount + 31) / 32 * 4;
}

bool HasBmpFileHeader(const uint8_t* data, size_t size) {
    return size >= BMP_FILE_HEADER_SIZE && data[0] == 'B' && data[1] == 'M';
}

std::optional<DibHeader> ParseDibHeader(const uint8_t* info, size_t size) {
    if (size < DIB_HEADER_MIN_SIZE) return std::nullopt;
    DibHeader h;
    h.size = LoadLe32(info);
    if (h.size < DIB_HEADER_MIN_SIZE || h.size > size) return std::nullopt;
    h.width = int32_t(LoadLe32(info + 4));
    h.height = int32_t(LoadLe32(info + 8));
    h.bitCount = LoadLe16(info + 14);
    h.compression = LoadLe32(info + 16);
    h.colorsUsed = LoadLe32(info + DIB_COLORS_USED_OFFSET);
    if (h.MasksFollow() && size < DIB_MASKS_END) return std::nullopt;
    if (h.size >= DIB_MASKS_END || h.MasksFollow()) {
        h.redMask = LoadLe32(info + 40);
        h.greenMask = LoadLe32(info + 44);
        h.blueMask = LoadLe32(info + 48);
    }
    return h;
}

}  // namespace velmo
