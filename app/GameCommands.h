// The game window's commands, one row each. The menu bar with its key names, the command keys,
// the panel buttons, the help page's and the manual page's key lists and the dispatch of all of
// them are taken from this table: a new command is one more row and its handler.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/KeyCodes.h"
#include "ui/Layout.h"

namespace velmo {

struct CommandContext;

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
    ID_FULL_SCREEN = 32798,
    ID_HINT = 32799,
    ID_UNDO = 32800,
    ID_REDO = 32801,
    ID_GAME_MENU = 32802,
};

inline constexpr int NO_KEY = 0;
inline constexpr int NO_BUTTON = -1;

// What the music does while the command runs: a dialog's command pauses it and resumes it
// afterwards; the Options command settles it by the settings the dialog left.
enum class MusicDuring { PlaysOn, PausedThenResumed, PausedThenSettled };

// When a released panel button takes its released look: before its command runs (once the
// command may run at all), or after.
enum class ButtonRelease { BeforeCommand, AfterCommand };

// A key with the modifiers it is pressed with. A key that no row names with Shift runs as the
// key without it.
struct KeyChord {
    int code = NO_KEY;
    bool ctrl = false;
    bool shift = false;
    bool operator==(const KeyChord&) const = default;
};

struct GameCommand {
    int id = 0;
    const char* menu = nullptr;      // the popup's title; null for the item alone at the bar's end
    bool keyOnly = false;            // a key with no menu item: the help page gives its note alone
    bool separatorBefore = false;    // a line above the item in its popup
    const char* text = "";           // "&" marks the access key
    std::array<KeyChord, 2> keys{};  // the menu names the first one
    int button = NO_BUTTON;          // the PanelButton that runs it
    ButtonRelease release = ButtonRelease::AfterCommand;
    MusicDuring music = MusicDuring::PlaysOn;
    // Asked when the menu opens and before a key, an item or a button runs it; null for a
    // command that is always enabled.
    bool (*enabled)(const CommandContext&) = nullptr;
    // Asked once it is enabled, before anything shows that it runs; null when it always runs.
    bool (*mayRun)(CommandContext&) = nullptr;
    void (*run)(CommandContext&) = nullptr;
    // The key lists: the help page names the menu item, with this note after it; the manual
    // page says this of the key.
    const char* helpNote = nullptr;
    const char* manualText = nullptr;
};

// In the menu's order.
std::span<const GameCommand> GameCommands();

// The row, or null when none has it.
const GameCommand* CommandWithId(int id);
// Any of a row's keys runs it.
const GameCommand* CommandForKey(KeyChord key, std::span<const GameCommand> rows = GameCommands());
const GameCommand* CommandOfButton(int button);

// "F2", "Escape", "H", "Ctrl+S", "Ctrl+Shift+Z".
std::string KeyName(KeyChord key);
// The item's text in the player's language, with "\t" and its first key's name when it has
// one.
std::string MenuText(const GameCommand& command);
// The rows that have keys: the function keys in their order, then the others as the menu has
// them.
std::vector<const GameCommand*> CommandsByKey();

}  // namespace velmo
