// The activation of the application and the music with it; the music rules live in
// audio/MusicOperations.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::OnActivateApp(bool active) {
    records_.state.appActive = active;
    music_.OnActivateApp(active, records_.state.gameIdle);
}

}  // namespace velmo
