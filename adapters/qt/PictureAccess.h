// The game's picture for the desktop's assistive technology: the board as a table of named
// cells, the panel's numbers as named values, the coming balls as a list, the panel buttons as
// buttons to press, each where it shows on the screen; each turn's result goes to the status
// line. Qt asks for these objects only once a screen reader listens; until then nothing here
// runs.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <string>

#include "platform/GameHandlers.h"
#include "platform/PictureWords.h"

class QWidget;

namespace velmo {

class CPictureAccess : public QObject {
  public:
    // What the window does for the words.
    struct Links {
        // A press of a button, after the call that asked for it has returned.
        std::function<void(int command)> runCommand;
        // What the game said since the last words, one a line, for the status line to tell.
        std::function<void(const std::string& said)> announce;
        // A rectangle of the picture's pixels as it shows on the screen now.
        std::function<QRect(const Rect& picture)> onScreen;
    };

    // Lives as a child of the picture's widget.
    CPictureAccess(QWidget& picture, Links links);

    // Lets Qt find the picture's interface when it asks for one; loads nothing.
    static void InstallFactory();

    // The game the words come from; null once it is gone.
    void SetGame(IGameHandlers* game) { game_ = game; }
    // Takes the words anew from the game and tells the listeners what changed: the cursor's
    // move as the focus on its cell, changed cells, numbers and balls; the announcements go to
    // the status line.
    void Refresh();
    // The same, once the call that asks has returned: a screen reader that has just begun to
    // listen finds the words before the game's next handler runs.
    void RefreshSoon();

    const PictureWords& Words() const { return words_; }
    QWidget& Picture() const { return picture_; }
    QRect OnScreen(const Rect& picture) const { return links_.onScreen(picture); }
    void Press(int button);

  private:
    void Announce();

    QWidget& picture_;
    Links links_;
    IGameHandlers* game_ = nullptr;
    PictureWords words_;
};

}  // namespace velmo
