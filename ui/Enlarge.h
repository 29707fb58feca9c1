// Keeping the back buffer's larger copy in step where no larger art exists.
#pragma once

#include "platform/BackBuffer.h"
#include "platform/Geometry.h"

namespace velmo {

// Copies the rectangle of the picture into its larger copy, each pixel a square of
// factor x factor: pixel-exact at every whole factor. Clipped to both; nothing without a copy.
void EnlargeRect(CBackBuffer& buffer, const Rect& rect);

}  // namespace velmo
