// What the game's commands run on, and how a command runs: asked first whether it is enabled
// and may run, with the music paused around a dialog's command and a released panel button's
// look shown before or after it.
#pragma once

#include "app/GameCommands.h"
#include "app/GameDialogs.h"
#include "app/GameScreen.h"
#include "app/GameSession.h"
#include "platform/Media.h"
#include "platform/Window.h"

namespace velmo {

struct CommandContext {
    CGameSession& session;
    CGameScreen& screen;
    IWindow& window;
    IGameDialogs& dialogs;
    IMedia& media;
};

bool IsEnabled(const GameCommand& command, const CommandContext& context);

// `releasedButton` is the panel button whose release runs the command, or NO_BUTTON. A command
// that is not enabled or may not run leaves the button as it was.
void RunGameCommand(const GameCommand& command, CommandContext& context,
                    int releasedButton = NO_BUTTON);

}  // namespace velmo
