// The help window: the program's help page in a browser of its own beside the game. A window of
// its own, with no parent: a window manager keeps a child window above its parent, and the help
// would then cover the game even while the player plays.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace velmo {

class CQtHelpWindow : public QWidget {
  public:
    CQtHelpWindow();

    // Shows the page at its top; false when it cannot be read. A window that is not open yet
    // opens beside the game window.
    bool ShowPage(const QString& path, const QWidget& game);

  private:
    void PlaceBeside(const QWidget& game);

    QTextBrowser* browser_;
};

}  // namespace velmo
