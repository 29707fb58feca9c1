// The status line under the game's picture: the window's own line of text, in the menus'
// font, two lines high whatever it says, so that the picture above never moves when the
// sentence changes.
#pragma once

#include <QLabel>

namespace velmo {

class CQtStatusLine : public QLabel {
  public:
    explicit CQtStatusLine(QWidget* parent);
};

}  // namespace velmo
