/*
 * Shows a local page in a text browser inside a non-modal dialog, which can be called up again
 * with the same or another page.
 */
#include "platform/qt/HelpWindow.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace velmo {

CQtHelpWindow::CQtHelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle("Velmo Help");
    setModal(false);  // the game goes on beside its help
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    resize(640, 560);
}

bool CQtHelpWindow::ShowPage(const QString& path) {
    // Opened only as a probe: an unreadable page returns false before the browser or the window
    // changes.
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly)) return false;
    page.close();
    browser_->setSource(QUrl::fromLocalFile(path));
    browser_->verticalScrollBar()->setValue(0);
    // Placed on the first showing only, so that a window the player has moved keeps its place.
    if (!placed_ && parentWidget()) {
        move(parentWidget()->frameGeometry().topRight() + QPoint(8, 0));  // beside the board
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace velmo
