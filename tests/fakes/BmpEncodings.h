// The other encodings a paint program may save a picture in, written from its pixels: RLE8 and
// RLE4 with every kind of run, and 16 or 32-bit bit fields behind each header size.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/FileIo.h"

namespace velmo::test {

// A picture as colour-table indices, row 0 the bottom one.
struct IndexedPicture {
    int width = 0, height = 0;
    std::vector<Pixel> table;
    std::vector<uint8_t> indices;  // width x height
};

// The colours of `pixels` (width x height, row 0 the bottom one), the commonest at index 0 so
// that the runs skip it; at most 256 colours.
IndexedPicture IndexByFrequency(int width, int height, const std::vector<Pixel>& pixels);

// Bottom-up, 40-byte header, the table in full. `bitCount` 4 or 8; for 4 bits only the low
// nibble of each index is kept (and only the first 16 colours).
Bytes UncompressedIndexedBmp(const IndexedPicture& picture, int bitCount);
// The same picture as RLE8 or RLE4: encoded runs of equal pixels, absolute runs of mixed ones,
// deltas over stretches and whole rows of colour 0, end-of-line where the rest of a row is
// colour 0 and end-of-bitmap where the rest of the picture is.
Bytes RunLengthBmp(const IndexedPicture& picture, int bitCount);

// One value per pixel, row 0 the bottom one, in 16 or 32 bits. With `headerSize` 40 and
// compression 3 the three masks follow the header; with 108 or 124 they lie inside it.
// Compression 0 writes plain rows and no masks.
Bytes WordBmp(int width, int height, int bitCount, uint32_t compression, uint32_t headerSize,
              std::array<uint32_t, 3> masks, const std::vector<uint32_t>& words);
// The pixel's red, green and blue, each cut to its mask's width and placed under it.
uint32_t PackUnderMasks(Pixel p, std::array<uint32_t, 3> masks);

}  // namespace velmo::test
