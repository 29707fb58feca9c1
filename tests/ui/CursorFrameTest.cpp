// The keyboard cursor's frame against every picture a board cell can show on both shipped skins:
// wherever it lies, at least as many of its pixels as a ring 2 pixels wide along the cell's
// border differ from what they cover by a contrast of 3:1 or more.
#include <gtest/gtest.h>

#include "fakes/BoardGame.h"
#include "fakes/Contrast.h"
#include "ui/BoardCursor.h"
#include "ui/Tiles.h"

using namespace velmo;
using namespace velmo::test;

namespace {

#define ROW_ "........."
const char* const EMPTY[9] = {ROW_, ROW_, ROW_, ROW_, ROW_, ROW_, ROW_, ROW_, ROW_};

}  // namespace

TEST(CursorFrame, StandsOutAtThreeToOneOnEveryCellLookOfBothShippedSkins) {
    struct Look {
        SkinImage image;
        int frames, colours;
    };
    const Look looks[] = {{SKIN_FIELD, 1, 1},  {SKIN_BALLS, 12, 7},   {SKIN_BLSCR, 1, 7},
                          {SKIN_NBALLS, 1, 7}, {SKIN_NEWBALLS, 4, 7}, {SKIN_CROSS, 4, 1}};
    const int side = 40, ring = side * side - (side - 4) * (side - 4);  // 2 px wide
    for (const char* skin : {"standart.vsn", "night.vsn"}) {
        BoardGame t(EMPTY, skin);
        const GameRecords& r = RecordsOf(*t.g);
        const Rect cell = r.layout.CellRect(4, 4);
        for (const Look& look : looks)
            for (int frame = 0; frame < look.frames; ++frame)
                for (int colour = 0; colour < look.colours; ++colour) {
                    CBackBuffer plain(402, 450), framed(402, 450);
                    DrawTile(r.skin, look.image, frame, colour, plain, cell.left, cell.top);
                    DrawTile(r.skin, look.image, frame, colour, framed, cell.left, cell.top);
                    DrawCursorFrame(cell, framed);
                    int standing = 0;
                    for (int y = cell.top; y < cell.top + side; ++y)
                        for (int x = cell.left; x < cell.left + side; ++x) {
                            if (Contrast(framed.At(x, y), plain.At(x, y)) >= 3.0) ++standing;
                        }
                    EXPECT_GE(standing, ring)
                        << skin << ": image " << look.image << ", tile " << frame << ", " << colour;
                }
    }
}
