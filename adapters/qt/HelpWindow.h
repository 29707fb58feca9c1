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
    // opens beside the game window. Escape and Ctrl+W close it and give the game window back
    // the focus.
    bool ShowPage(const QString& path, QWidget& game);

  private:
    void PlaceBeside(const QWidget& game);
    void CloseToGame();

    QTextBrowser* browser_;
    QWidget* game_ = nullptr;  // the game window, which owns this one
};

}  // namespace velmo
