// Numbers of templates, menu commands and pictures.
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

enum ResourceId { IDR_MENU = 128, IDI_ICON = 128, IDB_LOGO = 148 };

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

// Keys as the game compares them.
enum KeyCode {
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F3 = 0x72,
    VK_F4 = 0x73,
    VK_F5 = 0x74
};

}  // namespace velmo
