// The dialogs a game's flow asks the player through: message boxes, the question before a
// running game is given up, the file choice, the name entry and the best players tables.
#pragma once

#include <cstdint>
#include <string>

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace velmo {

// A result for the best players tables; level 0 only shows them, 1 to 3 places the result.
struct BestPlayersEntry {
    std::string name;
    int32_t score = 0;
    int32_t bestShot = 0;
    int level = 0;
};

class IGameDialogs {
  public:
    virtual ~IGameDialogs() = default;

    virtual void ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon) = 0;
    // "Do you want to cancel current game ?"; true for Yes.
    virtual bool AskCancelCurrentGame() = 0;
    virtual FileDialogResult ChooseFile(const FileDialogRequest& request) = 0;
    // The name the player entered at game over.
    virtual std::string EnterPlayerName() = 0;
    virtual void ShowBestPlayers(const BestPlayersEntry& entry) = 0;
    // An error has been shown that the program cannot go on after: it ends once the message in
    // hand has been handled.
    virtual void EndProgram() = 0;
    // The program has been asked to end (its close box, a signal): dialogs still asked for close
    // at once as through their close box, and nothing more should start to play.
    virtual bool ProgramEnding() const = 0;
};

}  // namespace velmo
