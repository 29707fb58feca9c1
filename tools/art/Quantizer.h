// Reduction of a picture to at most 256 colours for the palette files.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Rgb8 {
    uint8_t r, g, b;
};

struct PalettePicture {
    std::vector<Rgb8> palette;     // at most 256 entries
    std::vector<uint8_t> indices;  // one per pixel, in the order of the pixels handed in
};

// Keeps every colour when there are at most 256; otherwise median cut, where a box that one
// colour dominates keeps that colour exactly, so flat areas do not shift.
PalettePicture Quantize(const std::vector<Rgb8>& pixels);

}  // namespace art
