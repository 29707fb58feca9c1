// The picture beside the best-players table: a trophy over a column of balls.
#pragma once

#include "Canvas.h"
#include "Theme.h"

namespace art {

Canvas TablePicture(const Theme& theme);  // 118 x 355

}  // namespace art
