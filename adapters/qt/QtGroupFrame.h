// A group box drawn as the dialog templates expect it: the frame line runs through the middle of
// the title, so that controls placed a line below the box's top lie inside, clear of the title.
#pragma once

#include <QGroupBox>

namespace velmo {

class CQtGroupFrame : public QGroupBox {
  public:
    CQtGroupFrame(const QString& title, QWidget* parent);

    // In the frame's own coordinates. The title's rectangle is empty when there is no title.
    QRect TitleRect() const;
    QRect FrameRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmo
