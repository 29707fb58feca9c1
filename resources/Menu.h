// The game window's menu bar: two popups and one item at the right end of the bar.
#pragma once

#include <string>
#include <vector>

namespace velmo {

struct MenuItem {
    int command;       // 0 for a separator
    std::string text;  // "&" marks the access key, "\t" precedes the shortcut text
};

struct MenuPopup {
    std::string text;
    std::vector<MenuItem> items;
};

struct MenuBar {
    std::vector<MenuPopup> popups;
    MenuItem rightItem;  // stands alone at the right end of the bar
};

const MenuBar& GameMenu();

}  // namespace velmo
