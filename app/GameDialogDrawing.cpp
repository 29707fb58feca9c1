// The game window's drawing: composing the back buffer and showing parts of it, the timer's
// animations and the buttons' looks.
#include "app/GameDialog.h"
#include "ui/AnimationTimer.h"
#include "ui/FrameComposer.h"
#include "ui/PanelButtons.h"
#include "ui/Tiles.h"

namespace velmo {

void CGameDialog::ComposeFrame() {
    if (backBuffer_)
        velmo::ComposeFrame({records_.skin, records_.layout, records_.state, records_.options,
                             records_.buttonStates},
                            *backBuffer_);
}

void CGameDialog::RedrawAll() {
    ComposeFrame();
    window_.Present({0, 0, records_.layout.windowWidth, records_.layout.windowHeight});
}

void CGameDialog::UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) {
    Rect cell = records_.layout.CellRect(col, row);
    if (backBuffer_)
        DrawTile(records_.skin, image, tileCol, tileRow, *backBuffer_, cell.left, cell.top);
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
    if (!AnimationTick(records_.state, *this)) return;
    music_.MusicClockTick();
}

}  // namespace velmo
