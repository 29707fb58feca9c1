// The picture beside the best-players table: a trophy over a column of balls.
#pragma once

#include <string>

#include "Canvas.h"
#include "LabelFont.h"
#include "Theme.h"

namespace art {

// 118 x 355, the title under the trophy; throws std::runtime_error for a title too long even
// at the smallest size.
Canvas TablePicture(const Theme& theme, const LabelFont& font, const std::string& title);

}  // namespace art
