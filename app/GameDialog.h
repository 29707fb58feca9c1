// The game window: receives the window's messages and hands each on, to the game's session for
// the game's flow, to its screen for the picture, to the command table for the commands; the
// scenes of the game are played on it.
#pragma once

#include <cstdint>

#include "app/CommandContext.h"
#include "app/GameRecords.h"
#include "app/GameScreen.h"
#include "app/GameSession.h"
#include "app/StatusLine.h"
#include "app/WindowDialogs.h"
#include "platform/GameHandlers.h"
#include "platform/Media.h"
#include "platform/Window.h"

namespace velmo {

inline constexpr unsigned ANIMATION_TIMER_PERIOD_MS = 50;

class CGameDialog final : public IGameHandlers, private IGameScreen {
  public:
    CGameDialog(IWindow& window, IMedia& media);
    ~CGameDialog() override;

    // The game's records, for tests and tools that look at a game.
    const GameRecords& Records() const { return session_.Records(); }

    // Tests set up a game through it.
    friend struct CGameDialogPeer;

  private:
    // IGameHandlers.
    void OnInitDialog() override;
    CBackBuffer* BackBuffer() override { return screen_.BackBuffer(); }
    void OnPaint() override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    void OnRButtonDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnKeyDown(const KeyPress& key) override;
    void OnCommand(int commandId) override;
    bool CommandEnabled(int commandId) override;
    void DescribePicture(PictureWords& words) override;
    void OnTimer() override;
    void OnActivateApp(bool active) override;
    void OnCancel() override;
    void OnDestroy() override;

    // IGameScreen.
    void ShowWhole(const GameState& board) override { screen_.ShowWhole(board); }
    void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) override {
        screen_.UpdateCell(image, tileCol, tileRow, col, row);
    }
    void RedrawCell(int col, int row) override { screen_.RedrawCell(col, row); }
    void PlaySound(GameSound sound) override;
    void Sleep(int32_t ms) override;

    // The timer runs during a game and rests between games; the status line says what
    // happened.
    void OnGameEvent(const GameEvent& event);

    IWindow& window_;
    IMedia& media_;
    CGameSession session_;
    CWindowDialogs dialogs_;
    CGameScreen screen_;
    CommandContext context_;
    CStatusLine status_;
    // The announcements the window has not taken yet; while nothing takes them, the latest few.
    std::vector<std::string> announcements_;
};

}  // namespace velmo
