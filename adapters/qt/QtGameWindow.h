// The game window on Qt: a menu bar over a surface that shows the game's picture, grown by one
// factor to fit the window (resized, maximised or full screen), the game's timer, message
// boxes, modal dialogs, file dialogs and help.
#pragma once

#include <QAccessible>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/Window.h"
#include "ui/PictureFit.h"

class QEventLoop;
class QMenuBar;

namespace velmo {

class IGameHandlers;
class CHeldInput;
class CQtGameSurface;
class CPictureAccess;
class CQtHelpWindow;
class CQtStatusLine;

class CQtGameWindow : public QWidget, public IWindow, private QAccessible::ActivationObserver {
  public:
    CQtGameWindow();
    ~CQtGameWindow() override;

    void Attach(IGameHandlers& handlers);
    // The game's start-up, then the window shows. False when the start-up asked to end: the
    // game has then been destroyed and the program ends with ExitCode().
    bool Start();
    // The event loop until the game ends; returns the program's exit code.
    int RunEventLoop();
    // Ends the game once: the picture over the back buffer is dropped, then the game's
    // OnDestroy releases it; RunEventLoop then returns ExitCode().
    void Finish();
    // The session ends the game as the close box would, also while the game waits in a modal
    // run: its dialogs and boxes are cancelled (a question answered No), and those it opens
    // afterwards are never shown (a dialog still initialises, so the best players dialog
    // saves the result it places), so that the game keeps what it had before it is destroyed.
    // Another end signal that reaches the window then changes nothing.
    void EndBySignal();
    int ExitCode() const { return quitCode_; }

    // Runs one game handler for the window's input: presses, releases, moves, keys, menu
    // commands and the close box. None runs while another handler runs; while that one waits
    // in a modal run, Qt's modality keeps the input from the window anyway, and while it waits
    // in a scene the input is held for afterwards. A quit asked by the handler ends the game as
    // soon as it returns.
    void Dispatch(const std::function<void(IGameHandlers&)>& handler);
    // Runs one game handler for a tick, an activation change or a paint. These also run while
    // the running handler waits in a modal run (a message box, a dialog, a file dialog): the
    // game lives on behind its dialogs. While a handler waits in a scene none runs: a paint
    // shows what the back buffer holds, and an activation change and a tick come once the
    // handler has returned, as the state then stands and one tick at most.
    void DispatchBehindModals(const std::function<void(IGameHandlers&)>& handler);

    // A wait of a scene (the media's sleep, `ms` milliseconds): the event loop runs, so that the
    // window repaints what the back buffer holds, follows a resize and answers the desktop,
    // while the player's input, ticks, activation changes and commands wait until the running
    // handler has returned, then come in the order they came. A close box or an end signal
    // ends this wait and those after it at once, and the game ends after the handler as the
    // close box ends it.
    void Wait(int ms);

    // The surface's paint: an exposed area is composed anew by the game, a presented one only
    // copied from the back buffer.
    void PaintSurface(QPainter& painter, const QRect& rect);

    // Fits the picture to the surface as it now stands (its size and its screen's scale): the
    // back buffer's larger copy takes the art factor, and a changed fit is composed anew.
    void FitPicture();
    const PictureFit& Fit() const { return fit_; }
    // A point of the surface (Qt's logical pixels) as the picture pixel under the device pixel
    // that holds it.
    PicturePoint ToPicture(QPointF point) const;
    // A rectangle of the picture as it shows on the screen, rounded outwards to Qt's logical
    // pixels.
    QRect OnScreen(const Rect& picture) const;

    // Whether the application is in the foreground; Qt's application state unless a test
    // stands in for it (offscreen Qt never changes that state).
    virtual bool ApplicationActive() const;
    // Hands the application's state to the game when it differs from the one the game has.
    void ApplicationStateChanged();

    // Every message box of the game and of its dialogs; returns IDOK, IDYES or IDNO.
    virtual int AskMessageBox(QWidget* parent, const MessageBoxRequest& request);
    // A box of the game or of one of its dialogs: asked, or once the session has ended the
    // game, answered at once (No to a question) so that nothing waits for a player gone.
    int DialogMessageBox(QWidget* parent, const MessageBoxRequest& request);

    // IWindow.
    void Present(const Rect& rect) override;
    int MessageBox(const MessageBoxRequest& request) override;
    void PostQuitMessage(int exitCode) override;
    bool QuitRequested() const override { return quitRequested_; }
    // An end signal came: no player is left to answer a dialog, even one that a scene cut
    // short still leads to.
    bool EndedBySignal() const { return endedBySignal_; }
    void SetTimer(unsigned periodMs) override;
    void KillTimer() override;
    int RunModal(CDialog& dialog) override;
    FileDialogResult FileDialog(const FileDialogRequest& request) override;
    bool ShowHelp() override;
    void ShowStatus(const std::string& text) override;
    bool JumpSeen() override;
    void RememberJumpSeen() override;
    // Full screen, and back to the window as it was (normal or maximised).
    void ToggleFullScreen() override;
    void OpenGameMenu() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    CQtGameSurface* surface_ = nullptr;
    CQtStatusLine* status_ = nullptr;  // under the picture, outside it
    QString helpPath_;                 // in the language the game speaks
    bool finished_ = false;

  private:
    void accessibilityActiveChanged(bool active) override { readerActive_ = active; }
    void Run(const std::function<void(IGameHandlers&)>& handler);
    // What waited for the handler that has just returned: the end, the fit, activation, a
    // tick, the player's input.
    void CatchUp();
    bool Waiting() const { return waitLoop_ != nullptr; }
    // The close box or an end signal while a scene plays.
    void EndWait();
    void OnTick();
    CBackBuffer* Picture() const;  // the game's back buffer while the game runs
    void DeliverActivation();
    void BeforeModal();
    QWidget* MessageParent() { return isVisible() ? this : nullptr; }

    IGameHandlers* handlers_ = nullptr;
    CPictureAccess* access_ = nullptr;  // a child of the surface
    QMenuBar* menuBar_ = nullptr;
    std::unique_ptr<CQtHelpWindow> help_;  // a window of its own, closed with the game
    std::unique_ptr<CHeldInput> heldInput_;

  protected:  // in its place among the members, so that it still goes before the picture
    QTimer timer_;

  private:
    PictureFit fit_;
    double fitRatio_ = 1;           // the screen's scale fit_ was made for
    QColor background_{Qt::black};  // around the grown picture, as its edge
    bool started_ = false;
    bool loopRunning_ = false;
    bool handlerRunning_ = false;
    int modalDepth_ = 0;  // the modal runs the running handler waits in
    bool presenting_ = false;
    bool composingForPaint_ = false;
    bool quitRequested_ = false;
    bool endedBySignal_ = false;
    int quitCode_ = 0;
    bool activeDelivered_ = true;  // the game starts active
    bool activationMissed_ = false;
    QEventLoop* waitLoop_ = nullptr;  // the running scene's wait
    bool endPending_ = false;         // a close box or end signal came during a scene
    bool tickMissed_ = false;
    bool fitMissed_ = false;  // a new art factor waits until the game can compose it
    // Whether a screen reader listens: followed rather than asked after every tick, since the
    // asking costs about what the tick does.
    bool readerActive_ = false;
};

}  // namespace velmo
