// The kept game: taken up at the end of the start-up, kept after every turn, a new game, a load
// and at the end of the program, forgotten at game over and at an idle end.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::TakeUpKeptGame() {
    if (window_.QuitRequested()) return;  // a start-up that failed touches no kept game
    if (std::optional<SavedGame> saved = kept_.TakeUp(records_.gameFolder))
        PutIntoForce(*saved, false);
}

void CGameDialog::KeepTheGame() {
    if (records_.state.gameIdle)
        kept_.Forget();
    else
        kept_.Keep(
            EncodeSavedGame(records_.state, records_.options.difficulty, records_.hintShown));
}

}  // namespace velmo
