// The picture in a larger client area: the factor that fits, the art it is composed from, and
// every press mapped back onto the picture's own pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/BoardHitTest.h"
#include "ui/PictureFit.h"

using namespace velmo;

namespace {

constexpr int W = 382, H = 430;

// An area of the picture's proportions at `factor`, wider than it needs by 37 pixels.
PictureFit FitAt(double factor) {
    return FitPicture(int(std::ceil(W * factor)) + 37, int(std::ceil(H * factor)), W, H);
}

// The first and last area pixel whose centre lies in [from, to) of the picture, one axis.
struct Span {
    int first, last;
};
Span Covered(double from, double to, double factor, int origin) {
    return {int(std::ceil(origin + from * factor - 0.5)),
            int(std::ceil(origin + to * factor - 0.5)) - 1};
}

}  // namespace

TEST(PictureFit, GrowsByOneFactorCentredAndNeverBelowItsOwnSize) {
    PictureFit wide = FitPicture(1000, 860, W, H);
    EXPECT_DOUBLE_EQ(wide.factor, 2);
    EXPECT_EQ(wide.width, 764);
    EXPECT_EQ(wide.height, 860);
    EXPECT_EQ(wide.left, (1000 - 764) / 2);
    EXPECT_EQ(wide.top, 0);

    PictureFit small = FitPicture(300, 300, W, H);
    EXPECT_DOUBLE_EQ(small.factor, 1);
    EXPECT_EQ(small.left, 0);
    EXPECT_EQ(small.top, 0);

    // A screen scale of 1.5: the picture's own size is 1.5 device pixels a pixel.
    EXPECT_DOUBLE_EQ(FitPicture(573, 645, W, H, 1.5).factor, 1.5);
    EXPECT_DOUBLE_EQ(FitPicture(400, 400, W, H, 1.5).factor, 1.5);
}

TEST(PictureFit, ComposesFromTheArtNearestAbove) {
    const struct {
        double factor;
        int art;
    } cases[] = {{1, 1},    {1.01, 2}, {1.5, 2}, {2, 2}, {2.0000000001, 2},
                 {2.37, 3}, {3, 3},    {4.5, 3}};
    for (auto c : cases) {
        PictureFit fit;
        fit.factor = c.factor;
        EXPECT_EQ(fit.ArtFactor(), c.art) << c.factor;
    }
}

// Every area pixel whose centre lies on a cell's drawn square hits that cell, and every one on
// a button's drawn rectangle (its right and bottom edge pixels included) is on that button.
TEST(PictureFit, EveryPressLandsOnTheCellAndButtonDrawnUnderIt) {
    const Layout l;
    for (double factor : {1.0, 1.5, 2.0, 2.37, 3.0}) {
        SCOPED_TRACE(factor);
        PictureFit fit = FitAt(factor);
        ASSERT_NEAR(fit.factor, factor, 0.01);
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                Rect cell = l.CellRect(col, row);
                Span xs = Covered(cell.left, cell.left + cell.width, fit.factor, fit.left);
                Span ys = Covered(cell.top, cell.top + cell.height, fit.factor, fit.top);
                for (int y = ys.first; y <= ys.last; ++y) {
                    for (int x = xs.first; x <= xs.last; ++x) {
                        PicturePoint p = fit.ToPicture(x + 0.5, y + 0.5);
                        int c = -1, r = -1;
                        ASSERT_TRUE(BoardCellAt(l, p.x, p.y, c, r)) << x << ", " << y;
                        ASSERT_EQ(c, col) << x << ", " << y;
                        ASSERT_EQ(r, row) << x << ", " << y;
                    }
                }
            }
        }
        for (int i = 0; i < 5; ++i) {
            const Rect& b = l.buttonRects[i];
            Span xs = Covered(b.left, b.left + b.width + 1, fit.factor, fit.left);
            Span ys = Covered(b.top, b.top + b.height + 1, fit.factor, fit.top);
            for (int y = ys.first; y <= ys.last; ++y)
                for (int x = xs.first; x <= xs.last; ++x) {
                    PicturePoint p = fit.ToPicture(x + 0.5, y + 0.5);
                    ASSERT_TRUE(HitsButton(b, p.x, p.y)) << i << " at " << x << ", " << y;
                }
            // The hover edge scales too: the pixel beyond the drawn bottom edge is off it.
            PicturePoint below = fit.ToPicture(xs.first + 0.5, ys.last + 1.5);
            EXPECT_FALSE(HitsButton(b, below.x, below.y)) << i;
        }
    }
}

TEST(PictureFit, TheBackgroundAroundThePictureIsOffIt) {
    PictureFit fit = FitPicture(1000, 860, W, H);
    EXPECT_LT(fit.ToPicture(fit.left - 0.5, 10).x, 0);
    EXPECT_GE(fit.ToPicture(fit.left + fit.width + 0.5, 10).x, W);
}

TEST(PictureFit, APictureRectangleCoversTheAreaPixelsThatShowIt) {
    PictureFit fit = FitPicture(int(W * 1.5), int(H * 1.5), W, H);
    EXPECT_EQ(fit.ToArea({11, 34, 40, 40}), (Rect{16, 51, 61, 60}));
    EXPECT_EQ(FitPicture(1000, 860, W, H).ToArea({0, 0, W, H}), (Rect{118, 0, 764, 860}));
}

TEST(PictureFit, TheBackgroundTakesTheMeanOfThePicturesEdge) {
    CBackBuffer b(10, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            b.Data()[y * b.Stride() + x] =
                (x == 0 || y == 0 || x == 3 || y == 3) ? Rgb(100, 20, 0) : Rgb(0, 40, 200);
    // The ring of the top-left 4 by 4: all of it on a row or column 0 or 3.
    EXPECT_EQ(PictureEdgeColor(b, 4, 4), Rgb(100, 20, 0));
    // The ring of 10 by 6: 17 of its 28 pixels lie on row 0 or 3 or column 0 or 3.
    EXPECT_EQ(PictureEdgeColor(b, 10, 6), Rgb(61, 28, 79));
}
