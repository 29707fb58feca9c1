/*
 * Paints the window tile by tile from one set of sources, which it only reads; what shows on top
 * is decided by the order of the draws alone. ComposeFrame builds the whole picture, while
 * DrawCellNow rebuilds a single cell with the same layers in the same order. Both start a cell
 * from DrawCellGround, so a change to the layers of one has to be made in the other as well.
 */
#include "ui/FrameComposer.h"

#include <algorithm>

#include "ui/Digits.h"
#include "ui/Tiles.h"

namespace velmo {

namespace {

void DrawOverCell(const FrameSources& in, SkinImage image, int tileCol, int tileRow, int col,
                  int row, CBackBuffer& buffer) {
    Rect cell = in.layout.CellRect(col, row);
    DrawTile(in.skin, image, tileCol, tileRow, buffer, cell.left, cell.top);
}

// The field, a ball or a jumped ball.
void DrawCellGround(const FrameSources& in, int col, int row, CBackBuffer& buffer) {
    // A cell that is not empty holds its ball's colour, which serves directly as the tile row; the
    // mark only picks the image.
    int32_t ball = in.state.Cell(col, row);
    if (ball == EMPTY_CELL)
        DrawOverCell(in, SKIN_FIELD, 0, 0, col, row, buffer);
    else if (in.state.Mark(col, row) == MARK_NONE)
        DrawOverCell(in, SKIN_BALLS, 0, ball, col, row, buffer);
    else
        DrawOverCell(in, SKIN_BLSCR, 0, ball, col, row, buffer);
}

void DrawBoard(const FrameSources& in, CBackBuffer& buffer) {
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) DrawCellGround(in, col, row, buffer);
}

bool IsWaypoint(const GameState& s, int col, int row) {
    // The clamp keeps the loop within the first MAX_WAYPOINTS entries, whatever count the state
    // holds.
    int count = std::clamp<int>(s.waypointCount, 0, MAX_WAYPOINTS);
    for (int i = 0; i < count; ++i)
        if (s.waypointCol[i] == col && s.waypointRow[i] == row) return true;
    return false;
}

void DrawComingBalls(const FrameSources& in, CBackBuffer& buffer) {
    const Layout& l = in.layout;
    // Only the upper end needs a limit, as a negative count runs the loop zero times.
    int count = std::min<int>(in.state.curBallsPerTurn, MAX_NEXT_BALLS);
    for (int i = 0; i < count; ++i) {
        int32_t color = in.state.nextColor[i];
        if (in.options.ShowsNextOnPanel())
            DrawTile(in.skin, SKIN_SBALLS, 0, color, buffer,
                     l.nextPanelLeft + i * (l.nextBallWidth + 1), l.nextPanelTop);
        // A column of EMPTY_CELL gives the ball no place on the board, so it can show on the panel
        // only.
        int32_t col = in.state.nextCol[i], row = in.state.nextRow[i];
        if (in.options.ShowsNextOnField() && col != EMPTY_CELL)
            DrawOverCell(in, SKIN_NBALLS, 0, color, col, row, buffer);
    }
}

void DrawNumber(const SkinImages& skin, int32_t value, int left, int width, int top,
                CBackBuffer& buffer) {
    // Blank digits are drawn like the others, from tile column 10: 42 takes columns 10, 10, 10, 4
    // and 2.
    std::array<int, 5> glyphs = SplitDigits(value);
    for (int k = 0; k < 5; ++k)
        DrawTile(skin, SKIN_DIGIT, glyphs[k], 0, buffer, left + k * width, top);
}

}  // namespace

void ComposeFrame(const FrameSources& in, CBackBuffer& buffer) {
    const Layout& l = in.layout;
    const GameState& s = in.state;
    // The panels go first because the numbers, the coming balls and the buttons are drawn over
    // them.
    DrawTile(in.skin, SKIN_LEFTP, 0, 0, buffer, 0, l.boardTop);
    DrawTile(in.skin, SKIN_DOWNP, 0, 0, buffer, 0, l.boardTop + l.boardHeight);
    DrawTile(in.skin, SKIN_RGHTP, 0, 0, buffer, l.boardLeft + l.boardWidth, l.boardTop);
    DrawTile(in.skin, SKIN_UPERP, 0, 0, buffer, 0, 0);
    DrawBoard(in, buffer);
    if (!s.gameIdle) {
        DrawComingBalls(in, buffer);
        DrawNumber(in.skin, s.score, l.scoreLeft, l.scoreDigitWidth, l.scoreTop, buffer);
        DrawNumber(in.skin, s.bestShot, l.bestShotLeft, l.bestShotDigitWidth, l.bestShotTop,
                   buffer);
    }
    // OnBoard is tested before the cell is read, so a selection outside the board draws nothing.
    if (s.ballSelected && OnBoard(s.selCol, s.selRow))
        DrawOverCell(in, SKIN_BALLS, in.animation.bounceFrame, s.Cell(s.selCol, s.selRow), s.selCol,
                     s.selRow, buffer);
    int crosses = std::clamp<int>(s.waypointCount, 0, MAX_WAYPOINTS);
    for (int i = 0; i < crosses; ++i)
        DrawOverCell(in, SKIN_CROSS, 0, 0, s.waypointCol[i], s.waypointRow[i], buffer);
    DrawButtons(in.skin, l, in.buttonStates, buffer);
}

void DrawCellNow(const FrameSources& in, int col, int row, CBackBuffer& buffer) {
    const GameState& s = in.state;
    // Starting from the ground replaces what an earlier animation frame left in the cell.
    DrawCellGround(in, col, row, buffer);
    if (!s.gameIdle && in.options.ShowsNextOnField()) {
        int count = std::min<int>(s.curBallsPerTurn, MAX_NEXT_BALLS);
        for (int i = 0; i < count; ++i)
            if (s.nextCol[i] == col && s.nextRow[i] == row)
                DrawOverCell(in, SKIN_NBALLS, 0, s.nextColor[i], col, row, buffer);
    }
    // The selection is matched against the caller's cell, so it needs no OnBoard test of its own.
    if (s.ballSelected && s.selCol == col && s.selRow == row)
        DrawOverCell(in, SKIN_BALLS, in.animation.bounceFrame, s.Cell(col, row), col, row, buffer);
    if (IsWaypoint(s, col, row))
        DrawOverCell(in, SKIN_CROSS, in.animation.crossFrame, 0, col, row, buffer);
}

void DrawButtons(const SkinImages& skin, const Layout& layout,
                 const int32_t (&buttonStates)[PANEL_BUTTON_COUNT], CBackBuffer& buffer) {
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i) {
        const Rect& r = layout.buttonRects[i];
        // The button's index picks the image and its look the tile column, so BUTTON_HOVER shows
        // column 1.
        DrawTile(skin, ButtonImage(i), buttonStates[i], 0, buffer, r.left, r.top);
    }
}

Rect ButtonStripRect(const Layout& layout) {
    const Rect& first = layout.buttonRects[0];
    const Rect& last = layout.buttonRects[PANEL_BUTTON_COUNT - 1];
    // Spans from the first button's left edge to the last one's right: with lefts 9 and 301, the
    // width is 292 plus one button. This relies on the buttons standing in index order in one row
    // of equal height.
    return {first.left, first.top, last.left + last.width - first.left, first.height};
}

}  // namespace velmo
