// The BMP headers as the game reads them: the file header's mark, and the info header's fields
// with the bounds every reader of it relies on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmo {

inline constexpr size_t BMP_FILE_HEADER_SIZE = 14;
inline constexpr uint32_t DIB_HEADER_MIN_SIZE = 40;
inline constexpr uint32_t DIB_MASKS_END = 52;  // red, green and blue masks of a V4 or V5 header
inline constexpr size_t DIB_COLORS_USED_OFFSET = 32;
inline constexpr uint32_t BI_RGB = 0;
inline constexpr uint32_t BI_RLE8 = 1;
inline constexpr uint32_t BI_RLE4 = 2;
inline constexpr uint32_t BI_BITFIELDS = 3;

// The info header that opens a bitmap's block after the file header.
struct DibHeader {
    uint32_t size = 0;  // of the header itself; the colour table follows it
    int32_t width = 0;
    int32_t height = 0;  // negative for a top-down bitmap
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    // From a header of at least DIB_MASKS_END bytes, or from the 12 bytes that follow a
    // 40-byte header with bit fields; zero otherwise.
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;

    // colorsUsed when set, else 2^bitCount up to 8 bits, else 0.
    uint32_t ColorCount() const;
    // Bytes per pixel row, rounded up to whole 32-bit words.
    uint64_t Stride() const;
    uint64_t Rows() const { return uint64_t(height < 0 ? -int64_t(height) : height); }
    bool TopDown() const { return height < 0; }
    // Where the colour table starts: behind the header, and behind the masks that follow a
    // 40-byte header with bit fields.
    uint64_t TableOffset() const { return MasksFollow() ? DIB_MASKS_END : size; }
    bool MasksFollow() const { return size == DIB_HEADER_MIN_SIZE && compression == BI_BITFIELDS; }
};

// True when the bytes hold a whole file header and begin with "BM".
bool HasBmpFileHeader(const uint8_t* data, size_t size);

// The header at the start of these bytes, or nothing when they are shorter than
// DIB_HEADER_MIN_SIZE, the header's own size lies below that or beyond the bytes, or the masks
// that follow a 40-byte header run past them.
std::optional<DibHeader> ParseDibHeader(const uint8_t* info, size_t size);

}  // namespace velmo
