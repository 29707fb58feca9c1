// The WCAG relative luminance of an sRGB colour and the contrast of two, for the tests that hold
// what the game draws over a skin's art to the ratio a player can see.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Color.h"

namespace velmo::test {

inline double Luminance(Pixel p) {
    const auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((p >> 16) & 0xFF) + 0.7152 * linear((p >> 8) & 0xFF) +
           0.0722 * linear(p & 0xFF);
}

// Of two luminances.
inline double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

inline double Contrast(Pixel a, Pixel b) {
    return Contrast(Luminance(a), Luminance(b));
}

}  // namespace velmo::test
