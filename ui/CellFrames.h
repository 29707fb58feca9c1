// Frames around one board cell, drawn over whatever the cell shows: the keyboard's cursor, the
// hint's route end and the cell that made a press fail. Each is a ring of its colour with a
// black one inside, of the same width, so that one of the two shows on any skin's art.
#pragma once

#include <cstdint>

#include "platform/BackBuffer.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

namespace velmo {

// A frame the window shows on a cell; it belongs to the window, saved games never hold it.
struct CellFrame {
    bool shown = false;
    int col = 0;
    int row = 0;
    uint32_t shownAt = 0;  // the clock when it appeared, for a frame that goes by itself
    bool operator==(const CellFrame&) const = default;
};

inline constexpr Pixel CURSOR_FRAME_COLOR = Rgb(255, 255, 255);
// How many pixels wide the coloured ring and the black one inside it are.
struct FrameRings {
    int colour = 1;
    int black = 1;
};
// The cursor is where a keyboard player's eyes are: 5 pixels wide at 1x, so that on a light
// skin the black rings, on a dark one the white, stand out at 3:1 over at least the area of a
// ring 2 pixels wide along the cell's border.
inline constexpr FrameRings CURSOR_RINGS{2, 3};
inline constexpr Pixel HINT_FRAME_COLOR = Rgb(0xF0, 0xE4, 0x42);
inline constexpr Pixel REFUSAL_FRAME_COLOR = Rgb(0xE8, 0x10, 0x10);
// How long a refused press's cell stays framed.
inline constexpr uint32_t REFUSAL_FRAME_MS = 400;

void DrawCellFrame(const Rect& cell, Pixel color, CBackBuffer& buffer, FrameRings rings = {});

}  // namespace velmo
