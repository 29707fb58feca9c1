#include "ui/Digits.h"

namespace velmo {

std::array<int, 5> SplitDigits(int32_t value) {
    // A loaded game may hold a negative number; it shows as 0 rather than as no glyph.
    if (value <= 0) return {BLANK_DIGIT, BLANK_DIGIT, BLANK_DIGIT, BLANK_DIGIT, 0};
    if (value > 99999) return {9, 9, 9, 9, 9};
    std::array<int, 5> g = {value / 10000, value % 10000 / 1000, value % 1000 / 100,
                            value % 100 / 10, value % 10};
    if (value < 10000) g[0] = BLANK_DIGIT;
    if (value < 1000) g[1] = BLANK_DIGIT;
    if (value < 100) g[2] = BLANK_DIGIT;
    if (value < 10) g[3] = BLANK_DIGIT;
    return g;
}

}  // namespace velmo
