// The C++ source that builds the program's own pictures into it as complete BMP files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Bytes.h"

namespace art {

// Defines ResourceBitmap(id) over the given (id, file bytes) pairs.
std::string ResourceSource(const std::vector<std::pair<int, Bytes>>& bitmaps);

}  // namespace art
