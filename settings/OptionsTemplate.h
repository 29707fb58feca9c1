// Template 130, the Options dialog, and the numbers of its controls.
#pragma once

#include "platform/DialogTemplate.h"

namespace velmo {

inline constexpr int IDD_OPTIONS = 130;

// The level controls come in blocks of four: colours, balls per turn, minimal jump, radio button.
// The same control of the next level is 4 higher, as in 1004, 1008, 1012 and 1016 for the colours.
enum OptionsControlId {
    IDC_BALLS_DELAY = 1000,
    IDC_CROSS_DELAY = 1001,
    IDC_MOVE_DELAY = 1002,
    IDC_NEW_BALLS_DELAY = 1003,
    IDC_EASY_COLORS = 1004,
    IDC_EASY_BALLS_PER_TURN = 1005,
    IDC_EASY_MIN_JUMP = 1006,
    IDC_LEVEL_EASY = 1007,
    IDC_NORMAL_COLORS = 1008,
    IDC_NORMAL_BALLS_PER_TURN = 1009,
    IDC_NORMAL_MIN_JUMP = 1010,
    IDC_LEVEL_NORMAL = 1011,
    IDC_HARD_COLORS = 1012,
    IDC_HARD_BALLS_PER_TURN = 1013,
    IDC_HARD_MIN_JUMP = 1014,
    IDC_LEVEL_HARD = 1015,
    IDC_CUSTOM_COLORS = 1016,
    IDC_CUSTOM_BALLS_PER_TURN = 1017,
    IDC_CUSTOM_MIN_JUMP = 1018,
    IDC_LEVEL_CUSTOM = 1019,
    IDC_SHOW_NEXT_ON_PANEL = 1034,
    IDC_SHOW_NEXT_ON_FIELD = 1035,
    IDC_MUSIC_SWITCH = 1036,
    IDC_GAME_MUSIC = 1037,
    IDC_GAME_OVER_MUSIC = 1038,
    IDC_SOUND_SWITCH = 1040,
    IDC_MOVE_BALL_SOUND = 1041,
    IDC_NEW_BALLS_SOUND = 1042,
    IDC_SELECT_BALL_SOUND = 1043,
};

// Each call returns the same object, which lives until the program ends; the first call builds it.
const DialogTemplate& OptionsTemplate();

}  // namespace velmo
