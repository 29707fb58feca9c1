/*
 * Describes the Options dialog as plain data: its title, size, font and a flat list of controls
 * with their places. Small helpers each fill in one kind of control, Build lists them with
 * translated texts, and OptionsTemplate makes the result on its first call and hands out that same
 * object afterwards. The template carries no setting's value, and ranges such as (2-7) are label
 * text that nothing here enforces.
 */
#include "settings/OptionsTemplate.h"

#include "platform/MessageBox.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

// Default style of Edit, so the four delay fields and the Custom column can be typed in.
constexpr unsigned EDIT_STYLE = STYLE_BORDER | STYLE_AUTOHSCROLL;
// For the Easy, Normal and Hard columns: the player can see those numbers but not type over them.
constexpr unsigned PRESET_STYLE = EDIT_STYLE | STYLE_READONLY;

// Sentences the template shows on two labels, one line each: the translation breaks its line
// where its language wants.
constexpr const char* MIN_JUMP_TEXT = TrNoop("Minimal balls quantity\nwhich must be deleted");
constexpr const char* NEXT_GAME_TEXT = TrNoop(
    "Attention !!! The difficulty you have chosen will operate\nwhen the new game will be "
    "started");

// Controls do not nest: those inside a frame are placed from the dialog's corner, not the frame's.
// Moving a group therefore means moving each control in it too.
ControlTemplate Group(const std::string& text, int x, int y, int w, int h) {
    return {ControlKind::GroupBox, CONTROL_NO_ID, text, x, y, w, h};
}
ControlTemplate Label(const std::string& text, int x, int y, int w, int h) {
    return {ControlKind::StaticLeft, CONTROL_NO_ID, text, x, y, w, h};
}
// The text stays empty because the template holds no values; the id is what tells one field from
// another.
ControlTemplate Edit(int id, int x, int y, int w, int h, unsigned style = EDIT_STYLE) {
    return {ControlKind::Edit, id, "", x, y, w, h, style};
}
ControlTemplate Check(int id, const char* text, int x, int y, int w, int h) {
    return {ControlKind::CheckBox, id, text, x, y, w, h};
}
// The buttons have no text of their own, as their names are separate labels above them at y 89.
// The fixed y and size keep the four in one row, so only x differs.
ControlTemplate Radio(int id, int x, unsigned style = STYLE_NONE) {
    return {ControlKind::RadioButton, id, "", x, 97, 16, 8, style};
}

// Coordinates leave a margin of 7 on each side: the right-hand groups end at 208 + 84 = 292 of
// 299, and the Difficulty group at 78 + 105 = 183 of 190. The four radio buttons stand together,
// the first with STYLE_GROUP; in Windows dialogs such a control opens a group that the following
// ones join, so keep them in sequence.
DialogTemplate Build() {
    return {IDD_OPTIONS,
            Tr("Velmo Options"),
            299,
            190,
            "MS Sans Serif",
            8,
            {
                Group(Tr("Animation Delays"), 7, 7, 116, 68),
                Edit(IDC_BALLS_DELAY, 15, 17, 34, 12),
                Label(Tr("Balls animation"), 51, 20, 51, 8),
                Edit(IDC_CROSS_DELAY, 15, 31, 34, 12),
                Label(Tr("Cross animation"), 51, 34, 50, 8),
                Edit(IDC_MOVE_DELAY, 15, 44, 34, 12),
                Label(Tr("Balls move animation"), 51, 47, 67, 8),
                Edit(IDC_NEW_BALLS_DELAY, 15, 58, 34, 12),
                Label(Tr("New balls animation"), 51, 60, 64, 8),

                Group(Tr("Midi music"), 126, 7, 79, 68),
                Check(IDC_MUSIC_SWITCH, Tr("Disable/Enable"), 131, 23, 65, 10),
                Check(IDC_GAME_MUSIC, Tr("Game music"), 131, 38, 55, 10),
                Check(IDC_GAME_OVER_MUSIC, Tr("Game over music"), 131, 54, 71, 10),

                Group(Tr("Sound"), 208, 7, 84, 68),
                Check(IDC_SOUND_SWITCH, Tr("Disable/Enable"), 214, 17, 65, 10),
                Check(IDC_MOVE_BALL_SOUND, Tr("Move ball"), 214, 31, 47, 10),
                Check(IDC_NEW_BALLS_SOUND, Tr("New balls"), 214, 44, 47, 10),
                Check(IDC_SELECT_BALL_SOUND, Tr("Select ball"), 214, 59, 49, 10),

                Group(Tr("Difficulty"), 7, 78, 197, 105),
                Label(Tr("Easy"), 110, 89, 16, 8),
                Label(Tr("Normal"), 129, 89, 23, 8),
                Label(Tr("Hard"), 155, 89, 16, 8),
                Label(Tr("Custom"), 176, 89, 24, 8),
                Label(Tr("Select difficulty"), 54, 97, 48, 8),
                Radio(IDC_LEVEL_EASY, 113, STYLE_GROUP),
                Radio(IDC_LEVEL_NORMAL, 136),
                Radio(IDC_LEVEL_HARD, 159),
                Radio(IDC_LEVEL_CUSTOM, 184),
                Label(Tr("Colors quantity  (2-7)"), 37, 111, 65, 8),
                Edit(IDC_EASY_COLORS, 108, 108, 18, 12, PRESET_STYLE),
                Edit(IDC_NORMAL_COLORS, 131, 108, 18, 12, PRESET_STYLE),
                Edit(IDC_HARD_COLORS, 155, 108, 18, 12, PRESET_STYLE),
                Edit(IDC_CUSTOM_COLORS, 180, 108, 18, 12),
                Label(Tr("Balls quantity per turn  (1-7)"), 16, 126, 86, 8),
                Edit(IDC_EASY_BALLS_PER_TURN, 108, 124, 18, 12, PRESET_STYLE),
                Edit(IDC_NORMAL_BALLS_PER_TURN, 131, 124, 18, 12, PRESET_STYLE),
                Edit(IDC_HARD_BALLS_PER_TURN, 155, 124, 18, 12, PRESET_STYLE),
                Edit(IDC_CUSTOM_BALLS_PER_TURN, 180, 124, 18, 12),
                Label(TrLine(MIN_JUMP_TEXT, 0), 15, 138, 67, 8),
                Label(TrLine(MIN_JUMP_TEXT, 1), 13, 145, 72, 8),
                Label(Tr("(2-5)"), 88, 142, 15, 8),
                Edit(IDC_EASY_MIN_JUMP, 108, 140, 18, 12, PRESET_STYLE),
                Edit(IDC_NORMAL_MIN_JUMP, 131, 140, 18, 12, PRESET_STYLE),
                Edit(IDC_HARD_MIN_JUMP, 155, 140, 18, 12, PRESET_STYLE),
                Edit(IDC_CUSTOM_MIN_JUMP, 180, 140, 18, 12),
                Label(TrLine(NEXT_GAME_TEXT, 0), 21, 158, 173, 8),
                Label(TrLine(NEXT_GAME_TEXT, 1), 55, 168, 110, 8),

                Group(Tr("Show Next Balls"), 208, 78, 84, 38),
                Check(IDC_SHOW_NEXT_ON_PANEL, Tr("on the main panel"), 215, 89, 72, 10),
                Check(IDC_SHOW_NEXT_ON_FIELD, Tr("on the game field"), 215, 102, 70, 10),

                {ControlKind::DefPushButton, IDOK, Tr("OK"), 208, 120, 84, 30},
                {ControlKind::PushButton, IDCANCEL, Tr("Cancel"), 208, 153, 84, 30},
            }};
}

}  // namespace

const DialogTemplate& OptionsTemplate() {
    // Tr runs inside Build, thus only once: the language must be chosen before the first call, and
    // a later change does not rebuild the texts.
    static const DialogTemplate options = Build();
    return options;
}

}  // namespace velmo
