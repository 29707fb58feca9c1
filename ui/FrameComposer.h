// The whole window picture, composed from the skin into the back buffer.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "platform/BackBuffer.h"
#include "settings/GameOptions.h"
#include "skins/SkinImages.h"
#include "ui/AnimationState.h"
#include "ui/Layout.h"

namespace velmo {

struct FrameSources {
    const SkinImages& skin;
    const Layout& layout;
    const GameState& state;
    const AnimationState& animation;
    const GameOptions& options;
    const int32_t (&buttonStates)[PANEL_BUTTON_COUNT];
};

// Panels, board, coming balls and numbers (only during a game), the selected ball, the route
// crosses at frame 0, the buttons; later steps draw over earlier ones.
void ComposeFrame(const FrameSources& in, CBackBuffer& buffer);

// One cell of the board as the animations last showed it: the selected ball at its bounce
// frame, a route point's cross at its turning frame.
void DrawCellNow(const FrameSources& in, int col, int row, CBackBuffer& buffer);

// The five buttons in their looks.
void DrawButtons(const SkinImages& skin, const Layout& layout,
                 const int32_t (&buttonStates)[PANEL_BUTTON_COUNT], CBackBuffer& buffer);

// The strip that shows the five buttons and the gaps between them.
Rect ButtonStripRect(const Layout& layout);

}  // namespace velmo
