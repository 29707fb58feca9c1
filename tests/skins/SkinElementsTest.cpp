// The table of skin pictures against the game that draws them: every window picture has one
// element, holds the tiles the game asks for, and the panels frame the board exactly.
#include <gtest/gtest.h>

#include <array>

#include "game/GameState.h"
#include "skins/SkinElements.h"
#include "ui/Digits.h"
#include "ui/Layout.h"

using namespace velmo;

// Checks constant tables against each other and against the game's own constants; no picture file
// is read. SKIN_ELEMENTS and ELEMENT_OF_IMAGE must be inverse to each other for the window
// pictures, with TABLE_ELEMENT left out. Sizes are then worked out from tile counts and tile
// sizes, and last the panel sizes are added up against the window's layout. A change to a frame
// count, the colours or the layout therefore needs the matching change in the table.
TEST(SkinElements, EachWindowPictureHasOneElementAndTheTableNone) {
    std::array<int, SKIN_IMAGE_COUNT> filled{};
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e) {
        SCOPED_TRACE(SKIN_ELEMENTS[e].fileName);
        int image = SKIN_ELEMENTS[e].image;
        EXPECT_EQ(image == NOT_A_WINDOW_IMAGE, e == TABLE_ELEMENT);
        if (image == NOT_A_WINDOW_IMAGE) continue;
        // These assert rather than expect because image indexes two arrays just below.
        ASSERT_GE(image, 0);
        ASSERT_LT(image, SKIN_IMAGE_COUNT);
        ++filled[image];
        EXPECT_EQ(ELEMENT_OF_IMAGE[image], e);
    }
    // A count of 0 is a picture that no element fills, 2 is one that two elements claim.
    for (int image = 0; image < SKIN_IMAGE_COUNT; ++image)
        EXPECT_EQ(filled[image], 1) << "window picture " << image;
}

// Each window picture is exactly the grid of tiles the game indexes in it.
TEST(SkinElements, PicturesHoldTheTilesTheGameDraws) {
    struct Grid {
        SkinImage image;
        int across, down;
    };
    // Looks count from 0 with the pressed one last, so their number is one more.
    const int looks = BUTTON_PRESSED + 1;
    const Grid grids[] = {{SKIN_FIELD, 1, 1},
                          {SKIN_BALLS, BOUNCE_FRAME_COUNT, MAX_COLORS},
                          {SKIN_BLSCR, 1, MAX_COLORS},
                          {SKIN_CROSS, CROSS_FRAME_COUNT, 1},
                          {SKIN_DIGIT, BLANK_DIGIT + 1, 1},
                          {SKIN_SBALLS, 1, MAX_COLORS},
                          {SKIN_NBALLS, 1, MAX_COLORS},
                          {SKIN_NEWBALLS, NEW_BALLS_FRAME_COUNT, MAX_COLORS},
                          {SKIN_LEFTP, 1, 1},
                          {SKIN_RGHTP, 1, 1},
                          {SKIN_UPERP, 1, 1},
                          {SKIN_DOWNP, 1, 1}};
    for (const Grid& g : grids) {
        SCOPED_TRACE(ElementOf(g.image).fileName);
        EXPECT_EQ(ElementOf(g.image).width, g.across * TileOf(g.image).width);
        EXPECT_EQ(ElementOf(g.image).height, g.down * TileOf(g.image).height);
    }
    for (int button = 0; button < 5; ++button) {
        SCOPED_TRACE(ElementOf(ButtonImage(button)).fileName);
        EXPECT_EQ(ElementOf(ButtonImage(button)).width, looks * TileOf(ButtonImage(button)).width);
        EXPECT_EQ(ElementOf(ButtonImage(button)).height, TileOf(ButtonImage(button)).height);
    }
}

TEST(SkinElements, PanelsFrameTheBoardWithoutGapOrOverlap) {
    const Layout l;
    const SkinElement &upper = ElementOf(SKIN_UPERP), &lower = ElementOf(SKIN_DOWNP),
                      &left = ElementOf(SKIN_LEFTP), &right = ElementOf(SKIN_RGHTP);
    EXPECT_EQ(l.boardColumns, BOARD_SIZE);
    EXPECT_EQ(l.boardRows, BOARD_SIZE);
    EXPECT_EQ(l.boardTop, upper.height);
    EXPECT_EQ(l.boardLeft, left.width);
    // With the standard sizes this is 11 + 360 + 11 = 382.
    EXPECT_EQ(left.width + l.boardWidth + right.width, l.windowWidth);
    EXPECT_EQ(lower.width, l.windowWidth);
    EXPECT_EQ(left.height, l.boardHeight);
    EXPECT_EQ(right.height, l.boardHeight);
    for (const Rect& r : l.buttonRects) {
        // The buttons must lie wholly in the lower panel, below the board's last row.
        EXPECT_GE(r.top, l.boardTop + l.boardHeight);
        EXPECT_LE(r.top + r.height, l.windowHeight);
        EXPECT_LE(r.left + r.width, l.windowWidth);
    }
}
