// The commands of the menu, the keys and the panel buttons, each run through its row of the
// command table.
#include "app/GameCommands.h"
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::OnCommand(int commandId) {
    if (const GameCommand* command = CommandWithId(commandId)) RunCommand(*command);
}

// A released panel button shows its released look before or after its command; a command that
// may not run leaves the button as it was.
void CGameDialog::RunCommand(const GameCommand& command, int releasedButton) {
    if (command.mayRun && !(this->*command.mayRun)()) return;
    const bool fromButton = releasedButton != NO_BUTTON;
    if (fromButton && command.release == ButtonRelease::BeforeCommand)
        ShowButtonReleased(releasedButton);
    RunWithMusic(command);
    if (fromButton && command.release == ButtonRelease::AfterCommand)
        ShowButtonReleased(releasedButton);
}

void CGameDialog::RunWithMusic(const GameCommand& command) {
    if (command.music == MusicDuring::PlaysOn) return (this->*command.handler)();
    const bool paused = music_.PauseForDialog(records_.state.gameIdle);
    (this->*command.handler)();
    if (command.music == MusicDuring::PausedThenSettled)
        SettleMusicAfterOptions(paused);
    else
        music_.ResumeAfterDialog(paused);
}

void CGameDialog::ShowButtonReleased(int button) {
    records_.buttonStates[button] = BUTTON_HOVER;
    DrawPanelButtons();
}

}  // namespace velmo
