/*
 * Moves the keyboard cursor within the board and draws its frame.
 */
#include "ui/BoardCursor.h"

#include <algorithm>

#include "game/GameState.h"
#include "ui/CellFrames.h"

namespace velmo {

void MoveCursor(BoardCursor& cursor, int dCol, int dRow) {
    // Clamped, not wrapped: a step of -1 from column 0 stays at 0.
    cursor.col = std::clamp(cursor.col + dCol, 0, BOARD_SIZE - 1);
    cursor.row = std::clamp(cursor.row + dRow, 0, BOARD_SIZE - 1);
}

void DrawCursorFrame(const Rect& cell, CBackBuffer& buffer) {
    DrawCellFrame(cell, CURSOR_FRAME_COLOR, buffer, CURSOR_RINGS);
}

}  // namespace velmo
