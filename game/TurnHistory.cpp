#include "game/TurnHistory.h"

#include <algorithm>

namespace velmo {

namespace {

template <typename To, typename From, size_t N>
void CopyValues(std::array<To, N>& to, const std::array<From, N>& from) {
    std::transform(from.begin(), from.end(), to.begin(), [](From v) { return To(v); });
}

}  // namespace

BoardView ViewOf(const GameState& state) {
    BoardView view;
    CopyValues(view.board, state.board);
    CopyValues(view.nextColor, state.nextColor);
    CopyValues(view.nextCol, state.nextCol);
    CopyValues(view.nextRow, state.nextRow);
    view.score = state.score;
    view.bestShot = state.bestShot;
    return view;
}

void PutBack(GameState& state, const BoardView& view) {
    CopyValues(state.board, view.board);
    CopyValues(state.nextColor, view.nextColor);
    CopyValues(state.nextCol, view.nextCol);
    CopyValues(state.nextRow, view.nextRow);
    state.score = view.score;
    state.bestShot = view.bestShot;
    ClearSelectionAndRoute(state);
}

void CTurnHistory::Clear() {
    turns_.clear();
    done_ = 0;
}

void CTurnHistory::Record(const BoardView& before, CellPos moved, const BoardView& after) {
    turns_.resize(done_);
    turns_.push_back({before, moved, after});
    done_ = turns_.size();
}

const RecordedTurn* CTurnHistory::Undo() {
    return CanUndo() ? &turns_[--done_] : nullptr;
}

const RecordedTurn* CTurnHistory::Redo() {
    return CanRedo() ? &turns_[done_++] : nullptr;
}

}  // namespace velmo
