// Where the help window opens: a question of the screen and the game window alone.
#pragma once

#include <QRect>
#include <QSize>

namespace velmo {

// The help window's frame, of the wanted size where the screen is as large: beside the game
// window's frame to the right or the left wherever 480 pixels of it fit there (narrowed to the
// room, the right side where both have the wanted width, else the wider side), else below or
// above where it fits whole, else the place on the screen where it covers least of the game
// window (so also when the game fills the screen). Always wholly on the screen (its available
// area).
QRect HelpWindowFrame(const QRect& screen, const QRect& gameFrame, const QSize& wanted);

}  // namespace velmo
