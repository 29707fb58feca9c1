// The game window's drawing: composing the back buffer and showing parts of it, the timer's
// animations and the buttons' looks.
#include "app/GameDialog.h"
#include "ui/AnimationTimer.h"
#include "ui/FrameComposer.h"
#include "ui/PanelButtons.h"
#include "ui/Tiles.h"

namespace velmo {

void CGameDialog::ComposeFrame() {
    if (backBuffer) velmo::ComposeFrame({skin, layout, state, options, buttonStates}, *backBuffer);
}

void CGameDialog::RedrawAll() {
    ComposeFrame();
    window_.Present({0, 0, layout.windowWidth, layout.windowHeight});
}

void CGameDialog::UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) {
    Rect cell = layout.CellRect(col, row);
    if (backBuffer) DrawTile(skin, image, tileCol, tileRow, *backBuffer, cell.left, cell.top);
    window_.Present(cell);
}

void CGameDialog::DrawPanelButtons() {
    if (backBuffer) DrawButtons(skin, layout, buttonStates, *backBuffer);
    window_.Present(ButtonStripRect(layout));
}

// A paint always composes anew: the back buffer may hold a half-finished animation step.
void CGameDialog::OnPaint() {
    RedrawAll();
}

void CGameDialog::OnMouseMove(int x, int y) {
    if (TrackPointer(layout, buttonStates, x, y)) DrawPanelButtons();
}

// Between games a tick has nothing to animate and no music clock to run, so the timer rests
// until the next game starts: a window left waiting does not wake twenty times a second.
void CGameDialog::OnTimer() {
    if (state.gameIdle == 1) {
        window_.KillTimer();
        return;
    }
    if (!AnimationTick(state, *this)) return;
    MusicClockTick();
}

}  // namespace velmo
