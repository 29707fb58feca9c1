#include "ui/BoardCursor.h"

#include <algorithm>

#include "game/GameState.h"
#include "ui/Enlarge.h"

namespace velmo {

namespace {

void DrawRing(int left, int top, int right, int bottom, Pixel color, CBackBuffer& buffer) {
    auto put = [&](int x, int y) { PutPixel(buffer, x, y, color); };
    for (int x = left; x <= right; ++x) {
        put(x, top);
        put(x, bottom);
    }
    for (int y = top + 1; y < bottom; ++y) {
        put(left, y);
        put(right, y);
    }
}

}  // namespace

void MoveCursor(BoardCursor& cursor, int dCol, int dRow) {
    cursor.col = std::clamp(cursor.col + dCol, 0, BOARD_SIZE - 1);
    cursor.row = std::clamp(cursor.row + dRow, 0, BOARD_SIZE - 1);
}

void DrawCursorFrame(const Rect& cell, CBackBuffer& buffer) {
    const int right = cell.left + cell.width - 1, bottom = cell.top + cell.height - 1;
    DrawRing(cell.left, cell.top, right, bottom, Rgb(255, 255, 255), buffer);
    DrawRing(cell.left + 1, cell.top + 1, right - 1, bottom - 1, Rgb(0, 0, 0), buffer);
}

}  // namespace velmo
