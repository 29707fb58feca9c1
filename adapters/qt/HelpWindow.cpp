#include "adapters/qt/HelpWindow.h"

#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "adapters/qt/HelpPlacement.h"
#include "adapters/qt/QtText.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

constexpr QSize PAGE_SIZE(640, 560);

}  // namespace

CQtHelpWindow::CQtHelpWindow() : browser_(new QTextBrowser(this)) {
    setWindowTitle(ToQString(Tr("Velmo Help")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    resize(PAGE_SIZE);
    for (QKeySequence key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { CloseToGame(); });
}

void CQtHelpWindow::CloseToGame() {
    close();
    if (!game_) return;
    game_->raise();
    game_->activateWindow();
}

bool CQtHelpWindow::ShowPage(const QString& path, QWidget& game) {
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly)) return false;
    page.close();
    browser_->setSource(QUrl::fromLocalFile(path));
    browser_->verticalScrollBar()->setValue(0);
    game_ = &game;
    if (!isVisible()) PlaceBeside(game);
    show();
    raise();
    activateWindow();
    return true;
}

// The help's frame is taken to be as thick as the game's, which the window manager has drawn.
// Under Wayland the compositor places windows itself and the move is not taken.
void CQtHelpWindow::PlaceBeside(const QWidget& game) {
    const QSize decoration = game.frameGeometry().size() - game.size();
    const QRect screen = game.screen()->availableGeometry();
    const QRect frame = HelpWindowFrame(screen, game.frameGeometry(), PAGE_SIZE + decoration);
    resize(frame.size() - decoration);
    move(frame.topLeft());
}

}  // namespace velmo
