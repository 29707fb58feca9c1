// A table that a dialog paints, in words, for a screen reader: its name, the heads of its
// columns, its rows, and where it shows in the dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace velmo {

struct TableWords {
    std::string name;
    std::vector<std::string> heads;
    std::vector<std::vector<std::string>> rows;  // each as many as the heads
    Rect rect;                                   // client pixels, the rows' band
    bool shown = false;                          // painted now; the others are there to read
    bool operator==(const TableWords&) const = default;
};

}  // namespace velmo
