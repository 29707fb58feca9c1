// The game window: owns the game's records, the back buffer and the music operations, receives
// the window's messages and hands each to the rules that own it, then acts on what they report.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/GameCommands.h"
#include "app/GameRecords.h"
#include "app/KeptGame.h"
#include "audio/MusicOperations.h"
#include "game/BoardPresses.h"
#include "game/GameEnv.h"
#include "platform/BackBuffer.h"
#include "platform/GameHandlers.h"
#include "platform/Media.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "skins/SkinLoadResult.h"
#include "ui/ScenePlayer.h"

namespace velmo {

inline constexpr unsigned ANIMATION_TIMER_PERIOD_MS = 50;

class CGameDialog final : public IGameHandlers, private IGameEnv, private IBoardScreen {
  public:
    CGameDialog(IWindow& window, IMedia& media);
    ~CGameDialog() override;

    // The game's records, for tests and tools that look at a game.
    const GameRecords& Records() const { return records_; }

    // Tests set up a game through it.
    friend struct CGameDialogPeer;

  private:
    // IGameHandlers.
    void OnInitDialog() override;
    CBackBuffer* BackBuffer() override { return backBuffer_.get(); }
    void OnPaint() override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    void OnRButtonDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnKeyDown(const KeyPress& key) override;
    void OnCommand(int commandId) override;
    void OnTimer() override;
    void OnActivateApp(bool active) override;
    void OnCancel() override;
    void OnDestroy() override;

    // IGameEnv.
    const AnimationDelays& Delays() const override { return records_.delays; }
    uint32_t Now() override { return media_.TimeGetTime(); }
    int64_t CalendarSeconds() override { return media_.CalendarSeconds(); }
    CRandom& Random() override { return random_; }

    // IBoardScreen.
    void ShowWhole(const GameState& board) override;
    void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) override;
    void PlaySound(GameSound sound) override;
    void Sleep(int32_t ms) override;

    // Commands, reached through their rows of the command table.
    friend std::span<const GameCommand> GameCommands();
    // `releasedButton` is the panel button whose release runs the command, or NO_BUTTON.
    void RunCommand(const GameCommand& command, int releasedButton = NO_BUTTON);
    void RunWithMusic(const GameCommand& command);
    void ShowButtonReleased(int button);
    bool MayEndCurrentGame();
    void OnNewGame();
    void OnExit();
    void OnFullScreen();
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
    void OnHint();

    // Game flow. NewGame reports a board that its first balls filled.
    TurnOutcome NewGame();
    void StartGame();
    // Plays a turn of the rules on the window; returns what it led to.
    TurnOutcome Play(Turn turn);
    // A left press on a board cell, by the mouse or the keyboard; a completed turn is kept.
    void PressOnBoard(int col, int row);
    void ActOn(TurnOutcome outcome);
    void GameOver();

    void ComposeFrame(const GameState& state);
    void RedrawAll();
    void DrawPanelButtons();
    void PlayFile(const std::string& name);
    void ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon);
    bool AskCancelCurrentGame();

    // Start-up and settings.
    bool FindGameFolder();
    bool LoadOptions();
    bool SaveOptions();
    void ReportOptionsFileError();
    void ReadOrWriteOptions();
    void TakeDelaysIntoForce(bool withNewBallsDelay);
    SkinLoadResult LoadSkin();
    void LoadSkinAtStartup();

    void PressPanelButtons(int x, int y);
    void ReleasePanelButtons(int x, int y);
    void OnBoardLButtonDown(int x, int y);
    void OnBoardKey(const KeyPress& key);
    void MoveBoardCursor(int dCol, int dRow);
    void HideBoardCursor();
    // A left or right press on a board cell, by mouse or key: the hint's frame goes, and a
    // refused route point frames the cell that broke the rule.
    TurnOutcome PressBoardCell(int col, int row, RoutePointKind kind);
    void ShowFrame(CellFrame& frame, CellPos cell);
    void HideFrame(CellFrame& frame);
    // Draws a board cell anew as it looks now, with its frames, and shows it.
    void RedrawBoardCell(int col, int row);
    // The cell's frames over what it shows: the hint's, a refusal's, the cursor on top.
    void DrawFramesOn(int col, int row);
    void SettleMusicAfterOptions(bool musicWasPaused);
    void WriteSavedGame(const std::string& path);
    // Reads and checks the file, asks before a running game is replaced (before reading when
    // `askBeforeReading`), then puts the saved game into force.
    void LoadSavedGame(const std::string& path, bool askBeforeReading);
    // As a load puts a checked saved game into force; the music starts when no game ran before.
    void PutIntoForce(const SavedGame& saved, bool gameWasRunning);
    // The kept game of the game folder goes on, unless another copy of the game holds it.
    void TakeUpKeptGame();
    // Keeps the game in play, or forgets the kept one between games.
    void KeepTheGame();
    // Tells the player, once a run, that the game cannot be kept or what took its name.
    void ShowKeptGameWarning();
    // level 0 only shows the tables; 1 to 3 places the result first.
    void RunBestPlayersDialog(const std::string& name, int32_t score, int32_t bestShot, int level);

    IWindow& window_;
    IMedia& media_;
    GameRecords records_;
    CRandom random_;
    CMusicOperations music_;
    std::unique_ptr<CBackBuffer> backBuffer_;
    CKeptGame kept_;
};

}  // namespace velmo
