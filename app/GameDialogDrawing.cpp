// The game window's drawing: composing the back buffer and showing parts of it, the timer's
// animations and the buttons' looks.
#include <optional>
#include <utility>

#include "app/GameDialog.h"
#include "game/AnimationTick.h"
#include "ui/FrameComposer.h"
#include "ui/PanelButtons.h"
#include "ui/Tiles.h"

namespace velmo {

void CGameDialog::ComposeFrame(const GameState& state) {
    if (!backBuffer_) return;
    velmo::ComposeFrame(
        {records_.skin, records_.layout, state, records_.options, records_.buttonStates},
        *backBuffer_);
    for (CellPos cell : CellsUnder(records_.hintPath)) DrawFramesOn(cell.col, cell.row);
    for (const CellFrame* frame : {&records_.hintEnd, &records_.refusal})
        if (frame->shown) DrawFramesOn(frame->col, frame->row);
    DrawFramesOn(records_.cursor.col, records_.cursor.row);
}

// Every animation frame redraws its cell here, so the frames stay on top of the bounce, the
// crosses, the travel and the new balls.
void CGameDialog::DrawFramesOn(int col, int row) {
    if (!backBuffer_ || records_.state.gameIdle) return;
    DrawHintPathOn(
        {records_.skin, records_.layout, records_.state, records_.options, records_.buttonStates},
        records_.hintPath, col, row, *backBuffer_);
    const Rect cell = records_.layout.CellRect(col, row);
    const auto on = [&](const auto& frame) {
        return frame.shown && frame.col == col && frame.row == row;
    };
    if (on(records_.hintEnd)) DrawCellFrame(cell, HINT_FRAME_COLOR, *backBuffer_);
    if (on(records_.refusal)) DrawCellFrame(cell, REFUSAL_FRAME_COLOR, *backBuffer_);
    if (on(records_.cursor)) DrawCursorFrame(cell, *backBuffer_);
}

void CGameDialog::RedrawBoardCell(int col, int row) {
    if (backBuffer_) {
        DrawCellNow({records_.skin, records_.layout, records_.state, records_.options,
                     records_.buttonStates},
                    col, row, *backBuffer_);
        DrawFramesOn(col, row);
    }
    window_.Present(records_.layout.CellRect(col, row));
}

void CGameDialog::RedrawAll() {
    ShowWhole(records_.state);
}

void CGameDialog::ShowWhole(const GameState& board) {
    ComposeFrame(board);
    window_.Present({0, 0, records_.layout.windowWidth, records_.layout.windowHeight});
}

void CGameDialog::UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) {
    Rect cell = records_.layout.CellRect(col, row);
    if (backBuffer_)
        DrawTile(records_.skin, image, tileCol, tileRow, *backBuffer_, cell.left, cell.top);
    DrawFramesOn(col, row);
    window_.Present(cell);
}

void CGameDialog::DrawPanelButtons() {
    if (backBuffer_)
        DrawButtons(records_.skin, records_.layout, records_.buttonStates, *backBuffer_);
    window_.Present(ButtonStripRect(records_.layout));
}

// A paint always composes anew: the back buffer may hold a half-finished animation step.
void CGameDialog::OnPaint() {
    RedrawAll();
}

void CGameDialog::OnMouseMove(int x, int y) {
    if (TrackPointer(records_.layout, records_.buttonStates, x, y)) DrawPanelButtons();
}

// Between games a tick has nothing to animate and no music clock to run, so the timer rests
// until the next game starts: a window left waiting does not wake twenty times a second.
void CGameDialog::OnTimer() {
    if (records_.state.gameIdle) {
        window_.KillTimer();
        return;
    }
    const CellFrame& refusal = records_.refusal;
    if (refusal.shown && Now() - refusal.shownAt >= REFUSAL_FRAME_MS) HideFrame(records_.refusal);
    std::optional<Turn> tick = AnimationTick(records_.state, *this);
    if (!tick) return;
    Play(std::move(*tick));
    music_.MusicClockTick();
}

}  // namespace velmo
