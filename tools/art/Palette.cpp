/*
 * Builds an exact colour table: a sorted map first collects the distinct colours, then hands out
 * slots in ascending key order, and a last pass replaces each pixel by its slot.
 */
#include "Palette.h"

#include <map>
#include <stdexcept>
#include <string>

namespace art {

PalettePicture MakePalette(const std::vector<Rgb8>& pixels) {
    auto key = [](Rgb8 c) { return static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b); };
    std::map<uint32_t, uint8_t> index;
    for (Rgb8 p : pixels) index.emplace(key(p), 0);
    // Slots are eight bits wide, so a 257th colour would wrap round to slot 0.
    if (index.size() > 256)
        throw std::runtime_error("a palette picture uses " + std::to_string(index.size()) +
                                 " colours");
    PalettePicture out;
    for (auto& [colour, slot] : index) {
        slot = static_cast<uint8_t>(out.palette.size());
        out.palette.push_back({static_cast<uint8_t>(colour >> 16),
                               static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)});
    }
    out.indices.reserve(pixels.size());
    for (Rgb8 p : pixels) out.indices.push_back(index.at(key(p)));
    return out;
}

}  // namespace art
