// The game window's client area below the menu bar: shows the picture, grown to fit, and hands
// mouse input to the game in the picture's own coordinates.
#pragma once

#include <QWidget>

namespace velmo {

class CQtGameWindow;

class CQtGameSurface : public QWidget {
  public:
    explicit CQtGameSurface(CQtGameWindow& window);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    CQtGameWindow& window_;
};

}  // namespace velmo
