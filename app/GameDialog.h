// The game window: owns the game state, the settings in force, the skin, the back buffer and
// the music state, receives the window's messages and hands each to the rules that own it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "audio/MusicState.h"
#include "game/GameEnv.h"
#include "game/GameState.h"
#include "platform/BackBuffer.h"
#include "platform/Media.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "settings/GameOptions.h"
#include "skins/SkinImages.h"
#include "ui/Layout.h"

namespace velmo {

inline constexpr int ANIMATION_TIMER_ID = 1;
inline constexpr unsigned ANIMATION_TIMER_PERIOD_MS = 50;

class CGameDialog : public IGameEnv {
public:
    CGameDialog(IWindow& window, IMedia& media);
    ~CGameDialog() override;

    // Window lifecycle.
    bool OnInitDialog();
    void OnDestroy();
    void OnOK() {}  // Enter never closes the window
    void OnCancel();  // the close box: ends the program like Exit

    // Input, in client coordinates.
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnRButtonDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnKeyDown(int key);
    void OnCommand(int commandId);
    void OnTimer();
    void OnActivateApp(bool active);
    void OnPaint();

    // Commands.
    void OnNewGame();
    void OnExit();
    void OnOptions();
    void OnQuickSave();
    void OnQuickLoad();
    void OnSaveAs();
    void OnLoad();
    void OnSkin();
    void OnSkinWizard();
    void OnHelpIndex();
    void OnAbout();
    void OnBestScores();

    // Game flow.
    void NewGame();
    void GameOver() override;

    // Drawing into the back buffer and onto the window.
    void ComposeFrame();
    void RedrawAll() override;
    void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) override;
    void DrawPanelButtons();

    // Music; each returns the new value of musicEnabled, which the caller stores.
    int32_t PlayMusicFile(const std::string& path);
    int32_t StopMusic();
    int32_t ResumeMusic();
    int32_t CloseMusic();
    void StartRandomTrack();
    void MusicClockTick();
    // Around a modal dialog: stops the game music when it plays during a game; true when it
    // was paused, to hand to ResumeMusicAfterDialog.
    bool PauseMusicForDialog();
    void ResumeMusicAfterDialog(bool paused);

    // The skin named by options.skinFileName; a SkinLoadResult (0 success, 1 to 4 failures).
    int LoadSkin();

    // Settings file in the game folder.
    int LoadOptions();
    int SaveOptions();
    int FindGameFolder();

    // IGameEnv.
    const GameOptions& Options() const override { return options; }
    const AnimationDelays& Delays() const override { return delays; }
    void PlaySound(const std::string& name) override;
    void Sleep(int32_t ms) override;
    uint32_t Now() override { return media_.TimeGetTime(); }
    int64_t CalendarSeconds() override { return media_.CalendarSeconds(); }
    CRandom& Random() override { return random; }

    IWindow& Window() { return window_; }
    IMedia& Media() { return media_; }

    // The window's state, in the groups the game is described by.
    Layout layout;
    GameState state;
    GameOptions options;
    AnimationDelays delays;
    MusicState music;
    std::unique_ptr<CBackBuffer> backBuffer;
    CRandom random;
    std::string gameFolder;
    int32_t buttonStates[5] = {0, 0, 0, 0, 0};
    std::string tableImagePath;
    std::string skinName;
    std::string skinAuthor;
    SkinImages skin;

private:
    void ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon);
    bool AskCancelCurrentGame();
    void ReportOptionsFileError();
    void ReadOrWriteOptions();
    void TakeDelaysIntoForce(bool withNewBallsDelay);
    void LoadSkinAtStartup();
    void PressPanelButtons(int x, int y);
    void ReleasePanelButtons(int x, int y);
    void OnBoardLButtonDown(int x, int y);
    void SettleMusicAfterOptions(bool musicWasPaused);
    void WriteSavedGame(const std::string& path);
    // Reads and checks the file, asks before a running game is replaced (before reading when
    // `askBeforeReading`), then puts the saved game into force.
    void LoadSavedGame(const std::string& path, bool askBeforeReading);
    // level 0 only shows the tables; 1 to 3 places the result first.
    void RunBestPlayersDialog(const std::string& name, int32_t score, int32_t bestShot, int level);

    IWindow& window_;
    IMedia& media_;
};

}  // namespace velmo
