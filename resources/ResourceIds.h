// Numbers of the dialog templates.
#pragma once

namespace velmo {

enum TemplateId {
    IDD_GAME = 102,
    IDD_OPTIONS = 130,
    IDD_BEST_PLAYERS = 131,
    IDD_PLAYER_NAME = 132,
    IDD_SKIN_WIZARD = 133,
    IDD_ABOUT = 143,
};

}  // namespace velmo
