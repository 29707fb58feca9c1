// The game window's commands, one row each. The menu bar, the command keys, the panel buttons
// and the dispatch of all three are taken from this table: a new command is one more row.
#pragma once

#include <span>

#include "platform/KeyCodes.h"
#include "ui/Layout.h"

namespace velmo {

class CGameDialog;

enum CommandId {
    ID_EXIT = 32785,
    ID_NEW_GAME = 32786,
    ID_QUICK_SAVE = 32787,
    ID_QUICK_LOAD = 32788,
    ID_SAVE_AS = 32789,
    ID_LOAD = 32790,
    ID_SKIN_WIZARD = 32791,
    ID_OPTIONS = 32792,
    ID_BEST_SCORES = 32793,
    ID_SKIN = 32794,
    ID_HELP_INDEX = 32796,
    ID_ABOUT = 32797,
};

inline constexpr int NO_KEY = 0;
inline constexpr int NO_BUTTON = -1;

// What the music does while the command runs: a dialog's command pauses it and resumes it
// afterwards; the Options command settles it by the settings the dialog left.
enum class MusicDuring { PlaysOn, PausedThenResumed, PausedThenSettled };

// When a released panel button takes its released look: before its command runs (once the
// command may run at all), or after.
enum class ButtonRelease { BeforeCommand, AfterCommand };

struct GameCommand {
    int id;
    const char* menu;      // the popup's title; null for the item alone at the bar's right end
    bool separatorBefore;  // a line above the item in its popup
    const char* text;      // "&" marks the access key, "\t" precedes the key's name
    int key;               // the key code that runs it, or NO_KEY
    int button;            // the PanelButton that runs it, or NO_BUTTON
    ButtonRelease release;
    MusicDuring music;
    bool (CGameDialog::*mayRun)();  // asked first; null for a command that always runs
    void (CGameDialog::*handler)();
};

// In the menu's order.
std::span<const GameCommand> GameCommands();

// The row, or null when none has it.
const GameCommand* CommandWithId(int id);
const GameCommand* CommandForKey(int key);
const GameCommand* CommandOfButton(int button);

}  // namespace velmo
