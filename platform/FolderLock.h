// One running copy of the game at a time owns what it keeps in a folder: a lock on the folder
// itself, so that no lock file is left there and replacing the files inside never drops it.
#pragma once

#include <string>

#include "platform/UniqueFd.h"

namespace velmo {

class CFolderLock {
  public:
    // Tries once, without waiting. The lock holds while the object lives and goes with the
    // process however it ends.
    explicit CFolderLock(const std::string& folder);

    // True when this copy holds the folder, also where the file system keeps no locks (some
    // network file systems): nothing can be told apart there. False when another copy holds
    // it or the folder does not open.
    bool Held() const { return held_; }
    // True when it is another running copy that holds the folder.
    bool HeldByAnother() const { return heldByAnother_; }

  private:
    UniqueFd folder_;
    bool held_ = false;
    bool heldByAnother_ = false;
};

}  // namespace velmo
