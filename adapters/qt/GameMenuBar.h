// The game's menu bar and command keys, taken from the game's command table: the popups with
// their items, and the one item that stands at the right end of the bar.
#pragma once

#include <functional>

class QMenuBar;

namespace velmo {

// Each item calls onCommand with its command number; as a popup opens, each of its items is
// enabled as `enabled` says. Key names after "\t" are shown only: the keys reach the game as key
// presses.
void BuildGameMenu(QMenuBar& bar, const std::function<void(int)>& onCommand,
                   const std::function<bool(int)>& enabled);

// The game's key code of a Qt key that some command has, NO_KEY for keys that run no command.
int CommandKey(int qtKey);

}  // namespace velmo
