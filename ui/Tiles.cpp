#include "ui/Tiles.h"

#include <algorithm>
#include <limits>

#include "ui/Enlarge.h"

namespace velmo {

namespace {

// The same tile in the larger copy: from the skin's picture at that size when it has one,
// else (or where that can no longer be read) the tile just drawn, each pixel a square of
// factor x factor.
void DrawLargerTile(const SkinImages& skin, SkinImage image, int srcX, int srcY, TileSize t,
                    CBackBuffer& buffer, int x, int y) {
    CBackBuffer& larger = *buffer.LargerCopy();
    const int k = buffer.LargerFactor();
    if (const CDibImage* art = skin.LargerArt(k).Image(image)) {
        PixelTarget target{larger.Data(), larger.Width(), larger.Height(), larger.Stride()};
        // Art whose rows can no longer be read gives way to the small picture enlarged.
        if (art->Draw(srcX * k, srcY * k, t.width * k, t.height * k, target, x * k, y * k)) return;
    }
    EnlargeRect(buffer, {x, y, t.width, t.height});
}

}  // namespace

void DrawTile(const SkinImages& skin, SkinImage image, int tileCol, int tileRow,
              CBackBuffer& buffer, int x, int y) {
    TileSize t = TileOf(image);
    // Tile numbers come from the game state, which a saved game may fill with anything.
    int64_t srcX = int64_t(tileCol) * t.width, srcY = int64_t(tileRow) * t.height;
    constexpr int64_t limit = std::numeric_limits<int>::max() / 2 / LARGEST_ART_FACTOR;
    if (srcX < -limit || srcX > limit || srcY < -limit || srcY > limit) return;
    PixelTarget target{buffer.Data(), buffer.Width(), buffer.Height(), buffer.Stride()};
    skin[image].Draw(int(srcX), int(srcY), t.width, t.height, target, x, y);
    if (buffer.LargerCopy()) DrawLargerTile(skin, image, int(srcX), int(srcY), t, buffer, x, y);
}

}  // namespace velmo
