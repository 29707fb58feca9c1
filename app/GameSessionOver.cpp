// The end of a game: the message or the name entry and the best players tables with their tunes,
// then the idle picture; and the game music as the game goes.
#include "app/GameSession.h"
#include "audio/MusicTracks.h"
#include "platform/Translate.h"
#include "settings/GameOptions.h"

namespace velmo {

namespace {

// A hint weighs most, then an undo, then the custom difficulty.
std::string NoTableReason(const GameRecords& records) {
    if (records.hintShown)
        return Tr("A hint was used in this game: you can not get in the best players table");
    if (records.undoUsed)
        return Tr("An undo was used in this game: you can not get in the best players table");
    return Tr("Playing the custom difficulty you can not get in the best players table");
}

}  // namespace

void CGameSession::GameOver() {
    const GameOptions& options = records_.options;
    const GameState& state = records_.state;
    Emit(GameEnded{state.score, state.bestShot});  // the game-over tune starts with it

    // The numbers in force decide, not the difficulty chosen since the game began.
    const int level =
        LevelOfNumbers(state.curColorCount, state.curBallsPerTurn, state.curMinJumpBalls);
    if (level == 0 || records_.hintShown || records_.undoUsed) {
        // The game-over tune plays on to its end.
        dialogs_.ShowMessage(NoTableReason(records_), Tr("Game Over"), MsgIcon::Information);
    } else {
        const std::string name = dialogs_.EnterPlayerName();
        music_.CloseMusic();
        if (options.TableMusicOn() && !dialogs_.ProgramEnding()) music_.PlayMusicFile(MUSIC_TABLE);
        dialogs_.ShowBestPlayers({name, state.score, state.bestShot, level});
        music_.CloseMusic();
    }
    records_.state.gameIdle = true;
    NewGame();  // the idle picture, which never fills the board
}

// Game music starts with a game, and with a load that follows no running game (even of a game
// saved between games); game over ends it for its own tune.
void CGameSession::MusicAfter(const GameEvent& event) {
    const GameOptions& options = records_.options;
    const auto* loaded = std::get_if<GameLoaded>(&event);
    const bool begun = std::holds_alternative<GameStarted>(event) ||
                       std::holds_alternative<KeptGameTakenUp>(event) ||
                       (loaded && !loaded->replacedAGame);
    if (begun && options.GameMusicOn()) music_.StartRandomTrack();
    if (!std::holds_alternative<GameEnded>(event)) return;
    music_.EndGameMusic();
    if (options.GameOverMusicOn()) music_.PlayMusicFile(MUSIC_GAME_OVER);
}

}  // namespace velmo
