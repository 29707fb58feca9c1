#include "app/GameCommands.h"

#include <algorithm>

#include "app/GameDialog.h"

namespace velmo {

namespace {

using D = CGameDialog;
constexpr auto AFTER = ButtonRelease::AfterCommand, BEFORE = ButtonRelease::BeforeCommand;
constexpr auto PLAYS = MusicDuring::PlaysOn, PAUSED = MusicDuring::PausedThenResumed;

template <typename Field>
const GameCommand* Find(Field GameCommand::*field, int value) {
    const std::span<const GameCommand> all = GameCommands();
    auto row = std::find_if(all.begin(), all.end(),
                            [&](const GameCommand& c) { return c.*field == value; });
    return row == all.end() ? nullptr : &*row;
}

}  // namespace

std::span<const GameCommand> GameCommands() {
    static const GameCommand table[] = {
        {ID_NEW_GAME, "&Game", false, "&New game\tF2", VK_F2, BUTTON_START, BEFORE, PLAYS,
         &D::MayEndCurrentGame, &D::OnNewGame},
        {ID_SKIN, "&Game", true, "S&kin...\tF3", VK_F3, NO_BUTTON, AFTER, PLAYS, nullptr,
         &D::OnSkin},
        {ID_SKIN_WIZARD, "&Game", false, "Velmo Skin &Wizard...\tF4", VK_F4, NO_BUTTON, AFTER,
         PAUSED, nullptr, &D::OnSkinWizard},
        {ID_OPTIONS, "&Game", false, "O&ptions...\tF5", VK_F5, BUTTON_OPTIONS, AFTER,
         MusicDuring::PausedThenSettled, nullptr, &D::OnOptions},
        {ID_QUICK_SAVE, "&Game", true, "Quick &Save", NO_KEY, BUTTON_QUICK_SAVE, AFTER, PLAYS,
         nullptr, &D::OnQuickSave},
        {ID_QUICK_LOAD, "&Game", false, "Quick &Load", NO_KEY, BUTTON_QUICK_LOAD, AFTER, PLAYS,
         nullptr, &D::OnQuickLoad},
        {ID_SAVE_AS, "&Game", false, "Save &As...", NO_KEY, NO_BUTTON, AFTER, PLAYS, nullptr,
         &D::OnSaveAs},
        {ID_LOAD, "&Game", false, "L&oad...", NO_KEY, NO_BUTTON, AFTER, PLAYS, nullptr, &D::OnLoad},
        {ID_EXIT, "&Game", true, "&Exit\tEscape", VK_ESCAPE, BUTTON_EXIT, BEFORE, PLAYS, nullptr,
         &D::OnExit},
        {ID_HELP_INDEX, "&Help", false, "&Index\tF1", VK_F1, NO_BUTTON, AFTER, PLAYS, nullptr,
         &D::OnHelpIndex},
        {ID_ABOUT, "&Help", true, "&About...", NO_KEY, NO_BUTTON, AFTER, PLAYS, nullptr,
         &D::OnAbout},
        {ID_BEST_SCORES, nullptr, false, "&Best scores", NO_KEY, NO_BUTTON, AFTER, PAUSED, nullptr,
         &D::OnBestScores},
    };
    return table;
}

const GameCommand* CommandWithId(int id) {
    return Find(&GameCommand::id, id);
}

const GameCommand* CommandForKey(int key) {
    return key == NO_KEY ? nullptr : Find(&GameCommand::key, key);
}

const GameCommand* CommandOfButton(int button) {
    return button == NO_BUTTON ? nullptr : Find(&GameCommand::button, button);
}

}  // namespace velmo
