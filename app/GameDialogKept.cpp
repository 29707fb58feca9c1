// The kept game: taken up at the end of the start-up, kept after every turn, a new game, a load
// and at the end of the program, forgotten at game over and at an idle end.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::TakeUpKeptGame() {
    if (window_.QuitRequested()) return;  // a start-up that failed touches no kept game
    if (std::optional<SavedGame> saved = kept_.TakeUp(records_.gameFolder))
        PutIntoForce(*saved, false);
    ShowKeptGameWarning();
}

void CGameDialog::KeepTheGame() {
    if (records_.state.gameIdle)
        kept_.Forget();
    else
        kept_.Keep(
            EncodeSavedGame(records_.state, records_.options.difficulty, records_.hintShown));
    // At the end of the program nobody would read it, and a signal's end must not wait on it.
    if (!window_.QuitRequested()) ShowKeptGameWarning();
}

void CGameDialog::ShowKeptGameWarning() {
    if (std::optional<std::string> text = kept_.TakeWarning())
        ShowMessage(*text, "Warning", MsgIcon::Warning);
}

}  // namespace velmo
