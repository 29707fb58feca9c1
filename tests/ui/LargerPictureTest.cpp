// The larger copy of the window picture: drawn by the same steps as the picture itself, from a
// skin's larger art where it has a picture of the right size, and by enlarging the picture's
// own pixels where it has none.
#include <gtest/gtest.h>

#include "fakes/BmpFile.h"
#include "fakes/DibImagePeer.h"
#include "fakes/GameFixture.h"
#include "fakes/PngFile.h"
#include "platform/GameHandlers.h"
#include "ui/BoardHitTest.h"

using namespace velmo;
using namespace velmo::test;

namespace {

constexpr int W = 382, H = 430;

// Every pixel of the larger copy whose picture pixel `keep` leaves alone is that pixel
// enlarged; reports the first that is not.
testing::AssertionResult IsEnlarged(const CBackBuffer& b,
                                    const std::function<bool(int x, int y)>& skip = nullptr) {
    const CBackBuffer* larger = b.LargerCopy();
    if (!larger) return testing::AssertionFailure() << "no larger copy";
    const int k = b.LargerFactor();
    if (larger->Width() != W * k || larger->Height() != H * k)
        return testing::AssertionFailure()
               << "a copy of " << larger->Width() << " by " << larger->Height();
    for (int y = 0; y < H * k; ++y)
        for (int x = 0; x < W * k; ++x) {
            if (skip && skip(x / k, y / k)) continue;
            if (larger->At(x, y) != b.At(x / k, y / k))
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << larger->At(x, y)
                       << " instead of " << b.At(x / k, y / k);
        }
    return testing::AssertionSuccess();
}

struct LargerPicture : testing::Test {
    GameFixture f;
    CGameDialog* g = nullptr;
    void SetUp() override { g = &f.Start(); }
    CBackBuffer& Buffer() { return *Handlers(g).BackBuffer(); }
    void Grow(int factor) {
        Buffer().SetLargerCopy(factor, W, H);
        Handlers(g).OnPaint();
    }
};

}  // namespace

// Full redraws, the single cells of the animations, the crosses, the cursor's frame and the
// buttons' looks all reach the copy: a player's skin at a whole factor is its picture with
// every pixel a square.
TEST_F(LargerPicture, APlayersSkinIsItsPictureEnlargedPixelForPixel) {
    for (int factor : {2, 3}) {
        SCOPED_TRACE(factor);
        Grow(factor);
        EXPECT_TRUE(IsEnlarged(Buffer()));

        Handlers(g).OnCommand(ID_NEW_GAME);
        const GameState& s = g->Records().state;
        int ballCol = -1, ballRow = -1, emptyCol = -1, emptyRow = -1;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                if (s.Cell(c, r) != EMPTY_CELL) {
                    ballCol = c;
                    ballRow = r;
                } else {
                    emptyCol = c;
                    emptyRow = r;
                }
        ASSERT_GE(ballCol, 0);
        const Rect ball = g->Records().layout.CellRect(ballCol, ballRow);
        const Rect empty = g->Records().layout.CellRect(emptyCol, emptyRow);
        Handlers(g).OnLButtonDown(ball.left + 5, ball.top + 5);
        Handlers(g).OnRButtonDown(empty.left + 5, empty.top + 5);
        for (int tick = 0; tick < 5; ++tick) {
            f.media.now += 50;
            Handlers(g).OnTimer();
        }
        Handlers(g).OnKeyDown(VK_LEFT);
        Handlers(g).OnMouseMove(100, 410);
        EXPECT_TRUE(g->Records().state.ballSelected);
        EXPECT_TRUE(g->Records().cursor.shown);
        EXPECT_TRUE(IsEnlarged(Buffer()));
        Handlers(g).OnCommand(ID_NEW_GAME);  // a fresh game for the next factor
    }
}

// The larger art is read when the copy first needs it, not at the start: a file put beside
// the skin's own after the start is used. A file of the wrong size is not.
TEST_F(LargerPicture, UsesTheSkinsLargerArtOfTheRightSizeOnly) {
    const Pixel BALLS_2X = Rgb(1, 2, 3);
    f.folder.Write("skins/test/balls@2x.bmp",
                   MakeBmp(960, 560, 24, [&](int, int) { return BALLS_2X; }));
    f.folder.Write("skins/test/field@2x.bmp",
                   MakeBmp(80, 81, 24, [](int, int) { return Rgb(9, 9, 9); }));
    Grow(2);
    const GameState& s = g->Records().state;
    const Layout& l = g->Records().layout;
    auto onBall = [&](int x, int y) {
        int col, row;
        return BoardCellAt(l, x, y, col, row) && s.Cell(col, row) != EMPTY_CELL;
    };
    EXPECT_TRUE(IsEnlarged(Buffer(), onBall)) << "the field is enlarged from its own picture";
    int ballPixels = 0;
    const CBackBuffer& larger = *Buffer().LargerCopy();
    for (int y = 0; y < 2 * H; ++y)
        for (int x = 0; x < 2 * W; ++x)
            if (onBall(x / 2, y / 2)) {
                ASSERT_EQ(larger.At(x, y), BALLS_2X) << x << ", " << y;
                ++ballPixels;
            }
    EXPECT_EQ(ballPixels, 27 * 80 * 80) << "the idle board's 27 balls";

    // A factor without art of its own enlarges every picture, and the 2x art is let go.
    Grow(3);
    EXPECT_TRUE(IsEnlarged(Buffer()));
    EXPECT_EQ(g->Records().skin.LargerArt(3).Image(SKIN_BALLS), nullptr);
}

// The larger art costs only the tiles shown: the idle board draws the first bounce frame of
// each colour, one column of twelve. Art stored the other way up from the skin's own picture
// is not used.
TEST_F(LargerPicture, HoldsOnlyTheLargerTilesShownAndRowsInTheSkinsOrder) {
    f.folder.Write("skins/test/balls@3x.bmp", MakeBmp(1440, 840, 32, [](int x, int y) {
                       return Rgb(uint8_t(x), uint8_t(y), 5);
                   }));
    f.folder.Write("skins/test/field@3x.bmp",
                   MakeBmp(
                       120, 120, 24, [](int, int) { return Rgb(9, 9, 9); }, true));
    Grow(3);
    const CDibImage* balls = g->Records().skin.LargerArt(3).Image(SKIN_BALLS);
    ASSERT_NE(balls, nullptr);
    const size_t column = 120 * 840 * sizeof(Pixel);
    EXPECT_GT(DibImagePeer::ConvertedBytes(*balls), 0u);
    EXPECT_LE(DibImagePeer::ConvertedBytes(*balls), column);
    EXPECT_EQ(g->Records().skin.LargerArt(3).Image(SKIN_FIELD), nullptr);
    const GameState& s = g->Records().state;
    const Layout& l = g->Records().layout;
    EXPECT_TRUE(IsEnlarged(Buffer(), [&](int x, int y) {
        int col, row;
        return BoardCellAt(l, x, y, col, row) && s.Cell(col, row) != EMPTY_CELL;
    })) << "the field is enlarged from its own picture";
}

// PNG art is used as BMP art is; one whose data turns out damaged when first drawn gives way to
// the picture enlarged, so no tile of the copy is left as it was.
TEST_F(LargerPicture, DamagedPngArtGivesWayToTheEnlargedPicture) {
    const Pixel BALLS_2X = Rgb(1, 2, 3);
    f.folder.Write("skins/test/balls@2x.png", SolidPng(960, 560, BALLS_2X));
    Bytes field = SolidPng(80, 80, Rgb(9, 9, 9));
    field.resize(field.size() - 100);  // the header whole, the data cut short
    f.folder.Write("skins/test/field@2x.png", field);
    Grow(2);
    ASSERT_NE(g->Records().skin.LargerArt(2).Image(SKIN_FIELD), nullptr) << "its header reads";
    const GameState& s = g->Records().state;
    const Layout& l = g->Records().layout;
    auto onBall = [&](int x, int y) {
        int col, row;
        return BoardCellAt(l, x, y, col, row) && s.Cell(col, row) != EMPTY_CELL;
    };
    EXPECT_TRUE(IsEnlarged(Buffer(), onBall));
    const CBackBuffer& larger = *Buffer().LargerCopy();
    int ballPixels = 0;
    for (int y = 0; y < 2 * H; ++y)
        for (int x = 0; x < 2 * W; ++x)
            ballPixels += onBall(x / 2, y / 2) && larger.At(x, y) == BALLS_2X;
    EXPECT_EQ(ballPixels, 27 * 80 * 80);
}

TEST_F(LargerPicture, FactorOneDropsTheCopy) {
    Grow(2);
    Grow(1);
    EXPECT_EQ(Buffer().LargerCopy(), nullptr);
    EXPECT_EQ(Buffer().LargerFactor(), 1);
}
