// The game's menu bar built from its description: popups with their items and the one item
// that stands at the right end of the bar.
#pragma once

#include <functional>

#include "resources/Menu.h"

class QMenuBar;

namespace velmo {

// Each item calls onCommand with its command number. Shortcut texts after "\t" are shown only:
// the keys reach the game as key presses.
void BuildGameMenu(QMenuBar& bar, const MenuBar& menu, const std::function<void(int)>& onCommand);

}  // namespace velmo
