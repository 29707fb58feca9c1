#include "ui/Tiles.h"

#include <limits>

namespace velmo {

void DrawTile(const SkinImages& skin, SkinImage image, int tileCol, int tileRow,
              CBackBuffer& buffer, int x, int y) {
    TileSize t = TileOf(image);
    // Tile numbers come from the game state, which a saved game may fill with anything.
    int64_t srcX = int64_t(tileCol) * t.width, srcY = int64_t(tileRow) * t.height;
    constexpr int64_t limit = std::numeric_limits<int>::max() / 2;
    if (srcX < -limit || srcX > limit || srcY < -limit || srcY > limit) return;
    PixelTarget target{buffer.Data(), buffer.Width(), buffer.Height(), buffer.Stride()};
    skin[image].Draw(int(srcX), int(srcY), t.width, t.height, target, x, y);
}

}  // namespace velmo
