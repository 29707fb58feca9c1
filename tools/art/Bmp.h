// Ordinary bottom-up BMP files with a 40-byte info header, as the game's skins store them.
#pragma once

#include "Bytes.h"
#include "Canvas.h"

namespace art {

Bytes Bmp24(const Canvas& picture);
// 8 bits per pixel with a full 256-entry colour table (the header's colour count left 0);
// the picture must use at most 256 colours.
Bytes Bmp8(const Canvas& picture);
// 32 bits per pixel: blue, green, red and alpha (not premultiplied) in each pixel.
Bytes Bmp32(const Canvas& picture);

}  // namespace art
