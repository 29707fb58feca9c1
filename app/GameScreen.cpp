/*
 * Paints the game's records into a back buffer, then asks the window to present the rectangle that
 * changed. Drawing a cell ends in DrawFramesOn, so the hint's route, the frames and the cursor lie
 * over the cell's content. To take a mark away, its record is changed first and the cell redrawn
 * after. Without a back buffer the painting is skipped, but Present is still called.
 */
#include "app/GameScreen.h"

#include "ui/BoardCursor.h"
#include "ui/FrameComposer.h"
#include "ui/HintPath.h"
#include "ui/PanelButtons.h"
#include "ui/Tiles.h"

namespace velmo {

// A second call destroys the earlier buffer, so a pointer taken from BackBuffer() before it must
// not be used afterwards.
void CGameScreen::MakeBackBuffer() {
    backBuffer_ = std::make_unique<CBackBuffer>(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT,
                                                BACK_BUFFER_ALIGNED_COLUMN);
}

// The cells come from `board`, but DrawFramesOn asks records_.state whether a game is running, so
// an idle session gets no frames whatever board is passed.
void CGameScreen::ShowWhole(const GameState& board) {
    if (backBuffer_) {
        ComposeFrame({records_.skin, records_.layout, board, records_.animation, records_.options,
                      records_.buttonStates},
                     *backBuffer_);
        // A cell may be visited more than once here, as route, hint end and cursor. Each visit
        // draws the cell's marks in the same order, so the cursor still ends on top.
        for (CellPos cell : CellsUnder(records_.hintPath)) DrawFramesOn(cell.col, cell.row);
        for (const CellFrame* frame : {&records_.hintEnd, &records_.refusal})
            if (frame->shown) DrawFramesOn(frame->col, frame->row);
        DrawFramesOn(records_.cursor.col, records_.cursor.row);
    }
    window_.Present({0, 0, records_.layout.windowWidth, records_.layout.windowHeight});
}

// Every animation frame redraws its cell here, so the frames stay on top of the bounce, the
// crosses, the travel and the new balls.
void CGameScreen::DrawFramesOn(int col, int row) {
    if (!backBuffer_ || records_.state.gameIdle) return;
    DrawHintPathOn({records_.skin, records_.layout, records_.state, records_.animation,
                    records_.options, records_.buttonStates},
                   records_.hintPath, col, row, *backBuffer_);
    const Rect cell = records_.layout.CellRect(col, row);
    // Generic because CellFrame and BoardCursor are different types that share shown, col and row.
    // Testing shown here lets callers pass the position of a hidden cursor.
    const auto on = [&](const auto& frame) {
        return frame.shown && frame.col == col && frame.row == row;
    };
    if (on(records_.hintEnd)) DrawCellFrame(cell, HINT_FRAME_COLOR, *backBuffer_);
    if (on(records_.refusal)) DrawCellFrame(cell, REFUSAL_FRAME_COLOR, *backBuffer_);
    if (on(records_.cursor)) DrawCursorFrame(cell, *backBuffer_);
}

void CGameScreen::RedrawCell(int col, int row) {
    if (backBuffer_) {
        DrawCellNow({records_.skin, records_.layout, records_.state, records_.animation,
                     records_.options, records_.buttonStates},
                    col, row, *backBuffer_);
        DrawFramesOn(col, row);
    }
    window_.Present(records_.layout.CellRect(col, row));
}

void CGameScreen::UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) {
    Rect cell = records_.layout.CellRect(col, row);
    if (backBuffer_)
        DrawTile(records_.skin, image, tileCol, tileRow, *backBuffer_, cell.left, cell.top);
    DrawFramesOn(col, row);
    window_.Present(cell);
}

void CGameScreen::DrawPanelButtons() {
    if (backBuffer_)
        DrawButtons(records_.skin, records_.layout, records_.buttonStates, *backBuffer_);
    window_.Present(ButtonStripRect(records_.layout));
}

// `button` indexes buttonStates unchecked, so it must lie from 0 to PANEL_BUTTON_COUNT - 1.
void CGameScreen::ShowButtonReleased(int button) {
    records_.buttonStates[button] = BUTTON_HOVER;
    DrawPanelButtons();
}

void CGameScreen::MoveBoardCursor(int dCol, int dRow) {
    BoardCursor& cursor = records_.cursor;
    const GameState& state = records_.state;
    if (!cursor.shown) {
        // The arrow that reveals the cursor does not move it: with a ball selected at column 2,
        // row 7 it appears there, otherwise at 4, 4, and dCol and dRow go unused.
        const bool onBall = state.ballSelected && OnBoard(state.selCol, state.selRow);
        cursor = {true, onBall ? state.selCol : 4, onBall ? state.selRow : 4};
        return RedrawCell(cursor.col, cursor.row);
    }
    const BoardCursor before = cursor;
    MoveCursor(cursor, dCol, dRow);
    if (cursor == before) return;
    // The cursor already holds its new place, so redrawing the old cell no longer matches it and
    // wipes the frame there.
    RedrawCell(before.col, before.row);
    RedrawCell(cursor.col, cursor.row);
}

void CGameScreen::HideBoardCursor() {
    BoardCursor& cursor = records_.cursor;
    if (!cursor.shown) return;
    cursor.shown = false;
    RedrawCell(cursor.col, cursor.row);
}

}  // namespace velmo
