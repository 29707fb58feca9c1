// The saved-game commands: quick save and load, and saving and loading under a chosen name.
#include <optional>

#include "app/GameDialog.h"
#include "platform/FileIo.h"
#include "settings/SavedGame.h"

namespace velmo {

namespace {

FileDialogRequest SavedGameFileRequest(bool save, const std::string& gameFolder) {
    return {save,       "vsv",
            "untitled", "Velmo Save Files (*.vsv)|*.vsv|All Files (*.*)|*.*||",
            gameFolder, save ? "Save Game As" : "Load Game"};
}

}  // namespace

// A failed write is only reported: the game in play goes on unchanged, and the callers learn
// nothing of it.
void CGameDialog::WriteSavedGame(const std::string& path) {
    if (!SaveFile(path,
                  EncodeSavedGame(records_.state, records_.options.difficulty, records_.hintShown)))
        ShowMessage("I/O Error accessing file " + path, "Warning", MsgIcon::Warning);
}

void CGameDialog::OnQuickSave() {
    if (records_.state.gameIdle) {
        ShowMessage("Quick Save available only during the game", "Attention", MsgIcon::Information);
        return;
    }
    WriteSavedGame(records_.gameFolder + QUICK_SAVE_FILE);
}

void CGameDialog::OnSaveAs() {
    if (records_.state.gameIdle) {
        ShowMessage("Saving game available only during the game", "Attention",
                    MsgIcon::Information);
        return;
    }
    FileDialogResult chosen = window_.FileDialog(SavedGameFileRequest(true, records_.gameFolder));
    if (chosen.ok) WriteSavedGame(chosen.pathName);
}

// The flag decides when the player is asked about giving up a running game. OnLoad passes true and
// asks before the file is read; OnQuickLoad passes false and asks only once the file has proved
// good. A quick load without a save file thus shows "Save game is absent" and never asks.
void CGameDialog::LoadSavedGame(const std::string& path, bool askBeforeReading) {
    // Noted now, because PutIntoForce overwrites the idle flag and still has to know how things
    // stood before.
    const bool gameWasRunning = !records_.state.gameIdle;
    if (askBeforeReading && gameWasRunning && !AskCancelCurrentGame()) return;
    std::optional<Bytes> bytes = ReadFilePrefix(path, MAX_GAME_FILE_BYTES);
    if (!bytes) {
        ShowMessage("Save game is absent", "Attention", MsgIcon::Information);
        return;
    }
    // The whole record is checked before anything of the running game changes.
    std::optional<SavedGame> saved = DecodeSavedGame(*bytes);
    if (!saved) {
        ShowMessage("File " + path + " is not Velmo save file", "Warning", MsgIcon::Warning);
        return;
    }
    if (!askBeforeReading && gameWasRunning && !AskCancelCurrentGame()) return;
    PutIntoForce(*saved, gameWasRunning);
    // The loaded game replaces the kept one, or the kept one is forgotten if the loaded game is
    // idle.
    KeepTheGame();
}

// Also used by TakeUpKeptGame at start-up, with gameWasRunning false. The frames and marks belong
// to the old board, so they are dropped before the new state is copied in.
void CGameDialog::PutIntoForce(const SavedGame& saved, bool gameWasRunning) {
    ForgetBoardFrames(records_);
    records_.state = saved.state;
    records_.options.difficulty = saved.difficulty;
    records_.hintShown = saved.hintShown;
    // When a game was already running, the music is left as it is instead of starting another
    // track.
    if (records_.options.GameMusicOn() && !gameWasRunning) music_.StartRandomTrack();
    records_.state.gameIdle = saved.gameIdle;
    // An idle game sets no timer, and one still running from the game before stops itself at its
    // next tick in OnTimer.
    if (!records_.state.gameIdle)
        window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);  // it rests between games
    RedrawAll();
}

void CGameDialog::OnQuickLoad() {
    LoadSavedGame(records_.gameFolder + QUICK_SAVE_FILE, false);
}

void CGameDialog::OnLoad() {
    FileDialogResult chosen = window_.FileDialog(SavedGameFileRequest(false, records_.gameFolder));
    if (chosen.ok) LoadSavedGame(chosen.pathName, true);
}

}  // namespace velmo
