// The end of a game and the best-players tables.
#include "app/GameDialog.h"
#include "audio/MusicTracks.h"
#include "scores/BestPlayersDialog.h"
#include "scores/PlayerNameDialog.h"
#include "settings/GameOptions.h"

namespace velmo {

void CGameDialog::GameOver() {
    const GameOptions& options = records_.options;
    const GameState& state = records_.state;
    music_.EndGameMusic();
    if (options.GameOverMusicOn()) music_.PlayMusicFile(MUSIC_GAME_OVER);

    // The numbers in force decide, not the difficulty chosen since the game began.
    const int level =
        LevelOfNumbers(state.curColorCount, state.curBallsPerTurn, state.curMinJumpBalls);
    if (level == 0 || records_.hintShown) {
        // The game-over tune plays on to its end.
        ShowMessage(records_.hintShown
                        ? "A hint was used in this game: you can not get in the best players table"
                        : "Playing the custom difficulty you can not get in the best players table",
                    "Game Over", MsgIcon::Information);
    } else {
        CPlayerNameDialog nameDialog;
        window_.RunModal(nameDialog);
        music_.CloseMusic();
        if (options.TableMusicOn() && !window_.QuitRequested()) music_.PlayMusicFile(MUSIC_TABLE);
        RunBestPlayersDialog(nameDialog.resultName, state.score, state.bestShot, level);
        music_.CloseMusic();
    }
    records_.state.gameIdle = true;
    NewGame();  // the idle picture, which never fills the board
}

void CGameDialog::RunBestPlayersDialog(const std::string& name, int32_t score, int32_t bestShot,
                                       int level) {
    CBestPlayersDialog dialog;
    dialog.newName = name;
    dialog.newScore = score;
    dialog.newBestShot = bestShot;
    dialog.newLevel = level;
    dialog.gameFolder = records_.gameFolder;
    dialog.tableImagePath = records_.tableImagePath;
    window_.RunModal(dialog);
}

void CGameDialog::OnBestScores() {
    RunBestPlayersDialog("", 0, 0, 0);
}

}  // namespace velmo
