// The game in progress, kept in the game folder after every turn and whenever the program
// ends, so that the next start goes on where it was; gone at game over and after an idle end.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/FileIo.h"
#include "platform/FolderLock.h"
#include "settings/SavedGame.h"

namespace velmo {

inline constexpr const char* KEPT_GAME_FILE = "velmo-kept.vsv";

class CKeptGame {
  public:
    // Takes the game folder's kept game for this run of the program and hands back the game
    // kept there when it reads as a saved game; one that does not read is kept aside as
    // "velmo-kept.vsv.bak". Nothing when another running copy holds the folder: this run then
    // keeps nothing and removes nothing.
    std::optional<SavedGame> TakeUp(const std::string& gameFolder);

    // The kept game becomes this saved game's bytes, written as every save is; nothing before
    // TakeUp or without the folder.
    void Keep(const Bytes& savedGame);
    // No game is kept any more.
    void Forget();

  private:
    std::unique_ptr<CFolderLock> lock_;
    std::string path_;  // empty while this run keeps nothing
};

}  // namespace velmo
