#include "ui/CellFrames.h"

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

void DrawCellFrame(const Rect& cell, Pixel color, CBackBuffer& buffer, FrameRings rings) {
    const int right = cell.left + cell.width - 1, bottom = cell.top + cell.height - 1;
    for (int i = 0; i < rings.colour + rings.black; ++i)
        DrawRing(cell.left + i, cell.top + i, right - i, bottom - i,
                 i < rings.colour ? color : Rgb(0, 0, 0), buffer);
}

}  // namespace velmo
