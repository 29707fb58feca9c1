#include "ui/CellFrames.h"

#include "ui/Enlarge.h"

namespace velmo {

namespace {

void Put(CBackBuffer& buffer, int x, int y, Pixel color) {
    if (x >= 0 && y >= 0 && x < buffer.Width() && y < buffer.Height())
        buffer.Data()[size_t(y) * buffer.Stride() + x] = color;
}

// The ring's four sides reach the larger copy whole, not a pixel at a time: the keys' cursor
// rings the bouncing ball on every step.
void DrawRing(int left, int top, int right, int bottom, Pixel color, CBackBuffer& buffer) {
    for (int x = left; x <= right; ++x) {
        Put(buffer, x, top, color);
        Put(buffer, x, bottom, color);
    }
    for (int y = top + 1; y < bottom; ++y) {
        Put(buffer, left, y, color);
        Put(buffer, right, y, color);
    }
    const int width = right - left + 1, height = bottom - top - 1;
    for (const Rect& side : {Rect{left, top, width, 1}, Rect{left, bottom, width, 1},
                             Rect{left, top + 1, 1, height}, Rect{right, top + 1, 1, height}})
        EnlargeRect(buffer, side);
}

}  // namespace

void DrawCellFrame(const Rect& cell, Pixel color, CBackBuffer& buffer, FrameRings rings) {
    const int right = cell.left + cell.width - 1, bottom = cell.top + cell.height - 1;
    for (int i = 0; i < rings.colour + rings.black; ++i)
        DrawRing(cell.left + i, cell.top + i, right - i, bottom - i,
                 i < rings.colour ? color : Rgb(0, 0, 0), buffer);
}

}  // namespace velmo
