// The Options command: the dialog over a fresh read of the settings, and the music after it.
#include "app/GameDialog.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsFile.h"

namespace velmo {

void CGameDialog::OnOptions() {
    COptionsDialog dialog;
    ReadOrWriteOptions();  // after a failure here the dialog closes at once, as if cancelled
    dialog.settings = records_.options;
    if (window_.RunModal(dialog) == IDOK) {
        records_.options = dialog.settings;
        if (!SaveOptions()) {
            ShowMessage(std::string("I/O Error accessing ") + OPTIONS_FILE_NAME, "Error",
                        MsgIcon::Warning);
            window_.PostQuitMessage(0);
        }
        TakeDelaysIntoForce(true);
        RedrawAll();
    }
}

// Game music switched off closes the device; a paused track plays on; game music that was not
// playing during a game (off before, or silenced by a failed command) starts afresh.
void CGameDialog::SettleMusicAfterOptions(bool musicWasPaused) {
    const bool gameMusic = records_.options.GameMusicOn();
    if (!gameMusic) music_.EndGameMusic();
    if (musicWasPaused) {
        if (gameMusic) music_.ResumeAfterDialog(true);
    } else if (gameMusic && !records_.state.gameIdle) {
        music_.StartRandomTrack();
    }
}

}  // namespace velmo
