// PNG files written with libpng at its best compression: the desktop icons, and the larger and
// translated art that the game reads beside a skin's own pictures.
#pragma once

#include "Bytes.h"
#include "Canvas.h"

namespace art {

// 8-bit RGBA, not interlaced.
Bytes Png(const Canvas& picture);
// An opaque picture: a colour table where it uses at most 256 colours, else 8-bit RGB.
Bytes OpaquePng(const Canvas& picture);

}  // namespace art
