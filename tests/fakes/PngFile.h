// PNG files for tests that need a picture of some size in one colour, written with stored
// deflate blocks (the reader itself is held to bytes written out by hand).
#pragma once

#include "platform/Color.h"
#include "platform/FileIo.h"

namespace velmo::test {

// An 8-bit RGB PNG of width x height pixels, all of `colour`.
Bytes SolidPng(int width, int height, Pixel colour);

}  // namespace velmo::test
