// The pictures built into the program: the About box's logo (IDB_LOGO, 158 x 72, 24 bits) and
// the window icon (IDI_ICON, 64 x 64, 32 bits with straight alpha in the fourth byte).
#pragma once

#include <cstdint>
#include <span>

namespace velmo {

enum ResourceId { IDI_ICON = 128, IDB_LOGO = 148 };

// The complete BMP file of the picture, file header included; empty for any other id.
std::span<const uint8_t> ResourceBitmap(int id);

}  // namespace velmo
