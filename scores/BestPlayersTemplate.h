// The best-players dialog: the table picture on the left (painted by the dialog), the level's
// caption, the column heads, the line under the table and the level, Clear and OK buttons.
#pragma once

#include "platform/DialogTemplate.h"

namespace velmo {

inline constexpr int IDD_BEST_PLAYERS = 131;

enum BestPlayersControl {
    IDC_TABLE_FRAME = 1022,
    IDC_LEVEL_TEXT = 1023,
    IDC_MESSAGE_TEXT = 1024,
    IDC_CLEAR = 1025,
    IDC_EASY = 1026,
    IDC_NORMAL = 1027,
    IDC_HARD = 1028,
};

const DialogTemplate& BestPlayersTemplate();

}  // namespace velmo
