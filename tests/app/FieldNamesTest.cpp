// Each edit field of the game's dialogs is named for a screen reader by the labels around it.
#include <gtest/gtest.h>

#include "platform/FieldNames.h"
#include "scores/PlayerNameTemplate.h"
#include "settings/OptionsTemplate.h"
#include "skins/SkinWizardTemplate.h"

using namespace velmo;

namespace {

// FieldName wants a control's index, since it reads the labels around that place, so the id is
// looked up first. An id the dialog does not have gives a text that matches no expected name and
// shows the number in the failure.
std::string NameOf(const DialogTemplate& dialog, int id) {
    for (size_t i = 0; i < dialog.controls.size(); ++i)
        if (dialog.controls[i].id == id) return FieldName(dialog, i);
    return "no field " + std::to_string(id);
}

}  // namespace

// The label on the field's line comes first and the column's heading follows after a comma, as in
// "Colors quantity  (2-7), Easy". The player name field has no such label and takes the dialog's
// caption.
TEST(FieldNames, TheLabelsOnTheFieldsLineThenItsColumnsOrTheCaption) {
    const struct {
        const DialogTemplate& dialog;
        int field;
        const char* name;
    } cases[] = {
        {OptionsTemplate(), IDC_CROSS_DELAY, "Cross animation"},
        {OptionsTemplate(), IDC_EASY_COLORS, "Colors quantity  (2-7), Easy"},
        {OptionsTemplate(), IDC_CUSTOM_BALLS_PER_TURN, "Balls quantity per turn  (1-7), Custom"},
        {SkinWizardTemplate(), IDC_WIZARD_SOURCE, "Skin Source Directory: ...Velmo\\Skins\\"},
        {OptionsTemplate(), IDC_HARD_MIN_JUMP,
         "Minimal balls quantity which must be deleted (2-5), Hard"},
        {SkinWizardTemplate(), IDC_WIZARD_AUTHOR, "Skin Author:"},
        {PlayerNameTemplate(), IDC_PLAYER_NAME, "Game over ! Enter your name..."},
    };
    for (const auto& c : cases) EXPECT_EQ(NameOf(c.dialog, c.field), c.name);
}
