#include "adapters/qt/QtGameWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <cmath>

#include "adapters/qt/GameMenuBar.h"
#include "adapters/qt/GameSurface.h"
#include "adapters/qt/HeldInput.h"
#include "adapters/qt/HelpWindow.h"
#include "adapters/qt/KeyPlaces.h"
#include "adapters/qt/PaintedTable.h"
#include "adapters/qt/PictureAccess.h"
#include "adapters/qt/QtDialogHost.h"
#include "adapters/qt/QtFileDialog.h"
#include "adapters/qt/QtMessageBox.h"
#include "adapters/qt/QtText.h"
#include "adapters/qt/ResourcePixmap.h"
#include "adapters/qt/StatusLine.h"
#include "adapters/qt/WindowPlacement.h"
#include "app/GameFolderSetup.h"
#include "platform/GameHandlers.h"
#include "platform/KeyCodes.h"
#include "platform/Language.h"
#include "resources/ResourceImages.h"
#include "ui/Layout.h"

namespace velmo {

namespace {

// The game's key codes: the commands' keys as the menu names them, then the board's keys; 0
// for keys the game does not know.
int GameKey(const QKeyEvent& event) {
    if (event.modifiers() & Qt::AltModifier) return 0;  // left to the window manager
    if (int command = CommandKey(LatinKeyAtPlace(event))) return command;
    switch (event.key()) {
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Insert:
            return VK_INSERT;
        default:
            return 0;
    }
}

}  // namespace

CQtGameWindow::CQtGameWindow()
    : helpPath_(QString::fromStdString(HelpPagePath(
          QCoreApplication::applicationFilePath().toStdString(), CatalogueLanguage()))) {
    // Before the widgets whose interfaces they make: Qt keeps the first interface it makes.
    CPictureAccess::InstallFactory();
    CQtStatusLine::InstallFactory();
    CQtPaintedTable::InstallFactory();
    setWindowTitle("Velmo");
    QPixmap icon = ResourcePixmap(IDI_ICON);
    if (!icon.isNull()) setWindowIcon(icon);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    const auto runCommand = [this](int id) {
        Dispatch([id](IGameHandlers& h) { h.OnCommand(id); });
    };
    BuildGameMenu(*menuBar_, runCommand,
                  [this](int id) { return !handlers_ || handlers_->CommandEnabled(id); });
    layout->setMenuBar(menuBar_);
    surface_ = new CQtGameSurface(*this);
    layout->addWidget(surface_);
    status_ = new CQtStatusLine(this);
    layout->addWidget(status_);
    access_ = new CPictureAccess(
        *surface_,
        {runCommand, [this](const std::string& said) { status_->Announce(ToQString(said)); },
         [this](const Rect& picture) { return OnScreen(picture); }});
    heldInput_ = std::make_unique<CHeldInput>();

    readerActive_ = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { OnTick(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this] { ApplicationStateChanged(); });
}

// The game may be gone already: nothing that Qt still sends while closing may reach it.
CQtGameWindow::~CQtGameWindow() {
    QAccessible::removeActivationObserver(this);
    handlers_ = nullptr;
    access_->SetGame(nullptr);
    disconnect(qApp, nullptr, this, nullptr);
}

void CQtGameWindow::Attach(IGameHandlers& handlers) {
    handlers_ = &handlers;
    access_->SetGame(&handlers);
}

bool CQtGameWindow::Start() {
    started_ = true;
    Dispatch([](IGameHandlers& h) { h.OnInitDialog(); });
    if (finished_) return false;
    FitPicture();
    RestoreWindowPlacement(*this);
    show();
    surface_->setFocus();
    return true;
}

int CQtGameWindow::RunEventLoop() {
    loopRunning_ = true;
    QApplication::exec();
    loopRunning_ = false;
    Finish();
    return quitCode_;
}

void CQtGameWindow::Finish() {
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    heldInput_->Drop();  // the game that it was for has ended
    surface_->ShowPicture(nullptr, fit_, fitRatio_);
    if (started_ && isVisible()) SaveWindowPlacement(*this);
    if (started_ && handlers_) handlers_->OnDestroy();
    if (help_) help_->close();
    hide();
    if (loopRunning_) QCoreApplication::exit(quitCode_);
}

void CQtGameWindow::Dispatch(const std::function<void(IGameHandlers&)>& handler) {
    if (!handlerRunning_) Run(handler);
}

void CQtGameWindow::DispatchBehindModals(const std::function<void(IGameHandlers&)>& handler) {
    if (!handlerRunning_ || modalDepth_ > 0) Run(handler);
}

// A handler that runs behind a modal run starts with no modal run of its own.
void CQtGameWindow::Run(const std::function<void(IGameHandlers&)>& handler) {
    if (!handlers_ || finished_) return;
    {
        QScopedValueRollback running(handlerRunning_, true);
        QScopedValueRollback modalRuns(modalDepth_, 0);
        handler(*handlers_);
    }
    if (readerActive_ && !finished_) access_->Refresh();
    if (!handlerRunning_) CatchUp();  // else the handler that waits in the modal run goes on
}

// Each step may run a handler, which catches up in turn; each flag is cleared before.
void CQtGameWindow::CatchUp() {
    if (quitRequested_) return Finish();
    if (endPending_) {
        endPending_ = false;
        return Dispatch([](IGameHandlers& h) { h.OnCancel(); });
    }
    if (fitMissed_) {
        fitMissed_ = false;
        FitPicture();
    }
    if (activationMissed_) DeliverActivation();
    // The tick that came during the scene, as an overdue timer gives one, the next a period on.
    if (tickMissed_ && timer_.isActive()) {
        tickMissed_ = false;
        timer_.start();
        DispatchBehindModals([](IGameHandlers& h) { h.OnTimer(); });
    }
    if (!handlerRunning_ && !finished_) heldInput_->Deliver();
}

void CQtGameWindow::OnTick() {
    if (handlerRunning_ && modalDepth_ == 0) {
        tickMissed_ = true;
        return;
    }
    DispatchBehindModals([](IGameHandlers& h) { h.OnTimer(); });
}

void CQtGameWindow::Wait(int ms) {
    if (ms <= 0 || endPending_ || finished_) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QEventLoop* outer = std::exchange(waitLoop_, &loop);
    heldInput_->SetHolding(true);
    loop.exec();
    waitLoop_ = outer;
    heldInput_->SetHolding(Waiting());
    if (!handlerRunning_ && !Waiting()) CatchUp();  // a wait outside a handler: none will
}

void CQtGameWindow::EndWait() {
    endPending_ = true;
    if (waitLoop_) waitLoop_->quit();
}

void CQtGameWindow::EndBySignal() {
    if (finished_ || endedBySignal_) return;  // what the first one began ends the game
    endedBySignal_ = true;
    if (!handlerRunning_) return Dispatch([](IGameHandlers& h) { h.OnCancel(); });
    if (Waiting()) return EndWait();  // nothing of the game runs in the middle of a scene
    // The handler that waits in its modal runs ends once they have returned.
    Run([](IGameHandlers& h) { h.OnCancel(); });
    for (int i = 0; i < 16; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void CQtGameWindow::FitPicture() {
    const Layout layout;
    fitRatio_ = surface_->devicePixelRatioF();
    fit_ = velmo::FitPicture(int(std::lround(surface_->width() * fitRatio_)),
                             int(std::lround(surface_->height() * fitRatio_)), layout.windowWidth,
                             layout.windowHeight, fitRatio_);
    CBackBuffer* buffer = Picture();
    if (!buffer || surface_->Shows(buffer, fit_)) return;
    // A new copy is black until the game composes it, which it cannot in the middle of a
    // scene: until then the copy there is grows or shrinks to the new size.
    if (Waiting() && buffer->LargerFactor() != fit_.ArtFactor()) {
        fitMissed_ = true;
        surface_->ShowPicture(buffer, fit_, fitRatio_);
        return;
    }
    surface_->ShowPicture(nullptr, fit_, fitRatio_);  // before the memory it shows may go
    buffer->SetLargerCopy(fit_.ArtFactor(), layout.windowWidth, layout.windowHeight);
    surface_->ShowPicture(buffer, fit_, fitRatio_);  // composed by the next paint
}

CBackBuffer* CQtGameWindow::Picture() const {
    return started_ && !finished_ && handlers_ ? handlers_->BackBuffer() : nullptr;
}

QRect CQtGameWindow::OnScreen(const Rect& picture) const {
    const Rect area = fit_.ToArea(picture);
    const QRect shown = QRectF(area.left / fitRatio_, area.top / fitRatio_, area.width / fitRatio_,
                               area.height / fitRatio_)
                            .toAlignedRect();
    return {surface_->mapToGlobal(shown.topLeft()), shown.size()};
}

PicturePoint CQtGameWindow::ToPicture(QPointF point) const {
    return fit_.ToPicture(std::floor(point.x() * fitRatio_) + 0.5,
                          std::floor(point.y() * fitRatio_) + 0.5);
}

void CQtGameWindow::ToggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void CQtGameWindow::OpenGameMenu() {
    const QList<QAction*> popups = menuBar_->actions();
    if (!popups.isEmpty()) menuBar_->setActiveAction(popups.first());
}

void CQtGameWindow::PaintSurface(QPainter& painter, const QRect& rect) {
    if (surface_->devicePixelRatioF() != fitRatio_) FitPicture();  // on a screen of another scale
    if (!presenting_) {
        composingForPaint_ = true;
        DispatchBehindModals([](IGameHandlers& h) { h.OnPaint(); });
        composingForPaint_ = false;
        const Layout layout;
        if (const CBackBuffer* buffer = Picture())
            background_ =
                QColor::fromRgb(PictureEdgeColor(*buffer, layout.windowWidth, layout.windowHeight));
    }
    surface_->CopyPicture(painter, rect, !presenting_, background_);
}

void CQtGameWindow::Present(const Rect& rect) {
    // A paint composes and then copies everything it covers itself.
    if (composingForPaint_) return;
    if (!surface_->isVisible()) return surface_->PictureMissed();
    const QRect shown = surface_->PictureChanged(rect);
    presenting_ = true;
    surface_->repaint(shown);
    presenting_ = false;
}

// A reader hears what the game said before the box or dialog it led to, game over before the
// name entry; the input held for the window is for a game that now waits.
void CQtGameWindow::BeforeModal() {
    heldInput_->Drop();
    if (QAccessible::isActive() && !finished_) access_->Refresh();
}

int CQtGameWindow::AskMessageBox(QWidget* parent, const MessageBoxRequest& request) {
    return ShowMessageBox(parent, request);
}

int CQtGameWindow::MessageBox(const MessageBoxRequest& request) {
    BeforeModal();
    QScopedValueRollback modalRun(modalDepth_, modalDepth_ + 1);
    return DialogMessageBox(MessageParent(), request);
}

int CQtGameWindow::DialogMessageBox(QWidget* parent, const MessageBoxRequest& request) {
    if (endedBySignal_) return request.buttons == MsgButtons::YesNo ? IDNO : IDOK;
    return AskMessageBox(parent, request);
}

void CQtGameWindow::PostQuitMessage(int exitCode) {
    quitRequested_ = true;
    quitCode_ = exitCode;
    if (!handlerRunning_) Finish();
}

// A timer started or stopped anew owes no tick from before.
void CQtGameWindow::SetTimer(unsigned periodMs) {
    tickMissed_ = false;
    timer_.start(int(periodMs));
}

void CQtGameWindow::KillTimer() {
    tickMissed_ = false;
    timer_.stop();
}

int CQtGameWindow::RunModal(CDialog& dialog) {
    BeforeModal();
    QScopedValueRollback modalRun(modalDepth_, modalDepth_ + 1);
    CQtDialogHost host(dialog, *this, MessageParent());
    int result = host.Run();
    // The style keeps each control's look drawn under the dialog's palette, which is new with
    // every dialog: the looks of a closed dialog are never drawn again, and kept they add up
    // game after game.
    QPixmapCache::clear();
    return result;
}

FileDialogResult CQtGameWindow::FileDialog(const FileDialogRequest& request) {
    if (endedBySignal_) return {};
    BeforeModal();
    QScopedValueRollback modalRun(modalDepth_, modalDepth_ + 1);
    return RunFileDialog(MessageParent(), request);
}

bool CQtGameWindow::ShowHelp() {
    if (!QFileInfo(helpPath_).isFile()) return false;
    if (!help_) help_ = std::make_unique<CQtHelpWindow>();
    return help_->ShowPage(helpPath_, *this);
}

void CQtGameWindow::ShowStatus(const std::string& text) {
    status_->setText(ToQString(text));
}

bool CQtGameWindow::JumpSeen() {
    return ReadJumpSeen();
}

void CQtGameWindow::RememberJumpSeen() {
    WriteJumpSeen();
}

void CQtGameWindow::keyPressEvent(QKeyEvent* event) {
    int code = GameKey(*event);
    if (code != 0) {
        KeyPress key(code, event->modifiers() & Qt::ShiftModifier, event->isAutoRepeat(),
                     event->modifiers() & Qt::ControlModifier);
        Dispatch([key](IGameHandlers& h) { h.OnKeyDown(key); });
        return;
    }
    // Enter is the game window's OK action, which does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QWidget::keyPressEvent(event);
}

void CQtGameWindow::closeEvent(QCloseEvent* event) {
    if (finished_) return event->accept();
    event->ignore();
    if (Waiting()) return EndWait();
    Dispatch([](IGameHandlers& h) { h.OnCancel(); });
}

bool CQtGameWindow::ApplicationActive() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void CQtGameWindow::ApplicationStateChanged() {
    if (handlerRunning_ && modalDepth_ == 0) {
        activationMissed_ = true;
        return;
    }
    DeliverActivation();
}

// Activation is a state rather than an event: a change that came while a handler was busy
// outside a modal run is delivered once it has returned, as the state then stands.
void CQtGameWindow::DeliverActivation() {
    activationMissed_ = false;
    bool active = ApplicationActive();
    if (active == activeDelivered_) return;
    activeDelivered_ = active;
    DispatchBehindModals([active](IGameHandlers& h) { h.OnActivateApp(active); });
}

}  // namespace velmo
