// The application object: creates the game window over the platform and runs it.
#pragma once

#include "app/GameDialog.h"

namespace velmo {

class CGameApp {
  public:
    CGameApp(IWindow& window, IMedia& media) : dialog_(window, media) {}
    // What the window system delivers its messages to.
    IGameHandlers& Handlers() { return dialog_; }

  private:
    CGameDialog dialog_;
};

}  // namespace velmo
