// Where the help window opens: a question of the screen and the game window alone.
#pragma once

#include <QRect>
#include <QSize>

namespace velmo {

// The help window's frame, of the wanted size where the screen is as large: beside the game
// window's frame where the screen has room for it (to the right, else to the left, below,
// above), else the place on the screen where it covers least of the game window. Always
// wholly on the screen (its available area).
QRect HelpWindowFrame(const QRect& screen, const QRect& gameFrame, const QSize& wanted);

}  // namespace velmo
