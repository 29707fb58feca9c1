// The end of a game and the best-players tables.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::GameOver() {
    state.gameIdle = 1;
    NewGame();
}

void CGameDialog::OnBestScores() {}

}  // namespace velmo
