// The fonts the game's dialogs name, on this system.
#pragma once

#include <QFont>
#include <string>

#include "platform/DialogHost.h"

namespace velmo {

// The dialog font: its size in points at the 96 pixels per inch that dialog units assume.
QFont DialogFont(const std::string& face, int points);

// The font of the game's dialog templates, also given to its menus and message boxes: one
// family in every window, at the size the templates are laid out for.
QFont DesktopFont();

// A font whose character cell (ascent and descent) is at most cellHeight pixels high.
QFont PaintFont(const FontSpec& wanted);

}  // namespace velmo
