// What the game asks of its window: showing the back buffer, message boxes, the quit request,
// the animation timer, modal dialogs, file dialogs, the status line and help.
#pragma once

#include <string>

#include "platform/FileDialog.h"
#include "platform/Geometry.h"
#include "platform/MessageBox.h"

namespace velmo {

class CDialog;

class IWindow {
  public:
    virtual ~IWindow() = default;

    // Copies this rectangle of the back buffer to the same place in the window; it is on screen
    // when the call returns, so a following sleep shows it.
    virtual void Present(const Rect& rect) = 0;

    // Modal; returns the button pressed (IDOK, IDYES or IDNO).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;

    // The current handler runs to its end, then the program ends with this code.
    virtual void PostQuitMessage(int exitCode) = 0;
    virtual bool QuitRequested() const = 0;

    // The animation timer: ticks on the window's thread; a pending tick never piles up.
    virtual void SetTimer(unsigned periodMs) = 0;
    virtual void KillTimer() = 0;

    // Runs a dialog modally; returns IDOK or IDCANCEL. After a quit request it is never shown:
    // its OnInitDialog runs (what the dialog does as it opens still happens), then its
    // OnCancel, as through its close box.
    virtual int RunModal(CDialog& dialog) = 0;

    virtual FileDialogResult FileDialog(const FileDialogRequest& request) = 0;

    // Full screen, or back to the window as it was before.
    virtual void ToggleFullScreen() = 0;

    // The status line under the picture (not part of it): the sentence it shows now.
    virtual void ShowStatus(const std::string& text) = 0;
    // Whether the player has made a jump move in any game so far, kept with the window's own
    // settings rather than the game folder's, so that the tip toward jumps goes for good.
    virtual bool JumpSeen() = 0;
    virtual void RememberJumpSeen() = 0;
    // Opens the menu bar's first popup, as a press on its title does.
    virtual void OpenGameMenu() = 0;

    // Shows the program's help page (beside the program) at its first topic; false when it
    // cannot be shown.
    virtual bool ShowHelp() = 0;
};

}  // namespace velmo
