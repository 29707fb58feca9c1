// Every skin picture is a grid of equal tiles, drawn 1:1.
#pragma once

#include <array>

#include "platform/BackBuffer.h"
#include "skins/SkinImages.h"

namespace velmo {

struct TileSize {
    int width;
    int height;
};

// By SkinImage.
inline constexpr std::array<TileSize, SKIN_IMAGE_COUNT> TILE_SIZES = {{
    {40, 40},   // field
    {40, 40},   // balls: 12 bounce frames by 7 colours
    {40, 40},   // blscr: 7 colours
    {40, 40},   // cross: 4 frames
    {16, 21},   // digit: 0 to 9 and the blank
    {11, 360},  // leftp
    {382, 36},  // downp
    {11, 360},  // rghtp
    {382, 34},  // uperp
    {72, 25},   // bstart: 3 looks
    {72, 25},   // boptions
    {72, 25},   // bsave
    {72, 25},   // bload
    {72, 25},   // bexit
    {19, 19},   // sballs: 7 colours
    {40, 40},   // nballs: 7 colours
    {40, 40},   // newballs: 4 frames by 7 colours
}};

// Tile row n of a picture is the n-th band counted from its bottom edge (for the usual
// bottom-up files), so the colour-0 row is the lowest one. An absent picture draws nothing.
void DrawTile(const SkinImages& skin, SkinImage image, int tileCol, int tileRow,
              CBackBuffer& buffer, int x, int y);

}  // namespace velmo
