// The activation of the application and the music around the game window's dialogs; the music
// rules live in audio/MusicOperations.
#include "app/GameDialog.h"

namespace velmo {

bool CGameDialog::PauseMusicForDialog() {
    return music_.PauseForDialog(records_.state.gameIdle);
}

void CGameDialog::OnActivateApp(bool active) {
    records_.state.appActive = active;
    music_.OnActivateApp(active, records_.state.gameIdle);
}

}  // namespace velmo
