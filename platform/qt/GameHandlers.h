// The game window's messages as the Qt window delivers them, one at a time. The window talks
// to the game only through this, so its event translation can be checked on its own.
#pragma once

#include "app/GameDialog.h"

namespace velmo {

class IGameHandlers {
  public:
    virtual ~IGameHandlers() = default;

    virtual void InitDialog() = 0;
    // The picture the window shows; exists from InitDialog to Destroy.
    virtual CBackBuffer* BackBuffer() = 0;
    virtual void Paint() = 0;
    virtual void LButtonDown(int x, int y) = 0;
    virtual void LButtonUp(int x, int y) = 0;
    virtual void RButtonDown(int x, int y) = 0;
    virtual void MouseMove(int x, int y) = 0;
    virtual void KeyDown(int key) = 0;
    virtual void Command(int commandId) = 0;
    virtual void Timer() = 0;
    virtual void ActivateApp(bool active) = 0;
    virtual void Cancel() = 0;
    virtual void Destroy() = 0;
};

class CGameDialogHandlers final : public IGameHandlers {
  public:
    explicit CGameDialogHandlers(CGameDialog& game) : game_(game) {}

    void InitDialog() override { game_.OnInitDialog(); }
    CBackBuffer* BackBuffer() override { return game_.backBuffer.get(); }
    void Paint() override { game_.OnPaint(); }
    void LButtonDown(int x, int y) override { game_.OnLButtonDown(x, y); }
    void LButtonUp(int x, int y) override { game_.OnLButtonUp(x, y); }
    void RButtonDown(int x, int y) override { game_.OnRButtonDown(x, y); }
    void MouseMove(int x, int y) override { game_.OnMouseMove(x, y); }
    void KeyDown(int key) override { game_.OnKeyDown(key); }
    void Command(int commandId) override { game_.OnCommand(commandId); }
    void Timer() override { game_.OnTimer(); }
    void ActivateApp(bool active) override { game_.OnActivateApp(active); }
    void Cancel() override { game_.OnCancel(); }
    void Destroy() override { game_.OnDestroy(); }

  private:
    CGameDialog& game_;
};

}  // namespace velmo
