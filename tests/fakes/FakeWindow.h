// A window for tests: records what the game shows and asks, answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "fakes/FakeDialogHost.h"
#include "platform/Window.h"

namespace velmo::test {

class FakeWindow : public IWindow {
  public:
    // A modal run's script: it gets the dialog after OnInitDialog and acts through the host
    // (types, clicks); when the dialog has not ended by then, it is cancelled. After a quit
    // request the dialog is cancelled right after OnInitDialog, its script taken but not run.
    using DialogScript = std::function<void(CDialog&, FakeDialogHost&)>;

    void Present(const Rect& rect) override {
        presents.push_back(rect);
        if (onPresent) onPresent(rect);
    }
    int MessageBox(const MessageBoxRequest& request) override;
    void PostQuitMessage(int exitCode) override {
        quitRequested = true;
        quitCode = exitCode;
    }
    bool QuitRequested() const override { return quitRequested; }
    void SetTimer(unsigned periodMs) override { timerPeriod = periodMs; }
    void KillTimer() override { timerPeriod = 0; }
    int RunModal(CDialog& dialog) override;
    FileDialogResult FileDialog(const FileDialogRequest& request) override;
    void ToggleFullScreen() override { fullScreen = !fullScreen; }
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    bool JumpSeen() override { return jumpSeen; }
    void RememberJumpSeen() override {
        jumpSeen = true;
        ++jumpRemembered;
    }
    void OpenGameMenu() override { ++menuOpened; }
    bool ShowHelp() override {
        ++helpShown;
        return helpWorks;
    }

    // Texts of the message boxes shown so far.
    std::vector<std::string> MessageTexts() const;

    std::vector<Rect> presents;
    std::function<void(const Rect&)> onPresent;  // to look at the back buffer as it is shown
    std::vector<MessageBoxRequest> messages;
    std::deque<int> answers;  // for Yes/No boxes; empty: No
    bool quitRequested = false;
    int quitCode = -1;
    unsigned timerPeriod = 0;
    std::deque<DialogScript> dialogScripts;
    std::vector<int> dialogsRun;  // template ids, in order
    std::vector<FileDialogRequest> fileRequests;
    std::deque<FileDialogResult> fileResults;  // empty: cancelled
    bool fullScreen = false;
    std::vector<std::string> statuses;  // every sentence the status line showed, in order
    bool jumpSeen = true;               // a player who has jumped before: no tip unless a test asks
    int jumpRemembered = 0;
    bool helpWorks = true;
    int helpShown = 0;
    int menuOpened = 0;
};

}  // namespace velmo::test
