// The looks of the five panel buttons as the pointer moves over the panel.
#pragma once

#include <cstdint>

#include "ui/Layout.h"

namespace velmo {

// A button the pointer leaves turns normal; a normal button it is over lights up; a pressed
// button under the pointer stays pressed. True when any look changed.
bool TrackPointer(const Layout& layout, int32_t (&buttonStates)[PANEL_BUTTON_COUNT], int x, int y);

}  // namespace velmo
