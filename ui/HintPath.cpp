#include "ui/HintPath.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/SegmentWalk.h"
#include "ui/Tiles.h"

namespace velmo {

namespace {

constexpr int CELL = 40;  // a board cell's side, the size of its tiles

struct Point {
    int x = 0;
    int y = 0;
};

// What the path lays on a pixel of a cell, the core over the outline.
enum Ink : uint8_t { NO_INK, OUTLINE_INK, CORE_INK };

Point CentreOf(const Layout& l, CellPos c) {
    const Rect r = l.CellRect(c.col, c.row);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// The band along the straight run from a to b, `half` wide on each side of it and reaching
// `half` past both ends, so that two runs meet in a square corner.
Rect Band(Point a, Point b, int half) {
    const int left = std::min(a.x, b.x) - half, right = std::max(a.x, b.x) + half;
    const int top = std::min(a.y, b.y) - half, bottom = std::max(a.y, b.y) + half;
    return {left, top, right - left, bottom - top};
}

// The ink of the path over one cell at 1x, row by row.
std::array<Ink, CELL * CELL> InkOver(const Layout& l, const HintPath& path, const Rect& cell) {
    std::array<Ink, CELL * CELL> ink{};
    const auto lay = [&](const Rect& band, Ink kind) {
        const int left = std::max(band.left - cell.left, 0);
        const int top = std::max(band.top - cell.top, 0);
        const int right = std::min(band.left + band.width - cell.left, CELL);
        const int bottom = std::min(band.top + band.height - cell.top, CELL);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) ink[size_t(y) * CELL + x] = kind;
    };
    for (Ink kind : {OUTLINE_INK, CORE_INK}) {
        const int half = HINT_PATH_WIDTH / 2 + (kind == OUTLINE_INK ? 1 : 0);
        for (size_t i = 1; i < path.route.size(); ++i)
            lay(Band(CentreOf(l, path.route[i - 1]), CentreOf(l, path.route[i]), half), kind);
    }
    return ink;
}

// Lays the ink over the cell's square of `picture`, `factor` times the board's size, only on
// the pixels that show the ground there (`ground`, the empty cell at that size).
void LayInk(const std::array<Ink, CELL * CELL>& ink, const Rect& cell, int factor,
            const CBackBuffer& ground, CBackBuffer& picture) {
    const int size = CELL * factor;
    for (int y = 0; y < size; ++y) {
        const int py = cell.top * factor + y;
        if (py < 0 || py >= picture.Height()) continue;
        Pixel* row = picture.Data() + size_t(py) * picture.Stride();
        for (int x = 0; x < size; ++x) {
            const int px = cell.left * factor + x;
            const Ink kind = ink[size_t(y / factor) * CELL + x / factor];
            if (kind == NO_INK || px < 0 || px >= picture.Width()) continue;
            if (row[px] != ground.At(x, y)) continue;
            row[px] = kind == CORE_INK ? HINT_PATH_COLOR : HINT_PATH_OUTLINE_COLOR;
        }
    }
}

bool Holds(const std::vector<CellPos>& cells, CellPos cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

HintPath HintPathOf(const GameState& laid, const BestRoute& best) {
    HintPath path;
    path.route.push_back(best.ball);
    path.route.insert(path.route.end(), best.points.begin(), best.points.end());
    if (path.route.size() >= 2)
        path.jumped =
            WalkSegment(laid, path.route[path.route.size() - 2], path.route.back()).jumped;
    return path;
}

std::vector<CellPos> CellsUnder(const HintPath& path) {
    std::vector<CellPos> cells;
    if (!path.shown || path.route.empty()) return cells;
    cells.push_back(path.route.front());
    for (size_t i = 1; i < path.route.size(); ++i)
        for (CellPos c : SegmentCells(path.route[i - 1], path.route[i]))
            if (!Holds(cells, c)) cells.push_back(c);
    return cells;
}

void DrawHintPathOn(const FrameSources& in, const HintPath& path, int col, int row,
                    CBackBuffer& buffer) {
    if (!Holds(CellsUnder(path), {col, row})) return;
    const Rect cell = in.layout.CellRect(col, row);
    if (cell.width != CELL || cell.height != CELL) return;
    const int32_t ball = in.state.Cell(col, row);
    if (Holds(path.jumped, {col, row}) && ball != EMPTY_CELL)
        DrawTile(in.skin, SKIN_BLSCR, 0, ball, buffer, cell.left, cell.top);
    CBackBuffer ground(CELL, CELL);
    const int factor = buffer.LargerFactor();
    if (buffer.LargerCopy()) ground.SetLargerCopy(factor, CELL, CELL);
    DrawTile(in.skin, SKIN_FIELD, 0, 0, ground, 0, 0);
    const std::array<Ink, CELL* CELL> ink = InkOver(in.layout, path, cell);
    LayInk(ink, cell, 1, ground, buffer);
    if (buffer.LargerCopy()) LayInk(ink, cell, factor, *ground.LargerCopy(), *buffer.LargerCopy());
}

}  // namespace velmo
