// The pictures built into the program: the About box's logo and the window icon.
#pragma once

#include "Canvas.h"

namespace art {

Canvas Logo();          // 158 x 72, opaque
Canvas Icon(int size);  // size x size, transparent around the balls

}  // namespace art
