// The game window's own settings between runs, in the desktop's usual place for an
// application's settings (~/.config/velmo/velmo.conf), not in the game folder: its size and
// state (maximised, full screen), and whether the player has made a jump move.
#pragma once

class QWidget;

namespace velmo {

// Before the window first shows; a first run keeps the size the window has.
void RestoreWindowPlacement(QWidget& window);
void SaveWindowPlacement(const QWidget& window);

bool ReadJumpSeen();
void WriteJumpSeen();

}  // namespace velmo
