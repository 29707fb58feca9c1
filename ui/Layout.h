// The fixed screen geometry of the game window, in pixels.
#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "skins/SkinElements.h"

namespace velmo {

// Panel buttons by index.
enum PanelButton {
    BUTTON_START = 0,
    BUTTON_OPTIONS = 1,
    BUTTON_QUICK_SAVE = 2,
    BUTTON_QUICK_LOAD = 3,
    BUTTON_EXIT = 4
};
inline constexpr int PANEL_BUTTON_COUNT = BUTTON_EXIT + 1;

// Panel button i at (left, top), as big as one look of its picture.
constexpr Rect ButtonRect(int button, int left, int top) {
    TileSize look = TileOf(ButtonImage(button));
    return {left, top, look.width, look.height};
}

// Positions are set here; sizes come from the pictures that fill them.
struct Layout {
    // The panels frame the board: the upper and lower ones span the window.
    int32_t windowWidth = ElementOf(SKIN_UPERP).width;
    int32_t windowHeight =
        ElementOf(SKIN_UPERP).height + ElementOf(SKIN_LEFTP).height + ElementOf(SKIN_DOWNP).height;
    int32_t boardColumns = 9;
    int32_t boardRows = 9;
    int32_t cellWidth = TileOf(SKIN_FIELD).width;
    int32_t cellHeight = TileOf(SKIN_FIELD).height;
    int32_t boardLeft = 11;
    int32_t boardTop = 34;
    int32_t boardWidth = boardColumns * cellWidth;
    int32_t boardHeight = boardRows * cellHeight;
    Rect buttonRects[PANEL_BUTTON_COUNT] = {
        ButtonRect(BUTTON_START, 9, 400), ButtonRect(BUTTON_OPTIONS, 82, 400),
        ButtonRect(BUTTON_QUICK_SAVE, 155, 400), ButtonRect(BUTTON_QUICK_LOAD, 228, 400),
        ButtonRect(BUTTON_EXIT, 301, 400)};
    int32_t nextPanelLeft = 121;
    int32_t nextPanelTop = 7;
    int32_t nextBallWidth = TileOf(SKIN_SBALLS).width;
    int32_t nextBallHeight = TileOf(SKIN_SBALLS).height;
    int32_t scoreLeft = 17;
    int32_t scoreTop = 6;
    int32_t scoreDigitWidth = TileOf(SKIN_DIGIT).width;
    int32_t scoreDigitHeight = TileOf(SKIN_DIGIT).height;
    int32_t bestShotLeft = 285;
    int32_t bestShotTop = 6;
    int32_t bestShotDigitWidth = TileOf(SKIN_DIGIT).width;
    int32_t bestShotDigitHeight = TileOf(SKIN_DIGIT).height;

    Rect CellRect(int col, int row) const {
        return {boardLeft + col * cellWidth, boardTop + row * cellHeight, cellWidth, cellHeight};
    }
};

// The back buffer is 20 pixels wider and higher than what is shown.
inline constexpr int BACK_BUFFER_WIDTH = Layout{}.windowWidth + 20;
inline constexpr int BACK_BUFFER_HEIGHT = Layout{}.windowHeight + 20;
// The column the back buffer aligns in its rows: the board's, where the animations draw.
inline constexpr int BACK_BUFFER_ALIGNED_COLUMN = Layout{}.boardLeft;

// The looks of a panel button.
enum ButtonState : int32_t { BUTTON_NORMAL = 0, BUTTON_HOVER = 1, BUTTON_PRESSED = 2 };

// A point is on a panel button when it lies inside it or on its right or bottom edge.
inline bool HitsButton(const Rect& r, int x, int y) {
    return r.left <= x && x <= r.left + r.width && r.top <= y && y <= r.top + r.height;
}

}  // namespace velmo
