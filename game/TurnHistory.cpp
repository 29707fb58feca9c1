/*
 * Copies what a game shows into a compact view and back, and walks a list of recorded turns with a
 * single index. Undo and redo just move that index and hand out the record; setting its view on
 * the board is left to the caller.
 */
#include "game/TurnHistory.h"

#include <algorithm>

namespace velmo {

namespace {

template <typename To, typename From, size_t N>
void CopyValues(std::array<To, N>& to, const std::array<From, N>& from) {
    std::transform(from.begin(), from.end(), to.begin(), [](From v) { return To(v); });
}

// What a turn shows, from a game to its view or back.
template <typename To, typename From>
void CopyShown(To& to, const From& from) {
    CopyValues(to.board, from.board);
    CopyValues(to.nextColor, from.nextColor);
    CopyValues(to.nextCol, from.nextCol);
    CopyValues(to.nextRow, from.nextRow);
    to.score = from.score;
    to.bestShot = from.bestShot;
}

}  // namespace

BoardView ViewOf(const GameState& state) {
    BoardView view;
    CopyShown(view, state);
    return view;
}

void PutBack(GameState& state, const BoardView& view) {
    CopyShown(state, view);
    ClearSelectionAndRoute(state);
}

void CTurnHistory::Clear() {
    turns_.clear();
    done_ = 0;
}

void CTurnHistory::Record(const BoardView& before, CellPos moved, const BoardView& after) {
    // Drops the undone turns: with 5 held and 2 undone, done_ is 3 and the new turn becomes the
    // fourth.
    turns_.resize(done_);
    turns_.push_back({before, moved, after});
    done_ = turns_.size();
}

const RecordedTurn* CTurnHistory::Undo() {
    // Steps back before reading, since done_ lies one past the last turn on the board; Redo reads
    // first, then steps.
    return CanUndo() ? &turns_[--done_] : nullptr;
}

const RecordedTurn* CTurnHistory::Redo() {
    return CanRedo() ? &turns_[done_++] : nullptr;
}

}  // namespace velmo
