// A game window whose message boxes are answered by the test and whose application state the
// test sets, handlers that record what the window delivers, and actions inside modal runs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "adapters/qt/GameSurface.h"
#include "adapters/qt/QtGameWindow.h"
#include "adapters/qt/StatusLine.h"
#include "platform/BackBuffer.h"
#include "platform/GameHandlers.h"

namespace velmo::test {

class TestWindow : public CQtGameWindow {
  public:
    int AskMessageBox(QWidget* parent, const MessageBoxRequest& request) override {
        messages.push_back(request);
        parents.push_back(parent);
        if (realBoxes) return CQtGameWindow::AskMessageBox(parent, request);
        if (whileAsking) whileAsking();
        if (request.buttons == MsgButtons::Ok) return IDOK;
        if (answers.empty()) return IDNO;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool ApplicationActive() const override { return active; }
    CQtGameSurface* Surface() const { return surface_; }
    QMenuBar* MenuBar() const { return findChild<QMenuBar*>(); }
    CQtStatusLine* StatusLine() const { return status_; }
    bool Finished() const { return finished_; }
    const QTimer& AnimationTimer() const { return timer_; }
    void SetHelpPath(const QString& path) { helpPath_ = path; }
    // The player switches to another application (false) or back.
    void SetApplicationActive(bool nowActive) {
        active = nowActive;
        ApplicationStateChanged();
    }

    std::vector<MessageBoxRequest> messages;
    std::vector<QWidget*> parents;
    std::deque<int> answers;            // Yes/No boxes; empty: No
    std::function<void()> whileAsking;  // runs while a box is "open"
    bool realBoxes = false;             // Qt's own boxes, in their modal run, instead
    bool active = true;
};

// Runs one action inside each of the next modal runs as they show (a message box, a dialog, a
// file dialog), then closes that modal as Escape would.
inline void InsideTheNextModals(std::vector<std::function<void()>> actions) {
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, actions, next = size_t(0)]() mutable {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal && waited->elapsed() < 5000) return;
        poll->stop();
        if (!modal) ADD_FAILURE() << "no modal run showed for action " << next;
        if (modal) {
            actions[next]();
            modal->reject();
        }
        if (modal && ++next < actions.size()) {
            waited->restart();
            poll->start();
            return;
        }
        poll->deleteLater();
        delete waited;
    });
    poll->start(5);
}

// Records each message as text, e.g. "LButtonDown 45 412".
class RecordingHandlers : public IGameHandlers {
  public:
    void OnInitDialog() override { Record("InitDialog"); }
    CBackBuffer* BackBuffer() override { return &buffer; }
    void OnPaint() override { ++paints; }
    void OnLButtonDown(int x, int y) override { Record("LButtonDown " + Xy(x, y)); }
    void OnLButtonUp(int x, int y) override { Record("LButtonUp " + Xy(x, y)); }
    void OnRButtonDown(int x, int y) override { Record("RButtonDown " + Xy(x, y)); }
    void OnMouseMove(int x, int y) override { Record("MouseMove " + Xy(x, y)); }
    void OnKeyDown(const KeyPress& key) override {
        Record("KeyDown " + std::to_string(key.code) + (key.shift ? " shift" : "") +
               (key.ctrl ? " ctrl" : "") + (key.repeat ? " repeat" : ""));
    }
    void OnCommand(int id) override {
        Record("Command " + std::to_string(id));
        if (onCommand) onCommand(id);
    }
    bool CommandEnabled(int id) override { return id != disabledCommand; }
    void OnTimer() override { Record("Timer"); }
    void OnActivateApp(bool active) override { Record(active ? "ActivateApp 1" : "ActivateApp 0"); }
    void OnCancel() override { Record("Cancel"); }
    void OnDestroy() override { Record("Destroy"); }

    std::vector<std::string> calls;
    int paints = 0;
    CBackBuffer buffer{402, 450};
    std::function<void(int)> onCommand;
    int disabledCommand = 0;

  private:
    static std::string Xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    void Record(const std::string& call) { calls.push_back(call); }
};

}  // namespace velmo::test
