// The game's picture for the desktop's assistive technology: the board as a table of named
// cells, the panel's numbers as named values, the coming balls as a list, the panel buttons as
// buttons to press, and a status text that says each turn's result. Qt asks for these objects
// only once a screen reader listens; until then nothing here runs.
#pragma once

#include <QObject>
#include <functional>

#include "platform/GameHandlers.h"
#include "platform/PictureWords.h"

class QWidget;

namespace velmo {

class CPictureAccess : public QObject {
  public:
    // Lives as a child of the picture's widget; a press of a button runs its command through
    // runCommand, after the call that asked for it has returned.
    CPictureAccess(QWidget& picture, std::function<void(int)> runCommand);

    // Lets Qt find the picture's interface when it asks for one; loads nothing.
    static void InstallFactory();

    // The game the words come from; null once it is gone.
    void SetGame(IGameHandlers* game) { game_ = game; }
    // Takes the words anew from the game and tells the listeners what changed: the cursor's
    // move as the focus on its cell, changed cells, numbers and balls, the announcements.
    void Refresh();
    // The same, once the call that asks has returned: a screen reader that has just begun to
    // listen finds the words before the game's next handler runs.
    void RefreshSoon();

    const PictureWords& Words() const { return words_; }
    QWidget& Picture() const { return picture_; }
    void Press(int button);
    const std::string& LastAnnouncement() const { return lastAnnouncement_; }

  private:
    QWidget& picture_;
    std::function<void(int)> runCommand_;
    IGameHandlers* game_ = nullptr;
    PictureWords words_;
    std::string lastAnnouncement_;
};

}  // namespace velmo
