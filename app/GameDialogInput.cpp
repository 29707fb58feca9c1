// The window's input: presses on the panel buttons and the board, the command keys, the menu's
// commands, and the keys that move a cursor over the board and press on its cell.
#include "app/GameDialog.h"
#include "audio/SoundFiles.h"
#include "platform/KeyCodes.h"
#include "ui/BoardHitTest.h"
#include "ui/PanelButtons.h"

namespace velmo {

namespace {

// Like the mouse, the keys play only in a running game of the active window. A held Space or
// Insert repeats nothing: a second press on the selected ball would drop its route.
void PressBoardKey(const KeyPress& key, CGameSession& session, CGameScreen& screen) {
    const GameRecords& records = session.Records();
    const GameState& state = records.state;
    if (!records.animation.appActive || state.gameIdle) return;
    switch (key.code) {
        case VK_LEFT:
            return screen.MoveBoardCursor(-1, 0);
        case VK_RIGHT:
            return screen.MoveBoardCursor(1, 0);
        case VK_UP:
            return screen.MoveBoardCursor(0, -1);
        case VK_DOWN:
            return screen.MoveBoardCursor(0, 1);
        case VK_SPACE:
        case VK_INSERT:
            break;
        default:
            return;
    }
    const BoardCursor& cursor = records.cursor;
    if (key.repeat || !cursor.shown) return;
    if (key.code == VK_SPACE && !key.shift)
        session.PressCell(cursor.col, cursor.row, RoutePointKind::RouteEnd);
    else if (state.ballSelected)
        session.PressCell(cursor.col, cursor.row, RoutePointKind::Waypoint);
}

}  // namespace

void CGameDialog::OnLButtonDown(int x, int y) {
    GameRecords& records = session_.Records();
    if (!records.animation.appActive) return;
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i) {
        if (!HitsButton(records.layout.buttonRects[i], x, y)) continue;
        records.buttonStates[i] = BUTTON_PRESSED;
        screen_.DrawPanelButtons();
        media_.PlaySoundAsync(records.gameFolder + CLICK_SOUND.file);
    }
    int col = 0, row = 0;
    if (records.state.gameIdle || !BoardCellAt(records.layout, x, y, col, row)) return;
    screen_.HideBoardCursor();
    session_.PressCell(col, row, RoutePointKind::RouteEnd);
}

void CGameDialog::OnLButtonUp(int x, int y) {
    const GameRecords& records = session_.Records();
    if (!records.animation.appActive) return;
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i)
        if (HitsButton(records.layout.buttonRects[i], x, y))
            RunGameCommand(*CommandOfButton(i), context_, i);
}

void CGameDialog::OnRButtonDown(int x, int y) {
    const GameRecords& records = session_.Records();
    const GameState& state = records.state;
    int col = 0, row = 0;
    if (!records.animation.appActive || state.gameIdle || !state.ballSelected) return;
    if (!BoardCellAt(records.layout, x, y, col, row)) return;
    screen_.HideBoardCursor();
    session_.PressCell(col, row, RoutePointKind::Waypoint);
}

void CGameDialog::OnMouseMove(int x, int y) {
    GameRecords& records = session_.Records();
    if (TrackPointer(records.layout, records.buttonStates, x, y)) screen_.DrawPanelButtons();
}

void CGameDialog::OnKeyDown(const KeyPress& key) {
    if (const GameCommand* command = CommandForKey({key.code, key.ctrl, key.shift}))
        return RunGameCommand(*command, context_);
    PressBoardKey(key, session_, screen_);
}

void CGameDialog::OnCommand(int commandId) {
    if (const GameCommand* command = CommandWithId(commandId)) RunGameCommand(*command, context_);
}

bool CGameDialog::CommandEnabled(int commandId) {
    const GameCommand* command = CommandWithId(commandId);
    return command && IsEnabled(*command, context_);
}

}  // namespace velmo
