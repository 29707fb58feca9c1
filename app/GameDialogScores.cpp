// The end of a game and the best-players tables.
#include "app/GameDialog.h"

#include "scores/BestPlayersDialog.h"
#include "scores/PlayerNameDialog.h"
#include "settings/GameOptions.h"

namespace velmo {

namespace {
constexpr const char* GAME_OVER_MUSIC = "midi\\gameover.mid";
constexpr const char* TABLE_MUSIC = "midi\\table.mid";
}  // namespace

void CGameDialog::GameOver() {
    music.musicPlaying = 0;
    options.musicEnabled = CloseMusic();
    if (options.gameOverMusic == 1) options.musicEnabled = PlayMusicFile(GAME_OVER_MUSIC);

    // The numbers in force decide, not the difficulty chosen since the game began.
    const int level = LevelOfNumbers(state.curColorCount, state.curBallsPerTurn, state.curMinJumpBalls);
    if (level == 0) {
        // The game-over tune plays on to its end.
        ShowMessage("Playing the custom difficulty you can not get in the best players table", "Game Over",
                    MsgIcon::Information);
    } else {
        CPlayerNameDialog nameDialog;
        window_.RunModal(nameDialog);
        options.musicEnabled = CloseMusic();
        if (options.tableMusic == 1) options.musicEnabled = PlayMusicFile(TABLE_MUSIC);
        RunBestPlayersDialog(nameDialog.resultName, state.score, state.bestShot, level);
        options.musicEnabled = CloseMusic();
    }
    state.gameIdle = 1;
    NewGame();
}

void CGameDialog::RunBestPlayersDialog(const std::string& name, int32_t score, int32_t bestShot, int level) {
    CBestPlayersDialog dialog;
    dialog.newName = name;
    dialog.newScore = score;
    dialog.newBestShot = bestShot;
    dialog.newLevel = level;
    dialog.gameFolder = gameFolder;
    dialog.tableImagePath = tableImagePath;
    window_.RunModal(dialog);
}

void CGameDialog::OnBestScores() {
    const bool paused = PauseMusicForDialog();
    RunBestPlayersDialog("", 0, 0, 0);
    ResumeMusicAfterDialog(paused);
}

}  // namespace velmo
