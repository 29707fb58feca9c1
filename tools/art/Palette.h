// The colour table of a palette file, built from the colours a picture uses.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Rgb8 {
    uint8_t r, g, b;
};

struct PalettePicture {
    std::vector<Rgb8> palette;     // at most 256 entries, in ascending colour order
    std::vector<uint8_t> indices;  // one per pixel, in the order of the pixels handed in
};

// Every colour keeps its exact value, so that a palette file and a true-colour one painted
// over the same background meet without a seam; the palette pictures are designed to stay
// within 256 colours, and a picture with more throws std::runtime_error.
PalettePicture MakePalette(const std::vector<Rgb8>& pixels);

}  // namespace art
