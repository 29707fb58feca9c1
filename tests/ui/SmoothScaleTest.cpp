// The larger copy scaled smoothly to a size between whole factors: each shown pixel blended
// from the copy pixels around its centre, and a changed rectangle scaled alone landing exactly
// as the whole picture scaled anew.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ui/SmoothScale.h"

using namespace velmo;

namespace {

void Fill(CBackBuffer& b, const Rect& r, std::mt19937& random) {
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x)
            b.Data()[size_t(y) * b.Stride() + x] = Pixel(random()) | 0xFF000000u;
}

int Differing(const CBackBuffer& a, const CBackBuffer& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y);
    return differing;
}

}  // namespace

// Scales as a window shows them: 1.5 and 1.25 times from the copy at 2 (shrunk), 2.44 times
// (a maximised 1080p screen) from the copy at 3, and 3.35 and 5.02 times (full 1440p and 4K
// screens: grown beyond the copy). Each cell-sized change, the edges and corners among them,
// reaches only the shown pixels that it scales anew.
TEST(SmoothScale, AChangedRectangleScaledAloneEqualsTheWholeScaledAnew) {
    const struct {
        int art;
        double factor;
    } cases[] = {{2, 1.5}, {2, 1.25}, {3, 2.44}, {3, 3.35}, {3, 5.02}};
    const Rect changes[] = {{20, 17, 12, 12}, {0, 0, 12, 12}, {48, 38, 12, 12}, {59, 5, 1, 1}};
    for (auto c : cases) {
        const int w = 60, h = 50;
        const int toW = int(std::lround(w * c.factor / c.art)),
                  toH = int(std::lround(h * c.factor / c.art));
        std::mt19937 random(7);
        CBackBuffer copy(w, h), shown(toW, toH), whole(toW, toH);
        Fill(copy, {0, 0, w, h}, random);
        CSmoothScale scale(w, h, toW, toH, c.factor / c.art);
        scale.Scale(copy, shown, {0, 0, toW, toH});
        for (const Rect& changed : changes) {
            Fill(copy, changed, random);
            scale.Scale(copy, shown, scale.Reach(changed));
            scale.Scale(copy, whole, {0, 0, toW, toH});
            EXPECT_EQ(Differing(shown, whole), 0)
                << c.factor << "x, changed at " << changed.left << "," << changed.top;
        }
    }
}

// At the copy's own size every pixel is its own; a field of one colour keeps its colour; between
// two columns the shown pixel takes the mean of the two.
TEST(SmoothScale, BlendsTheCopyPixelsAroundEachShownPixel) {
    std::mt19937 random(3);
    CBackBuffer copy(9, 7), same(9, 7);
    Fill(copy, {0, 0, 9, 7}, random);
    CSmoothScale(9, 7, 9, 7, 1).Scale(copy, same, {0, 0, 9, 7});
    EXPECT_EQ(Differing(copy, same), 0);

    CBackBuffer field(8, 8), grown(13, 13);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) field.Data()[size_t(y) * field.Stride() + x] = 0xFF336699;
    CSmoothScale(8, 8, 13, 13, 13 / 8.0).Scale(field, grown, {0, 0, 13, 13});
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(grown.At(x, y), 0xFF336699) << x << "," << y;

    // Black and white columns halved: each shown centre falls midway between a pair.
    CBackBuffer stripes(4, 2), half(2, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            stripes.Data()[size_t(y) * stripes.Stride() + x] = x % 2 ? 0xFFFFFFFF : 0xFF000000;
    CSmoothScale(4, 2, 2, 1, 0.5).Scale(stripes, half, {0, 0, 2, 1});
    EXPECT_EQ(half.At(0, 0), 0xFF7F7F7F);
    EXPECT_EQ(half.At(1, 0), 0xFF7F7F7F);
}
