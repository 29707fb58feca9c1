/*
 * Checks every button on each call, since one move can leave a button and enter another.
 */
#include "ui/PanelButtons.h"

namespace velmo {

bool TrackPointer(const Layout& layout, int32_t (&buttonStates)[PANEL_BUTTON_COUNT], int x, int y) {
    bool changed = false;
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i) {
        bool over = HitsButton(layout.buttonRects[i], x, y);
        // Leaving drops a pressed look too, so a pointer that returns finds BUTTON_HOVER.
        if (!over && buttonStates[i] != BUTTON_NORMAL) {
            buttonStates[i] = BUTTON_NORMAL;
            changed = true;
        } else if (over && buttonStates[i] == BUTTON_NORMAL) {
            buttonStates[i] = BUTTON_HOVER;
            changed = true;
        }
    }
    return changed;
}

}  // namespace velmo
