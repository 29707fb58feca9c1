// Which board cell a press in client coordinates falls on.
#pragma once

#include "ui/Layout.h"

namespace velmo {

// True with the cell in col and row when (x, y) lies on the board.
inline bool BoardCellAt(const Layout& l, int x, int y, int& col, int& row) {
    if (x < l.boardLeft || x >= l.boardLeft + l.boardWidth) return false;
    if (y < l.boardTop || y >= l.boardTop + l.boardHeight) return false;
    col = (x - l.boardLeft) / l.cellWidth;
    row = (y - l.boardTop) / l.cellHeight;
    return true;
}

}  // namespace velmo
