// The game window on Qt: a menu bar over a surface that shows the game's picture, grown by one
// factor to fit the window (resized, maximised or full screen), the game's timer, message
// boxes, modal dialogs, file dialogs and help.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/Window.h"
#include "ui/PictureFit.h"

class QMenuBar;

namespace velmo {

class IGameHandlers;
class CQtGameSurface;
class CQtHelpWindow;

class CQtGameWindow : public QWidget, public IWindow {
  public:
    CQtGameWindow();
    ~CQtGameWindow() override;

    void Attach(IGameHandlers& handlers) { handlers_ = &handlers; }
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
    // afterwards end at once, so that the game keeps what it had before it is destroyed.
    void EndBySignal();
    int ExitCode() const { return quitCode_; }

    // Runs one game handler for the window's input: presses, releases, moves, keys, menu
    // commands and the close box. None runs while another handler runs; while that one waits
    // in a modal run, Qt's modality keeps the input from the window anyway. A quit asked by
    // the handler ends the game as soon as it returns.
    void Dispatch(const std::function<void(IGameHandlers&)>& handler);
    // Runs one game handler for a tick, an activation change or a paint. These also run while
    // the running handler waits in a modal run (a message box, a dialog, a file dialog): the
    // game lives on behind its dialogs. A handler busy otherwise (a blocking animation) runs no
    // event loop, so nothing can arrive then.
    void DispatchBehindModals(const std::function<void(IGameHandlers&)>& handler);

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

    // Whether the application is in the foreground; Qt's application state unless a test
    // stands in for it (offscreen Qt never changes that state).
    virtual bool ApplicationActive() const;
    // Hands the application's state to the game when it differs from the one the game has.
    void ApplicationStateChanged();

    // Every message box of the game and of its dialogs; returns IDOK, IDYES or IDNO.
    virtual int AskMessageBox(QWidget* parent, const MessageBoxRequest& request);

    // IWindow.
    void Present(const Rect& rect) override;
    int MessageBox(const MessageBoxRequest& request) override;
    void PostQuitMessage(int exitCode) override;
    bool QuitRequested() const override { return quitRequested_; }
    void SetTimer(unsigned periodMs) override;
    void KillTimer() override;
    int RunModal(CDialog& dialog) override;
    FileDialogResult FileDialog(const FileDialogRequest& request) override;
    bool ShowHelp() override;
    // Full screen, and back to the window as it was (normal or maximised).
    void ToggleFullScreen() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    CQtGameSurface* surface_ = nullptr;
    QString helpPath_;  // beside the program
    bool finished_ = false;

  private:
    void Run(const std::function<void(IGameHandlers&)>& handler);
    CBackBuffer* Picture() const;  // the game's back buffer while the game runs
    void DeliverActivation();
    QWidget* MessageParent() { return isVisible() ? this : nullptr; }

    IGameHandlers* handlers_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::unique_ptr<CQtHelpWindow> help_;  // a window of its own, closed with the game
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
};

}  // namespace velmo
