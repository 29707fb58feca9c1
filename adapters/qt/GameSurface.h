// The game window's client area: shows the back buffer and hands mouse input to the game in
// client coordinates.
#pragma once

#include <QWidget>

namespace velmo {

class CQtGameWindow;

class CQtGameSurface : public QWidget {
  public:
    explicit CQtGameSurface(CQtGameWindow& window);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    CQtGameWindow& window_;
};

}  // namespace velmo
