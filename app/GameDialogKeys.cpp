// Keys: the command keys run their commands; the arrows move a cursor over the board, and
// Space and Insert press on its cell as the mouse buttons do.
#include "app/GameDialog.h"
#include "game/BoardPresses.h"
#include "platform/KeyCodes.h"

namespace velmo {

void CGameDialog::OnKeyDown(const KeyPress& key) {
    if (const GameCommand* command = CommandForKey(key.code)) return RunCommand(*command);
    OnBoardKey(key);
}

// Like the mouse, the keys play only in a running game of the active window. A held Space or
// Insert repeats nothing: a second press on the selected ball would drop its route.
void CGameDialog::OnBoardKey(const KeyPress& key) {
    const GameState& state = records_.state;
    if (!state.appActive || state.gameIdle) return;
    const BoardCursor& cursor = records_.cursor;
    switch (key.code) {
        case VK_LEFT:
            return MoveBoardCursor(-1, 0);
        case VK_RIGHT:
            return MoveBoardCursor(1, 0);
        case VK_UP:
            return MoveBoardCursor(0, -1);
        case VK_DOWN:
            return MoveBoardCursor(0, 1);
        case VK_SPACE:
        case VK_INSERT:
            break;
        default:
            return;
    }
    if (key.repeat || !cursor.shown) return;
    if (key.code == VK_SPACE && !key.shift)
        ActOn(Play(BoardLeftPress(records_.state, *this, cursor.col, cursor.row)));
    else if (state.ballSelected)
        Play(BoardRightPress(records_.state, *this, cursor.col, cursor.row));
}

// The first arrow shows the cursor on the selected ball, or on the centre; later ones move it.
void CGameDialog::MoveBoardCursor(int dCol, int dRow) {
    BoardCursor& cursor = records_.cursor;
    const GameState& state = records_.state;
    if (!cursor.shown) {
        const bool onBall = state.ballSelected && OnBoard(state.selCol, state.selRow);
        cursor = {true, onBall ? state.selCol : 4, onBall ? state.selRow : 4};
        return RedrawBoardCell(cursor.col, cursor.row);
    }
    const BoardCursor before = cursor;
    MoveCursor(cursor, dCol, dRow);
    if (cursor == before) return;
    RedrawBoardCell(before.col, before.row);
    RedrawBoardCell(cursor.col, cursor.row);
}

void CGameDialog::HideBoardCursor() {
    BoardCursor& cursor = records_.cursor;
    if (!cursor.shown) return;
    cursor.shown = false;
    RedrawBoardCell(cursor.col, cursor.row);
}

}  // namespace velmo
