// The game window's messages, one at a time as the window system delivers them: the window
// toolkit calls these, the game implements them. While a handler waits in a modal run (a
// message box, a dialog, a file dialog) the game lives on: OnTimer, OnActivateApp and OnPaint
// may run meanwhile, input never does.
#pragma once

#include "platform/BackBuffer.h"
#include "platform/PictureWords.h"

namespace velmo {

// A key as the game sees it: its virtual code, whether Shift or Ctrl was held, and whether the
// press is the keyboard's own repeat of a held key.
struct KeyPress {
    KeyPress(int code, bool shift = false, bool repeat = false, bool ctrl = false)
        : code(code), shift(shift), repeat(repeat), ctrl(ctrl) {}
    int code;
    bool shift;
    bool repeat;
    bool ctrl;
};

class IGameHandlers {
  public:
    virtual ~IGameHandlers() = default;

    virtual void OnInitDialog() = 0;
    // The picture the window shows; exists from OnInitDialog to OnDestroy.
    virtual CBackBuffer* BackBuffer() = 0;
    virtual void OnPaint() = 0;
    // Mouse messages in client coordinates.
    virtual void OnLButtonDown(int x, int y) = 0;
    virtual void OnLButtonUp(int x, int y) = 0;
    virtual void OnRButtonDown(int x, int y) = 0;
    virtual void OnMouseMove(int x, int y) = 0;
    // A key code (VK_F1 ...); a menu command's number.
    virtual void OnKeyDown(const KeyPress& key) = 0;
    virtual void OnCommand(int commandId) = 0;
    // Asked for each menu item as its menu opens: a command that may not run now is greyed.
    virtual bool CommandEnabled(int /*commandId*/) { return true; }
    // The picture in words, asked only while assistive technology listens; the announcements
    // are handed over once.
    virtual void DescribePicture(PictureWords& /*words*/) {}
    virtual void OnTimer() = 0;
    virtual void OnActivateApp(bool active) = 0;
    // The close box.
    virtual void OnCancel() = 0;
    virtual void OnDestroy() = 0;
};

}  // namespace velmo
