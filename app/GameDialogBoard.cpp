// Presses on the board: selection, routes and moves.
#include "app/GameDialog.h"
#include "game/BoardPresses.h"
#include "ui/BoardHitTest.h"

namespace velmo {

void CGameDialog::OnBoardLButtonDown(int x, int y) {
    int col = 0, row = 0;
    if (records_.state.gameIdle || !BoardCellAt(records_.layout, x, y, col, row)) return;
    HideBoardCursor();
    ActOn(Play(BoardLeftPress(records_.state, *this, col, row)));
}

void CGameDialog::OnRButtonDown(int x, int y) {
    const GameState& state = records_.state;
    int col = 0, row = 0;
    if (!state.appActive || state.gameIdle || !state.ballSelected) return;
    if (!BoardCellAt(records_.layout, x, y, col, row)) return;
    HideBoardCursor();
    Play(BoardRightPress(records_.state, *this, col, row));
}

}  // namespace velmo
