// Keys as the game compares them: the window system's keys arrive as these codes. A letter key
// has the code of its capital letter.
#pragma once

namespace velmo {

enum KeyCode {
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_H = 'H',
    VK_Y = 'Y',
    VK_Z = 'Z',
    VK_Q = 'Q',
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F3 = 0x72,
    VK_F4 = 0x73,
    VK_F5 = 0x74,
    VK_F10 = 0x79,
    VK_F11 = 0x7A
};

}  // namespace velmo
