// Presses on the board: selection, routes and moves.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::OnBoardLButtonDown(int, int) {}

void CGameDialog::OnRButtonDown(int, int) {}

}  // namespace velmo
