// The game's picture in words, for a screen reader: what each board cell, the panel's numbers,
// the coming balls and the panel buttons show, and what the last turns did. The game writes
// them; the window hands them to the desktop's assistive technology.
#pragma once

#include <string>
#include <vector>

namespace velmo {

struct NamedValue {
    std::string name;
    std::string value;  // empty while the picture shows none
};

struct PanelButtonWords {
    std::string name;
    int command = 0;  // what a press of the button runs, as a menu item would
};

struct PictureWords {
    std::string boardName;
    int rows = 0, columns = 0;
    std::vector<std::string> cells;  // row by row
    bool cursorShown = false;
    int cursorRow = 0, cursorColumn = 0;
    NamedValue score, bestShot;
    std::string comingBallsName;
    std::vector<std::string> comingBalls;
    std::vector<PanelButtonWords> buttons;
    std::string statusName;
    // What happened since the window last took the words, oldest first.
    std::vector<std::string> announcements;
};

}  // namespace velmo
