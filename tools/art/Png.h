// PNG files with stored (uncompressed) deflate blocks, for the icons the desktop shows.
#pragma once

#include "Bytes.h"
#include "Canvas.h"

namespace art {

// 8-bit RGBA, not interlaced, no filtering.
Bytes Png(const Canvas& picture);

uint32_t Crc32(const uint8_t* data, size_t size);
uint32_t Adler32(const Bytes& data);

}  // namespace art
