// Rectangles in pixels of the window's client area or the back buffer.
#pragma once

namespace velmo {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

}  // namespace velmo
