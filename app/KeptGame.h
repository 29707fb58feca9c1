// The game in progress, kept in the game folder after every turn and whenever the program
// ends, so that the next start goes on where it was; gone at game over and after an idle end.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/FileIo.h"
#include "platform/FileWithSpare.h"
#include "platform/FolderLock.h"
#include "settings/SavedGame.h"

namespace velmo {

inline constexpr const char* KEPT_GAME_FILE = "velmo-kept.vsv";

class CKeptGame {
  public:
    // Takes the game folder's kept game for this run of the program and hands back the game
    // kept there when it reads as a saved game; a file that does not read is set aside as
    // "velmo-kept.vsv.bak". Whatever else holds the name (a folder, a pipe, a symbolic link
    // wherever it leads) is renamed so, never opened, and the player is told. Nothing when
    // another running copy holds the folder: this run then keeps nothing and removes nothing.
    std::optional<SavedGame> TakeUp(const std::string& gameFolder);

    // The kept game becomes this saved game's bytes, written as every save is, but never
    // through a symbolic link: one that took the name meanwhile is set aside first. Nothing
    // before TakeUp or without the folder.
    void Keep(const Bytes& savedGame);
    // No game is kept any more.
    void Forget();

    // What the player must be told about keeping the game, once per run of the program: the
    // first time it cannot be kept, or what the start found under its name. Nothing after.
    std::optional<std::string> TakeWarning();

  private:
    // Renames what is not a plain file under the kept game's name; false when it stays there.
    bool ClearName();
    void CannotKeep(const std::string& reason);

    std::unique_ptr<CFolderLock> lock_;
    std::string folder_;
    std::string path_;  // empty while this run keeps nothing
    std::unique_ptr<CFileWithSpare> file_;
    std::optional<std::string> warning_;
    bool warned_ = false;
};

}  // namespace velmo
