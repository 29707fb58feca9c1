/*
 * Brings a GameState back to defined values in nested steps: ResetGameState calls
 * ClearSelectionAndRoute, which calls ResetRoute. These three leave the board alone, while
 * WriteIdlePicture overwrites the whole of it. The remaining functions only read the state.
 */
#include "game/GameState.h"

#include <algorithm>

namespace velmo {

void ResetRoute(GameState& s) {
    s.waypointCount = 0;
    s.jumpColor = EMPTY_CELL;
    // Unused slots are zeroed too because operator== compares the whole arrays: leftovers would
    // make otherwise equal states differ.
    s.waypointCol.fill(0);
    s.waypointRow.fill(0);
    s.jumpMarks.fill(MARK_NONE);
}

void ClearSelectionAndRoute(GameState& s) {
    s.ballSelected = false;
    s.selCol = s.selRow = 0;
    ResetRoute(s);
}

void ResetGameState(GameState& s) {
    ClearSelectionAndRoute(s);
    s.nextColor.fill(EMPTY_CELL);
    s.nextCol.fill(EMPTY_CELL);
    s.nextRow.fill(EMPTY_CELL);
    s.score = 0;
    s.bestShot = 0;
}

void WriteIdlePicture(GameState& s) {
    struct Ball {
        int col, row, color;
    };
    static constexpr Ball face[] = {
        {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {2, 1, 0}, {6, 1, 0}, {1, 2, 0}, {7, 2, 0},
        {0, 3, 0}, {2, 3, 6}, {6, 3, 6}, {8, 3, 0}, {0, 4, 0}, {8, 4, 0}, {0, 5, 0},
        {2, 5, 3}, {6, 5, 3}, {8, 5, 0}, {1, 6, 0}, {3, 6, 3}, {4, 6, 3}, {5, 6, 3},
        {7, 6, 0}, {2, 7, 0}, {6, 7, 0}, {3, 8, 0}, {4, 8, 0}, {5, 8, 0}};
    s.board.fill(EMPTY_CELL);
    for (const Ball& b : face) s.Cell(b.col, b.row) = b.color;
}

int CountEmptyCells(const GameState& s) {
    return int(std::count(s.board.begin(), s.board.end(), EMPTY_CELL));
}

// A selected cell holding 99 (empty) or 103 (a ball still waiting to appear) is no ball colour and
// gives -1.
int SelectedBallColor(const GameState& s) {
    if (!s.ballSelected || !OnBoard(s.selCol, s.selRow)) return -1;
    int32_t v = s.Cell(s.selCol, s.selRow);
    return IsBallColor(v) ? v : -1;
}

}  // namespace velmo
