// Pixel values of the back buffer and of dialog drawing: 0xAARRGGBB, alpha always 0xFF.
#pragma once

#include <cstdint>

namespace velmo {

using Pixel = uint32_t;

constexpr Pixel Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

}  // namespace velmo
