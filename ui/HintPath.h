// The hint's whole route drawn as a path over the board, from the selected ball to the route's
// end through every point, with the balls of its last segment shown marked. It runs on the
// board's ground, behind the balls and crosses, so it hides none of their looks or symbols.
#pragma once

#include <vector>

#include "game/BestRoute.h"
#include "game/Route.h"
#include "platform/BackBuffer.h"
#include "platform/Color.h"
#include "ui/FrameComposer.h"

namespace velmo {

// A path the window shows on the board; it belongs to the window, saved games never hold it.
struct HintPath {
    bool shown = false;
    std::vector<CellPos> route;   // the ball's cell, then every route point, the last included
    std::vector<CellPos> jumped;  // the balls of the last segment, which no laid point marks
    bool operator==(const HintPath&) const = default;
};

// A mid-light magenta: 3:1 against the ground of the light and of the dark shipped skin alike,
// and like no ball's colour; the black outline sets it off on a player's skin of any colour.
inline constexpr Pixel HINT_PATH_COLOR = Rgb(0xCE, 0x00, 0xCE);
inline constexpr Pixel HINT_PATH_OUTLINE_COLOR = Rgb(0, 0, 0);
// The path's width at 1x without its outline, a pixel on each side; even, so that it lies
// centred on the cells.
inline constexpr int HINT_PATH_WIDTH = 4;

// The path of `best` on `laid`, the board with the ball selected and every route point but the
// last laid; not yet shown.
HintPath HintPathOf(const GameState& laid, const BestRoute& best);

// The cells the path runs over or ends on, each once; none while it is not shown.
std::vector<CellPos> CellsUnder(const HintPath& path);

// The path's part over cell (col, row), drawn over what the cell shows now, in the picture and
// its larger copy alike; nothing while it is not shown.
void DrawHintPathOn(const FrameSources& in, const HintPath& path, int col, int row,
                    CBackBuffer& buffer);

}  // namespace velmo
