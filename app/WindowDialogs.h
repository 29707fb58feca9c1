// The game's dialogs as the game window runs them: message boxes, the player's name dialog, the
// best players tables and the file dialog.
#pragma once

#include "app/GameDialogs.h"
#include "app/GameRecords.h"
#include "platform/Window.h"

namespace velmo {

class CWindowDialogs final : public IGameDialogs {
  public:
    CWindowDialogs(IWindow& window, const GameRecords& records)
        : window_(window), records_(records) {}

    void ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon) override;
    bool AskCancelCurrentGame() override;
    FileDialogResult ChooseFile(const FileDialogRequest& request) override;
    std::string EnterPlayerName() override;
    void ShowBestPlayers(const BestPlayersEntry& entry) override;
    void EndProgram() override { window_.PostQuitMessage(0); }
    bool ProgramEnding() const override { return window_.QuitRequested(); }

  private:
    IWindow& window_;
    const GameRecords& records_;  // the game folder and the skin's table picture
};

}  // namespace velmo
