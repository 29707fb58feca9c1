// The turns of a game as they were played, to take them back and to bring them again exactly as
// they came. A turn is held as the player saw the game before and after it (the board, the coming
// balls, the score and the best shot) with the cell its ball moved from: 232 bytes a turn, so
// that a game of a thousand turns holds less than a quarter of a megabyte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/GameState.h"
#include "game/Route.h"

namespace velmo {

// What a game shows between turns. Every value a cell or a coming ball holds fits a byte.
struct BoardView {
    std::array<uint8_t, CELL_COUNT> board{};
    std::array<uint8_t, MAX_NEXT_BALLS> nextColor{}, nextCol{}, nextRow{};
    int32_t score = 0;
    int32_t bestShot = 0;
    bool operator==(const BoardView&) const = default;
};

BoardView ViewOf(const GameState& state);
// The view back on the board, with no ball selected, no route and no marks.
void PutBack(GameState& state, const BoardView& view);

struct RecordedTurn {
    BoardView before;
    CellPos moved;  // where the ball stood before its move
    BoardView after;
};

class CTurnHistory {
  public:
    // A new game, or one taken up from a file: nothing to take back.
    void Clear();
    // A move's turn is over; the turns undone before it are gone.
    void Record(const BoardView& before, CellPos moved, const BoardView& after);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < turns_.size(); }
    // The turn taken back or brought again, or null when there is none.
    const RecordedTurn* Undo();
    const RecordedTurn* Redo();

  private:
    std::vector<RecordedTurn> turns_;
    size_t done_ = 0;  // the turns on the board: turns_[0, done_)
};

}  // namespace velmo
