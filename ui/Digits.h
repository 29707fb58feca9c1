// The five glyphs of a panel number.
#pragma once

#include <array>
#include <cstdint>

namespace velmo {

inline constexpr int BLANK_DIGIT = 10;

// Glyph indices from the ten-thousands (0) to the units (4), each 0 to 10; leading zeros are
// blank, the units never are, values above 99999 show as 99999 and negative values as 0.
std::array<int, 5> SplitDigits(int32_t value);

}  // namespace velmo
