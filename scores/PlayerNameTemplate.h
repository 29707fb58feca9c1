// The name entry at the end of a game: one edit field and OK; Escape and the close box reach a
// hidden Cancel button.
#pragma once

#include "platform/DialogTemplate.h"

namespace velmo {

inline constexpr int IDD_PLAYER_NAME = 132;

enum PlayerNameControl { IDC_PLAYER_NAME = 1000 };

const DialogTemplate& PlayerNameTemplate();

}  // namespace velmo
