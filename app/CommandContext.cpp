/*
 * Takes a command through its checks, then its handler, with the button's released look on one
 * side or the other. RunGameCommand is the way in: a refusal at either check returns before
 * anything is shown, and RunWithMusic wraps the handler alone.
 */
#include "app/CommandContext.h"

#include "app/WindowCommands.h"

namespace velmo {

namespace {

void RunWithMusic(const GameCommand& command, CommandContext& context) {
    if (command.music == MusicDuring::PlaysOn) return command.run(context);
    CMusicOperations& music = context.session.Music();
    // The answer is kept across the handler because both ways of taking the music up again need
    // it.
    const bool paused = music.PauseForDialog(context.session.Records().state.gameIdle);
    command.run(context);
    if (command.music == MusicDuring::PausedThenSettled)
        SettleMusicAfterOptions(context, paused);
    else
        music.ResumeAfterDialog(paused);
}

}  // namespace

bool IsEnabled(const GameCommand& command, const CommandContext& context) {
    return !command.enabled || command.enabled(context);
}

void RunGameCommand(const GameCommand& command, CommandContext& context, int releasedButton) {
    if (!IsEnabled(command, context)) return;
    if (command.mayRun && !command.mayRun(context)) return;
    const bool fromButton = releasedButton != NO_BUTTON;
    if (fromButton && command.release == ButtonRelease::BeforeCommand)
        context.screen.ShowButtonReleased(releasedButton);
    RunWithMusic(command, context);
    if (fromButton && command.release == ButtonRelease::AfterCommand)
        context.screen.ShowButtonReleased(releasedButton);
}

}  // namespace velmo
