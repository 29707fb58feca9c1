// Undo and redo: a turn taken back whole, the game as it was before it with the moved ball
// selected on its cell, and the turn brought again exactly as it came. They play no effect and
// leave the music alone; the game they leave is kept as after a turn.
#include "app/GameSession.h"
#include "game/BoardPresses.h"

namespace velmo {

bool CGameSession::CanUndo() const {
    return !records_.state.gameIdle && history_.CanUndo();
}

bool CGameSession::CanRedo() const {
    return !records_.state.gameIdle && history_.CanRedo();
}

void CGameSession::OnUndo() {
    if (!CanUndo()) return;
    const RecordedTurn& turn = *history_.Undo();
    GameState& state = records_.state;
    PutBack(state, turn.before);
    SelectBall(state, turn.moved.col, turn.moved.row);  // without its sound
    StartBounce(records_.animation, Now());
    // A game that can be played again from any turn earns no place among the best players.
    records_.undoUsed = true;
    ShowBoardAnew();
    Emit(MoveUndone{});
}

void CGameSession::OnRedo() {
    if (!CanRedo()) return;
    PutBack(records_.state, history_.Redo()->after);
    StopAnimations(records_.animation);
    ShowBoardAnew();
    Emit(MoveRedone{});
}

void CGameSession::ShowBoardAnew() {
    records_.hintEnd.shown = false;
    records_.hintPath.shown = false;
    records_.refusal.shown = false;
    RedrawAll();
}

}  // namespace velmo
