/*
 * Maps a cell's look to a skin image and tile; a look without a ball or cross gets the field tile.
 */
#include "ui/CellTiles.h"

namespace velmo {

CellTile TileOf(const CellPicture& p) {
    switch (p.look) {
        case Look::Ball:
            return {SKIN_BALLS, p.frame, p.color};
        case Look::Appearing:
            return {SKIN_NEWBALLS, p.frame, p.color};
        case Look::Cross:
            return {SKIN_CROSS, p.frame, 0};
        case Look::Empty:
            break;
    }
    return {SKIN_FIELD, 0, 0};
}

}  // namespace velmo
