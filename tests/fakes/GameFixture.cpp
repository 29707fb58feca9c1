/*
 * Sets up boards from text, shows them as text, and brings a game to its end through an ordinary
 * left press.
 */
#include "fakes/GameFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmo::test {

void SetBoard(GameState& state, const char* const (&rows)[9]) {
    for (int row = 0; row < BOARD_SIZE; ++row) {
        // A failed assertion returns from this function only: the rows before it are already set
        // and the caller goes on.
        ASSERT_EQ(std::strlen(rows[row]), 9u) << "row " << row;
        for (int col = 0; col < BOARD_SIZE; ++col) {
            char c = rows[row][col];
            state.Cell(col, row) = c == '.' ? EMPTY_CELL : c - '0';
        }
    }
}

void EndTheGame(CGameDialog& game) {
    GameRecords& r = RecordsOf(game);
    GameState& s = r.state;
    s.gameIdle = false;
    r.animation.appActive = true;
    s.board.fill(0);
    s.Cell(1, 0) = EMPTY_CELL;
    s.ballSelected = true;
    s.selCol = s.selRow = 0;
    // With no waypoints, the press below is a plain step from (0, 0) to the neighbouring empty
    // cell (1, 0).
    s.waypointCount = 0;
    Rect cell = r.layout.CellRect(1, 0);
    // One pixel inside the cell's corner, so the press falls within it.
    Handlers(game).OnLButtonDown(cell.left + 1, cell.top + 1);
}

std::string BoardText(const GameState& state) {
    std::string out;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            int32_t v = state.Cell(col, row);
            if (v == EMPTY_CELL)
                out += '.';
            else if (v >= NEW_BALL_OFFSET && v < NEW_BALL_OFFSET + 7)
                out += char('a' + v - NEW_BALL_OFFSET);
            else if (v >= 0 && v <= 9)
                out += char('0' + v);
            else
                out += '?';
        }
        out += '\n';
    }
    return out;
}

}  // namespace velmo::test
