// Which skin tile shows a cell's picture as the rules name it.
#pragma once

#include "game/Scene.h"
#include "skins/SkinImage.h"

namespace velmo {

struct CellTile {
    SkinImage image;
    int tileCol = 0, tileRow = 0;
    bool operator==(const CellTile&) const = default;
};

// A ball's tile column is its frame and its row its colour; the cross has one row.
CellTile TileOf(const CellPicture& picture);

}  // namespace velmo
