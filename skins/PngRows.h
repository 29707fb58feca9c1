// PNG files read row by row with libpng, as the larger and the translated art store the pictures
// the window shows beside a skin's own BMP files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmo {

struct PngSize {
    uint32_t width = 0, height = 0;
};

// Called with each decoded row, top row first: `width` pixels of blue, green, red and an unused
// byte, as a 32-bit BMP row holds them.
using PngRowSink = void (*)(void* context, uint32_t row, const uint8_t* pixels);

// The picture's size from its signature and header, or nothing when the file (its first
// `fileBytes` bytes at most) is no PNG, its header is damaged, or it is interlaced (whose rows
// do not come one by one) or larger than any art (16384 pixels a side).
std::optional<PngSize> ReadPngSize(int fd, size_t fileBytes);

// Decodes the rows [0, endRow) in order and hands each to `sink`; false when the file is no
// longer a PNG of `size`, ends before those rows or is damaged on the way (bad compressed data;
// read through to the last row, a bad checksum of the data). Alpha is dropped: the art is opaque.
// libpng's memory is taken straight from the system and given back at the end, so a pass leaves
// nothing to the allocator.
bool ReadPngRows(int fd, size_t fileBytes, PngSize size, uint32_t endRow, PngRowSink sink,
                 void* context);

}  // namespace velmo
