// The game's picture in words, for a screen reader: what each board cell, the panel's numbers,
// the coming balls and the panel buttons show, where each lies in the picture, and what the
// last turns did. The game writes them; the window hands them to the desktop's assistive
// technology.
#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace velmo {

// One thing the picture shows: its words and its rectangle in picture pixels, so that a
// reader's highlight and a magnifier land on it.
struct PartWords {
    std::string name;
    Rect rect;
    bool operator==(const PartWords&) const = default;
};

struct NamedValue : PartWords {
    std::string value;  // empty while the picture shows none
};

struct PanelButtonWords : PartWords {
    int command = 0;  // what a press of the button runs, as a menu item would
};

struct PictureWords {
    PartWords board;
    int rows = 0, columns = 0;
    std::vector<PartWords> cells;  // row by row
    bool cursorShown = false;
    int cursorRow = 0, cursorColumn = 0;
    NamedValue score, bestShot;
    PartWords comingBallsPanel;
    std::vector<PartWords> comingBalls;
    std::vector<PanelButtonWords> buttons;
    // What happened since the window last took the words, oldest first.
    std::vector<std::string> announcements;
};

}  // namespace velmo
