// Presses on the board: selection, routes and moves, and the frames that answer them.
#include <utility>
#include <vector>

#include "app/GameDialog.h"
#include "game/BoardPresses.h"
#include "game/RouteRefusal.h"
#include "ui/BoardHitTest.h"

namespace velmo {

// A press between games or off the board returns before anything is touched, so the keyboard
// cursor stays where it was.
void CGameDialog::OnBoardLButtonDown(int x, int y) {
    int col = 0, row = 0;
    if (records_.state.gameIdle || !BoardCellAt(records_.layout, x, y, col, row)) return;
    HideBoardCursor();
    PressOnBoard(col, row);
}

// A right press can only add a waypoint, so it needs a selected ball to start the route from.
void CGameDialog::OnRButtonDown(int x, int y) {
    const GameState& state = records_.state;
    int col = 0, row = 0;
    if (!state.appActive || state.gameIdle || !state.ballSelected) return;
    if (!BoardCellAt(records_.layout, x, y, col, row)) return;
    HideBoardCursor();
    PressBoardCell(col, row, RoutePointKind::Waypoint);
}

TurnOutcome CGameDialog::PressBoardCell(int col, int row, RoutePointKind kind) {
    HideFrame(records_.hintEnd);
    HideHintPath();
    HideFrame(records_.refusal);
    GameState& state = records_.state;
    // The refusal is worked out before the press is played, because playing may change the state
    // it is judged by.
    const std::optional<RouteRefusal> refusal = RefusalOfPress(state, col, row, kind);
    const TurnOutcome outcome =
        Play(kind == RoutePointKind::RouteEnd ? BoardLeftPress(state, *this, col, row)
                                              : BoardRightPress(state, *this, col, row));
    // Shown last, so the frame is drawn over whatever the press has just drawn on that cell.
    if (refusal) ShowFrame(records_.refusal, refusal->cell);
    return outcome;
}

// A frame remembers one cell only, so the old one is hidden first; otherwise its picture would
// stay on the board. The time stored here lets OnTimer take a refusal frame away after
// REFUSAL_FRAME_MS.
void CGameDialog::ShowFrame(CellFrame& frame, CellPos cell) {
    HideFrame(frame);
    frame = {true, cell.col, cell.row, Now()};
    RedrawBoardCell(cell.col, cell.row);
}

// The flag is cleared before the redraw, since RedrawBoardCell draws the frames that are still
// shown.
void CGameDialog::HideFrame(CellFrame& frame) {
    if (!frame.shown) return;
    frame.shown = false;
    RedrawBoardCell(frame.col, frame.row);
}

void CGameDialog::ShowHintPath(HintPath path) {
    HideHintPath();
    records_.hintPath = std::move(path);
    records_.hintPath.shown = true;
    for (CellPos cell : CellsUnder(records_.hintPath)) RedrawBoardCell(cell.col, cell.row);
}

void CGameDialog::HideHintPath() {
    // The cells are collected before the flag changes and redrawn after it, so the redraw finds
    // the path already hidden.
    const std::vector<CellPos> cells = CellsUnder(records_.hintPath);
    records_.hintPath.shown = false;
    for (CellPos cell : cells) RedrawBoardCell(cell.col, cell.row);
}

}  // namespace velmo
