// The Options dialog and the saved-game commands.
#include <optional>

#include "app/GameDialog.h"
#include "platform/FileIo.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"

namespace velmo {

namespace {

FileDialogRequest SavedGameFileRequest(bool save, const std::string& gameFolder) {
    return {save, "vsv", "untitled", "Velmo Save Files (*.vsv)|*.vsv|All Files (*.*)|*.*||",
            gameFolder};
}

}  // namespace

void CGameDialog::OnOptions() {
    bool paused = PauseMusicForDialog();
    COptionsDialog dialog;
    ReadOrWriteOptions();  // after a failure here the dialog closes at once, as if cancelled
    dialog.settings = options;
    if (window_.RunModal(dialog) == IDOK) {
        options = dialog.settings;
        if (SaveOptions() == 0) {
            ShowMessage(std::string("I/O Error accessing ") + OPTIONS_FILE_NAME, "Error",
                        MsgIcon::Warning);
            window_.PostQuitMessage(0);
        }
        TakeDelaysIntoForce(true);
        RedrawAll();
    }
    SettleMusicAfterOptions(paused);
}

// Game music switched off closes the device; a paused track plays on; game music that was not
// playing during a game (off before, or silenced by a failed command) starts afresh.
void CGameDialog::SettleMusicAfterOptions(bool musicWasPaused) {
    if (options.gameMusic == 0) {
        music.musicPlaying = 0;
        options.musicEnabled = CloseMusic();
    }
    if (musicWasPaused) {
        if (options.gameMusic != 0) {
            music.musicPlaying = 1;
            options.musicEnabled = ResumeMusic();
        }
    } else if (options.gameMusic != 0 && state.gameIdle == 0) {
        StartRandomTrack();
    }
}

void CGameDialog::WriteSavedGame(const std::string& path) {
    if (!WriteFileAtomically(path, EncodeSavedGame(state, options.difficulty)))
        ShowMessage("I/O Error accessing file " + path, "Warning", MsgIcon::Warning);
}

void CGameDialog::OnQuickSave() {
    if (state.gameIdle == 1) {
        ShowMessage("Quick Save available only during the game", "Attention", MsgIcon::Information);
        return;
    }
    WriteSavedGame(gameFolder + QUICK_SAVE_FILE);
}

void CGameDialog::OnSaveAs() {
    if (state.gameIdle == 1) {
        ShowMessage("Saving game available only during the game", "Attention",
                    MsgIcon::Information);
        return;
    }
    FileDialogResult chosen = window_.FileDialog(SavedGameFileRequest(true, gameFolder));
    if (chosen.ok) WriteSavedGame(chosen.pathName);
}

void CGameDialog::LoadSavedGame(const std::string& path, bool askBeforeReading) {
    bool gameWasRunning = state.gameIdle == 0;
    if (askBeforeReading && gameWasRunning && !AskCancelCurrentGame()) return;
    std::optional<Bytes> bytes = ReadWholeFile(path);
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

    int32_t idle = state.gameIdle;
    state = saved->state;
    state.gameIdle = idle;
    options.difficulty = saved->difficulty;
    if (options.gameMusic != 0 && !gameWasRunning) StartRandomTrack();
    state.gameIdle = saved->gameIdle;
    if (state.gameIdle == 0) window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);  // it rests between games
    RedrawAll();
}

void CGameDialog::OnQuickLoad() {
    LoadSavedGame(gameFolder + QUICK_SAVE_FILE, false);
}

void CGameDialog::OnLoad() {
    FileDialogResult chosen = window_.FileDialog(SavedGameFileRequest(false, gameFolder));
    if (chosen.ok) LoadSavedGame(chosen.pathName, true);
}

}  // namespace velmo
