// The board and everything a game in progress keeps; a saved game stores all of it.
#pragma once

#include <array>
#include <cstdint>

namespace velmo {

inline constexpr int BOARD_SIZE = 9;
inline constexpr int CELL_COUNT = BOARD_SIZE * BOARD_SIZE;
inline constexpr int32_t EMPTY_CELL = 99;        // also "none" for colours, cells and marks
inline constexpr int32_t NEW_BALL_OFFSET = 100;  // a ball waiting for its appear animation
inline constexpr int32_t MARK_NONE = 99;
inline constexpr int32_t MARK_TENTATIVE = 0;
inline constexpr int32_t MARK_JUMPED = 1;
inline constexpr int MAX_WAYPOINTS = 100;
inline constexpr int MAX_NEXT_BALLS = 7;
inline constexpr int MAX_COLORS = 7;

// Both grids are stored column by column: cell (col, row) is element col * 9 + row.
using Grid = std::array<int32_t, CELL_COUNT>;

inline int CellIndex(int col, int row) {
    return col * BOARD_SIZE + row;
}
inline bool OnBoard(int col, int row) {
    return col >= 0 && col < BOARD_SIZE && row >= 0 && row < BOARD_SIZE;
}

struct GameState {
    Grid board{};
    bool gameIdle = true;
    int32_t selCol = 0, selRow = 0;
    bool ballSelected = false;
    int32_t waypointCount = 0;
    std::array<int32_t, MAX_WAYPOINTS> waypointCol{}, waypointRow{};
    int32_t jumpColor = EMPTY_CELL;
    Grid jumpMarks{};
    int32_t score = 0;
    int32_t bestShot = 0;
    std::array<int32_t, MAX_NEXT_BALLS> nextColor{}, nextCol{}, nextRow{};
    int32_t curBallsPerTurn = 3;
    int32_t curInitialBallCount = 6;
    int32_t curColorCount = 6;
    int32_t curMinJumpBalls = 2;

    int32_t& Cell(int col, int row) { return board[CellIndex(col, row)]; }
    int32_t Cell(int col, int row) const { return board[CellIndex(col, row)]; }
    int32_t& Mark(int col, int row) { return jumpMarks[CellIndex(col, row)]; }
    int32_t Mark(int col, int row) const { return jumpMarks[CellIndex(col, row)]; }

    bool operator==(const GameState&) const = default;

    GameState() {
        board.fill(EMPTY_CELL);
        jumpMarks.fill(MARK_NONE);
        nextColor.fill(EMPTY_CELL);
        nextCol.fill(EMPTY_CELL);
        nextRow.fill(EMPTY_CELL);
    }
};

// The animation delays in force, in milliseconds, and the fixed frame counts.
struct AnimationDelays {
    int32_t bounceDelay = 100;
    int32_t crossDelay = 100;
    int32_t moveDelay = 100;
    int32_t newBallsDelay = 100;

    bool operator==(const AnimationDelays&) const = default;
};

inline constexpr int32_t BOUNCE_FRAME_COUNT = 12;
inline constexpr int32_t CROSS_FRAME_COUNT = 4;
inline constexpr int32_t NEW_BALLS_FRAME_COUNT = 4;

// Resets the selection, the route, the marks, the coming balls, the score and the best shot.
// The board is left alone.
void ResetGameState(GameState& state);

// Clears the selection, the route and the marks (after a move).
void ClearSelectionAndRoute(GameState& state);

// Clears the route and the marks, keeping the selection.
void ResetRoute(GameState& state);

// Empties the board and draws the 27-ball face shown between games.
void WriteIdlePicture(GameState& state);

int CountEmptyCells(const GameState& state);

inline bool IsBallColor(int32_t v) {
    return v >= 0 && v < MAX_COLORS;
}

// The colour of the selected ball, or -1 when the selection names no ball on the board.
int SelectedBallColor(const GameState& state);

}  // namespace velmo
