// The fixed screen geometry of the game window, in pixels.
#pragma once

#include <cstdint>

#include "platform/Geometry.h"

namespace velmo {

struct Layout {
    int32_t windowWidth = 382;
    int32_t windowHeight = 430;
    int32_t boardColumns = 9;
    int32_t boardRows = 9;
    int32_t cellWidth = 40;
    int32_t cellHeight = 40;
    int32_t boardLeft = 11;
    int32_t boardTop = 34;
    int32_t boardWidth = 360;
    int32_t boardHeight = 360;
    Rect buttonRects[5] = {{9, 400, 72, 25}, {82, 400, 72, 25}, {155, 400, 72, 25}, {228, 400, 72, 25}, {301, 400, 72, 25}};
    int32_t nextPanelLeft = 121;
    int32_t nextPanelTop = 7;
    int32_t nextBallWidth = 19;
    int32_t nextBallHeight = 19;
    int32_t scoreLeft = 17;
    int32_t scoreTop = 6;
    int32_t scoreDigitWidth = 16;
    int32_t scoreDigitHeight = 21;
    int32_t bestShotLeft = 285;
    int32_t bestShotTop = 6;
    int32_t bestShotDigitWidth = 16;
    int32_t bestShotDigitHeight = 21;

    Rect CellRect(int col, int row) const {
        return {boardLeft + col * cellWidth, boardTop + row * cellHeight, cellWidth, cellHeight};
    }
};

// The back buffer is 20 pixels wider and higher than what is shown.
inline constexpr int BACK_BUFFER_WIDTH = 402;
inline constexpr int BACK_BUFFER_HEIGHT = 450;

// Panel buttons by index, and their looks.
enum PanelButton { BUTTON_START = 0, BUTTON_OPTIONS = 1, BUTTON_QUICK_SAVE = 2, BUTTON_QUICK_LOAD = 3, BUTTON_EXIT = 4 };
enum ButtonState : int32_t { BUTTON_NORMAL = 0, BUTTON_HOVER = 1, BUTTON_PRESSED = 2 };

// A point is on a panel button when it lies inside it or on its right or bottom edge.
inline bool HitsButton(const Rect& r, int x, int y) {
    return r.left <= x && x <= r.left + r.width && r.top <= y && y <= r.top + r.height;
}

}  // namespace velmo
