// The game window's drawing: composing the back buffer and showing parts of it.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::ComposeFrame() {}

void CGameDialog::RedrawAll() {
    ComposeFrame();
    window_.Present({0, 0, layout.windowWidth, layout.windowHeight});
}

void CGameDialog::UpdateCell(SkinImage, int, int, int col, int row) { window_.Present(layout.CellRect(col, row)); }

void CGameDialog::DrawPanelButtons() {
    const Rect& first = layout.buttonRects[0];
    window_.Present({first.left, first.top, 5 * first.width + 4, first.height});
}

void CGameDialog::OnPaint() { RedrawAll(); }

void CGameDialog::OnMouseMove(int, int) {}

void CGameDialog::OnTimer() {}

}  // namespace velmo
