// The keyboard's cursor on the board: a frame around one cell, shown from the first arrow key
// of a game on. It belongs to the window, not to the game: saved games never hold it.
#pragma once

#include "platform/BackBuffer.h"
#include "platform/Geometry.h"

namespace velmo {

struct BoardCursor {
    bool shown = false;
    int col = 4;
    int row = 4;
    bool operator==(const BoardCursor&) const = default;
};

// One cell along the board, stopping at its edges.
void MoveCursor(BoardCursor& cursor, int dCol, int dRow);

// A white ring with a black one inside, as wide as CURSOR_RINGS says, along the cell's border:
// one of the two shows on any skin's art.
void DrawCursorFrame(const Rect& cell, CBackBuffer& buffer);

}  // namespace velmo
