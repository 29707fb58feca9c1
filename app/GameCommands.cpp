/*
 * Holds the table of the window's commands, with the lookups and texts drawn from it. The lookups
 * by id, key and button scan the rows from the top through Find and hand back a pointer into them,
 * or null, so where two rows share a key the upper one wins. MenuText and CommandsByKey look only
 * at a row's first key, so the order of the keys within a row decides what is shown and how the
 * key lists are sorted.
 */
#include "app/GameCommands.h"

#include <algorithm>

#include "app/CommandContext.h"
#include "app/WindowCommands.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

constexpr auto BEFORE = ButtonRelease::BeforeCommand;
constexpr auto PAUSED = MusicDuring::PausedThenResumed;

// The pointer aims into the rows searched, so it lasts as long as they do; a caller passing rows
// of its own must keep them alive while it uses the result.
template <typename Matches>
const GameCommand* Find(Matches&& matches, std::span<const GameCommand> rows = GameCommands()) {
    auto row = std::find_if(rows.begin(), rows.end(), matches);
    return row == rows.end() ? nullptr : &*row;
}

// Counts on the codes of F1 to F12 being consecutive, as KeyName and CommandsByKey also do when
// they subtract VK_F1.
bool IsFunctionKey(int code) {
    return code >= VK_F1 && code <= VK_F1 + 11;
}

}  // namespace

// The table is built on the first call and lives to the end of the program, so pointers to its
// rows may be kept. A row names its fields in the order GameCommand declares them, as designated
// initialisers require, and a field left out takes its default there: no key, no button, music
// playing on, the button's look after the command. The handlers are plain function pointers, so a
// lambda here can capture nothing and must reach what it needs through the context.
std::span<const GameCommand> GameCommands() {
    static const GameCommand table[] = {
        {.id = ID_NEW_GAME,
         .menu = TrNoop("&Game"),
         .text = TrNoop("&New game"),
         .keys = {{{VK_F2}}},
         .button = BUTTON_START,
         .release = BEFORE,
         .mayRun = [](CommandContext& c) { return c.session.MayEndCurrentGame(); },
         .run = [](CommandContext& c) { c.session.OnNewGame(); },
         .manualText = TrNoop("a new game")},
        {.id = ID_HINT,
         .menu = TrNoop("&Game"),
         .text = TrNoop("&Hint"),
         .keys = {{{VK_H}}},
         .run = [](CommandContext& c) { c.session.OnHint(); },
         .helpNote = TrNoop("the best jump move on the board"),
         // TRANSLATORS: a line break here is one in the manual page's source; it may stand
         // anywhere or nowhere.
         .manualText =
             TrNoop("a hint: the jump move that scores most is laid on the board but for its "
                    "last point, which is\nframed; a left press there makes the move.\nA game "
                    "in which a hint was shown does not enter the best players tables")},
        {.id = ID_SKIN,
         .menu = TrNoop("&Game"),
         .separatorBefore = true,
         .text = TrNoop("S&kin..."),
         .keys = {{{VK_F3}}},
         .run = OnSkin,
         .manualText = TrNoop("choose a skin")},
        {.id = ID_SKIN_WIZARD,
         .menu = TrNoop("&Game"),
         .text = TrNoop("Velmo Skin &Wizard..."),
         .keys = {{{VK_F4}}},
         .music = PAUSED,
         .run = OnSkinWizard,
         .manualText = TrNoop("the skin wizard, which builds a skin from a folder of pictures")},
        {.id = ID_OPTIONS,
         .menu = TrNoop("&Game"),
         .text = TrNoop("O&ptions..."),
         .keys = {{{VK_F5}}},
         .button = BUTTON_OPTIONS,
         .music = MusicDuring::PausedThenSettled,
         .run = OnOptions,
         .manualText =
             TrNoop("the options: animation delays, difficulty, the display of the coming "
                    "balls, music and sounds")},
        {.id = ID_QUICK_SAVE,
         .menu = TrNoop("&Game"),
         .separatorBefore = true,
         .text = TrNoop("Quick &Save"),
         .button = BUTTON_QUICK_SAVE,
         .run = [](CommandContext& c) { c.session.OnQuickSave(); }},
        {.id = ID_QUICK_LOAD,
         .menu = TrNoop("&Game"),
         .text = TrNoop("Quick &Load"),
         .button = BUTTON_QUICK_LOAD,
         .run = [](CommandContext& c) { c.session.OnQuickLoad(); }},
        {.id = ID_SAVE_AS,
         .menu = TrNoop("&Game"),
         .text = TrNoop("Save &As..."),
         .run = [](CommandContext& c) { c.session.OnSaveAs(); }},
        {.id = ID_LOAD,
         .menu = TrNoop("&Game"),
         .text = TrNoop("L&oad..."),
         .run = [](CommandContext& c) { c.session.OnLoad(); }},
        {.id = ID_UNDO,
         .menu = TrNoop("&Game"),
         .separatorBefore = true,
         .text = TrNoop("&Undo"),
         .keys = {{{VK_Z, true}}},
         .enabled = [](const CommandContext& c) { return c.session.CanUndo(); },
         .run = [](CommandContext& c) { c.session.OnUndo(); },
         .helpNote = TrNoop("the last move taken back, with the balls that came after it"),
         .manualText =
             TrNoop("take back the last move with the new balls that came after it, again and "
                    "again to the start of\nthe game or of the game as it was loaded. A game "
                    "in which a move was undone does not\nenter the best players tables")},
        {.id = ID_REDO,
         .menu = TrNoop("&Game"),
         .text = TrNoop("&Redo"),
         .keys = {{{VK_Z, true, true}, {VK_Y, true}}},
         .enabled = [](const CommandContext& c) { return c.session.CanRedo(); },
         .run = [](CommandContext& c) { c.session.OnRedo(); },
         .helpNote = TrNoop("the move taken back, played again with the same new balls"),
         .manualText = TrNoop("play the move taken back again, with the same new balls")},
        {.id = ID_FULL_SCREEN,
         .menu = TrNoop("&Game"),
         .separatorBefore = true,
         .text = TrNoop("&Full screen"),
         .keys = {{{VK_F11}}},
         .run = [](CommandContext& c) { c.window.ToggleFullScreen(); },
         .helpNote = TrNoop("full screen, and back to the window as it was"),
         .manualText =
             TrNoop("full screen, and back; the window can also be resized or maximised, and "
                    "the picture grows\nwith it")},
        {.id = ID_EXIT,
         .menu = TrNoop("&Game"),
         .separatorBefore = true,
         .text = TrNoop("&Exit"),
         .keys = {{{VK_ESCAPE}, {VK_Q, true}}},
         .button = BUTTON_EXIT,
         .release = BEFORE,
         .run = [](CommandContext& c) { c.window.PostQuitMessage(0); },
         .manualText = TrNoop("end the program at once; the game in progress is kept for the next "
                              "start")},
        {.id = ID_GAME_MENU,
         .menu = TrNoop("&Game"),
         .keyOnly = true,
         .text = "Game menu",
         .keys = {{{VK_F10}}},
         .run = [](CommandContext& c) { c.window.OpenGameMenu(); },
         .helpNote = TrNoop("the Game menu, to go through with the arrow keys"),
         .manualText = TrNoop("open the Game menu")},
        {.id = ID_HELP_INDEX,
         .menu = TrNoop("&Help"),
         .text = TrNoop("&Index"),
         .keys = {{{VK_F1}}},
         .run = OnHelpIndex,
         .helpNote = TrNoop("this page"),
         .manualText = TrNoop("the help page")},
        {.id = ID_ABOUT,
         .menu = TrNoop("&Help"),
         .separatorBefore = true,
         .text = TrNoop("&About..."),
         .run = OnAbout},
        {.id = ID_BEST_SCORES,
         .text = TrNoop("&Best scores"),
         .music = PAUSED,
         .run = OnBestScores},
    };
    return table;
}

const GameCommand* CommandWithId(int id) {
    return Find([&](const GameCommand& c) { return c.id == id; });
}

const GameCommand* CommandForKey(KeyChord key, std::span<const GameCommand> rows) {
    // An unused place in a row's keys holds NO_KEY, so without this test an empty chord would
    // match the first row with a place to spare and start a new game.
    if (key.code == NO_KEY) return nullptr;
    const auto named = [&](KeyChord chord) {
        return Find(
            [&](const GameCommand& c) {
                return std::find(c.keys.begin(), c.keys.end(), chord) != c.keys.end();
            },
            rows);
    };
    // The exact chord must be tried first: Ctrl+Shift+Z is Redo, and dropping Shift at once would
    // turn it into Undo. Shift+F2 has no row and so runs as F2. Ctrl is never dropped, so Ctrl+H
    // finds nothing although H is the hint.
    if (const GameCommand* exact = named(key)) return exact;
    return key.shift ? named({key.code, key.ctrl}) : nullptr;
}

// DescribePicture in the game dialog uses the result for each panel button without a test for
// null, so every panel button must keep a row here.
const GameCommand* CommandOfButton(int button) {
    // Rows without a button hold NO_BUTTON themselves, and the first of them, the hint, would be
    // found.
    if (button == NO_BUTTON) return nullptr;
    return Find([&](const GameCommand& c) { return c.button == button; });
}

std::string KeyName(KeyChord key) {
    // TRANSLATORS: the names of the keys as the keyboards of the language print them.
    std::string name = std::string(key.ctrl ? Tr("Ctrl+") : "") + (key.shift ? Tr("Shift+") : "");
    if (IsFunctionKey(key.code)) return name + "F" + std::to_string(key.code - VK_F1 + 1);
    if (key.code == VK_ESCAPE) return name + Tr("Escape");
    // Any other code is taken as the character to print, which suits the table's letters; a key
    // whose code is not its character needs a case of its own above.
    return name + char(key.code);
}

// Only the first key is named: Redo shows Ctrl+Shift+Z and not Ctrl+Y. The text is translated at
// each call, since the table holds it untranslated.
std::string MenuText(const GameCommand& command) {
    const KeyChord first = command.keys[0];
    return std::string(Tr(command.text)) + (first.code == NO_KEY ? "" : "\t" + KeyName(first));
}

std::vector<const GameCommand*> CommandsByKey() {
    std::vector<const GameCommand*> rows;
    for (const GameCommand& command : GameCommands())
        if (command.keys[0].code != NO_KEY) rows.push_back(&command);
    // F1 to F12 rank 0 to 11 and other keys share 100, which puts them behind. A row counts by its
    // first key alone, so Exit goes by Escape.
    const auto rank = [](const GameCommand* c) {
        const int code = c->keys[0].code;
        return IsFunctionKey(code) ? code - VK_F1 : 100;
    };
    // The sort must be stable, for the equal ranks of the other keys leave only the table's order
    // to go by: F1 to F5, F10 and F11 come first, then H, Ctrl+Z, Ctrl+Shift+Z and Escape.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const GameCommand* a, const GameCommand* b) { return rank(a) < rank(b); });
    return rows;
}

}  // namespace velmo
