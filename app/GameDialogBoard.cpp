// Presses on the board: selection, routes and moves.
#include "app/GameDialog.h"
#include "game/Routes.h"
#include "ui/BoardHitTest.h"

namespace velmo {

void CGameDialog::OnBoardLButtonDown(int x, int y) {
    int col = 0, row = 0;
    if (state.gameIdle != 0 || !BoardCellAt(layout, x, y, col, row)) return;
    BoardLeftPress(state, *this, col, row);
}

void CGameDialog::OnRButtonDown(int x, int y) {
    int col = 0, row = 0;
    if (state.appActive != 1 || state.gameIdle != 0 || state.ballSelected != 1) return;
    if (!BoardCellAt(layout, x, y, col, row)) return;
    BoardRightPress(state, *this, col, row);
}

}  // namespace velmo
