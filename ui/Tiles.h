// Drawing one tile of a window picture.
#pragma once

#include "platform/BackBuffer.h"
#include "skins/SkinElements.h"
#include "skins/SkinImages.h"

namespace velmo {

// Tile row n of a picture is the n-th band counted from its bottom edge (for the usual
// bottom-up files), so the colour-0 row is the lowest one. An absent picture draws nothing.
void DrawTile(const SkinImages& skin, SkinImage image, int tileCol, int tileRow,
              CBackBuffer& buffer, int x, int y);

}  // namespace velmo
