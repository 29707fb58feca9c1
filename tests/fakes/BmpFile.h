// BMP files for tests, written by hand from a colour per pixel, and the back buffer as one.
#pragma once

#include <functional>

#include "platform/BackBuffer.h"
#include "platform/FileIo.h"

namespace velmo::test {

// A BMP with a 40-byte header whose pixel (x, y), y counted from the top of the picture as
// seen, has colour at(x, y). 1, 4 and 8 bits get a full colour table (biClrUsed 0) of the
// colours met, in order of first use; 16 bits are 5-5-5; 24 and 32 bits plain. Bottom-up
// unless topDown.
Bytes MakeBmp(int width, int height, int bitCount, const std::function<Pixel(int x, int y)>& at,
              bool topDown = false);

// The same file with another biCompression, its pixels left as they are.
Bytes WithCompression(Bytes bmp, uint32_t compression);

// The top-left width x height of the back buffer as a 24-bit BMP, to look at a failing picture.
Bytes BackBufferBmp(const CBackBuffer& buffer, int width = 382, int height = 430);

}  // namespace velmo::test
