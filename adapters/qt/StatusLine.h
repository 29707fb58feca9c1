// The status line under the game's picture: the window's own line of text, in the menus'
// font, two lines high whatever it says, so that the picture above never moves when the
// sentence changes. To a screen reader it is the game's voice: what each handler said, as a
// text that changes, heard again when the same words come again.
#pragma once

#include <QLabel>
#include <QString>

namespace velmo {

class CQtStatusLine : public QLabel {
  public:
    explicit CQtStatusLine(QWidget* parent);

    // Lets Qt find the line's interface when it asks for one; loads nothing.
    static void InstallFactory();

    // Tells the listening reader what the game said; asked only while one listens.
    void Announce(const QString& said);
    const QString& Announced() const { return announced_; }

  private:
    QString announced_;
};

}  // namespace velmo
