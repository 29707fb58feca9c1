/*
 * Builds a field's spoken name from the geometry of its dialog template. One pass over the
 * controls sorts the visible labels into those sharing the field's line and the nearest one above
 * it. The line's labels are then put in reading order and joined, the label above is appended
 * after a comma, and the caption serves when both are missing.
 */
#include "platform/FieldNames.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace velmo {

namespace {

bool IsLabel(const ControlTemplate& c) {
    return (c.kind == ControlKind::StaticLeft || c.kind == ControlKind::StaticCenter) &&
           !(c.style & STYLE_HIDDEN) && !c.text.empty();
}

// Spans that merely touch don't overlap: a label at y 10 of height 8 is not on the line of a field
// at y 18, but counts as above it, since 10 + 8 <= 18.
bool Overlap(int a, int aLength, int b, int bLength) {
    return a < b + bLength && b < a + aLength;
}

// Without the spaces that place it.
std::string Text(const ControlTemplate& label) {
    const size_t first = label.text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return label.text.substr(first, label.text.find_last_not_of(' ') + 1 - first);
}

std::string Joined(const std::vector<const ControlTemplate*>& labels, const char* separator) {
    std::string out;
    for (const ControlTemplate* label : labels)
        out += (out.empty() ? "" : separator) + Text(*label);
    return out;
}

}  // namespace

std::string FieldName(const DialogTemplate& dialog, size_t field) {
    const ControlTemplate& f = dialog.controls.at(field);
    std::vector<const ControlTemplate*> line;
    const ControlTemplate* above = nullptr;
    for (const ControlTemplate& c : dialog.controls) {
        if (!IsLabel(c)) continue;
        if (Overlap(c.y, c.height, f.y, f.height))
            line.push_back(&c);
        else if (c.y + c.height <= f.y && Overlap(c.x, c.width, f.x, f.width) &&
                 (!above || c.y > above->y))
            above = &c;
    }
    // Left of the field as they are read, column by column and down each column, then right
    // of it: labels one above the other make one column.
    const auto column = [&](const ControlTemplate* c) {
        int left = c->x;
        for (const ControlTemplate* other : line)
            if (Overlap(other->x, other->width, c->x, c->width)) left = std::min(left, other->x);
        return left;
    };
    const auto place = [&](const ControlTemplate* c) {
        // False sorts before true, so labels left of the field come first. Labels at (14, 10) and
        // (10, 20) that overlap in x share column 10, so y decides and the upper one is read
        // first.
        return std::tuple(c->x >= f.x, column(c), c->y, c->x);
    };
    std::sort(line.begin(), line.end(), [&](const ControlTemplate* a, const ControlTemplate* b) {
        return place(a) < place(b);
    });
    std::string name = Joined(line, " ");
    if (above) name = name.empty() ? Text(*above) : name + ", " + Text(*above);
    return name.empty() ? dialog.caption : name;
}

}  // namespace velmo
