// The help window: the program's help page in a browser of its own beside the game.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace velmo {

class CQtHelpWindow : public QDialog {
  public:
    explicit CQtHelpWindow(QWidget* parent);

    // Shows the page at its top; false when it cannot be read.
    bool ShowPage(const QString& path);

  private:
    QTextBrowser* browser_;
    bool placed_ = false;
};

}  // namespace velmo
