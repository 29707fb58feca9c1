// The hint's path on pixels: the whole route from the ball to its end, over the ground of the
// cells and behind their balls and crosses, the balls of the last segment marked, in a colour
// that stands out on both shipped skins, crisp in the larger copy, and gone at the next press.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "fakes/BoardGame.h"
#include "fakes/Contrast.h"
#include "ui/CellFrames.h"
#include "ui/HintPath.h"
#include "ui/Tiles.h"

using namespace velmo;
using namespace velmo::test;

namespace {

#define ROW_ "........."
// One segment: the 3 right over both 2s, ending on (5, 4).
const char* const ONE_SEGMENT[9] = {ROW_, ROW_, ROW_, ROW_, "3.2.2....", ROW_, ROW_, ROW_, ROW_};
// Three segments: the 3 right over a 2 to (4, 4), down over one to (4, 6), up over the third
// to the end (4, 1); the laid route marks the first two.
const char* const THREE_SEGMENTS[9] = {ROW_,        ROW_, "....2....", ROW_, "3.2......",
                                       "....2....", ROW_, ROW_,        ROW_};

const std::vector<Press> LAID_THREE = {{'L', 0, 4}, {'R', 4, 4}, {'R', 4, 6}};
const std::vector<Press> LAID_ONE = {{'L', 0, 4}};

const Pixel BLACK = Rgb(0, 0, 0);
const Pixel FIELD = TileColor(SKIN_FIELD, 0, 0);

struct HintGame : BoardGame {
    using BoardGame::BoardGame;
    void Hint() { Handlers(g).OnKeyDown(KeyPress('H')); }
    CBackBuffer& Buffer() { return *Handlers(g).BackBuffer(); }
    Rect CellAt(int col, int row) { return RecordsOf(*g).layout.CellRect(col, row); }
    // Pixel (x, y) of cell (col, row), counted from the cell's top-left corner.
    Pixel InCell(int col, int row, int x, int y) {
        const Rect c = CellAt(col, row);
        return At(c.left + x, c.top + y);
    }
    std::vector<Pixel> Picture() {
        std::vector<Pixel> out;
        for (int y = 0; y < 430; ++y)
            for (int x = 0; x < 382; ++x) out.push_back(At(x, y));
        return out;
    }
    // Every pixel of the cell but the `margin` along its border (where a frame may lie) is
    // expected(x, y).
    testing::AssertionResult CellIs(int col, int row,
                                    const std::function<Pixel(int, int)>& expected,
                                    int margin = 0) {
        for (int y = margin; y < 40 - margin; ++y)
            for (int x = margin; x < 40 - margin; ++x)
                if (InCell(col, row, x, y) != expected(x, y))
                    return testing::AssertionFailure()
                           << "cell (" << col << ", " << row << ") pixel (" << x << ", " << y
                           << ") is " << std::hex << InCell(col, row, x, y) << " instead of "
                           << expected(x, y);
        return testing::AssertionSuccess();
    }
    // The hint's frame: its colour on the outer ring, black on the inner one.
    void ExpectFrameOn(int col, int row) {
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(InCell(col, row, i, 0), HINT_FRAME_COLOR);
            EXPECT_EQ(InCell(col, row, 39, i), HINT_FRAME_COLOR);
            if (i > 0 && i < 39) {
                EXPECT_EQ(InCell(col, row, 1, i), BLACK);
            }
        }
    }
    void Grow(int factor) {
        Buffer().SetLargerCopy(factor, 382, 430);
        Handlers(g).OnPaint();
    }
};

// What the path lays across a cell it runs through, from one side to the other: the outline a
// pixel above (or left of) the core, the core 4 pixels wide, the outline below, centred on
// the cell's 40 pixels; `ground` elsewhere.
Pixel AcrossBand(int offset, Pixel ground) {
    if (offset == 17 || offset == 22) return BLACK;
    if (offset >= 18 && offset <= 21) return HINT_PATH_COLOR;
    return ground;
}

}  // namespace

// Every picture a board cell can show on both shipped skins, drawn on its own with a path
// across it each way: the path lies only where the picture shows the empty cell's ground, and
// its colour is at least 3:1 from that ground (taken over the pixels its core covers).
TEST(HintPath, LiesOnTheGroundOfEveryCellLookInAColourThatStandsOutOnBothShippedSkins) {
    struct Look {
        SkinImage image;
        int frames, colours;
    };
    const Look looks[] = {{SKIN_FIELD, 1, 1},  {SKIN_BALLS, 12, 7},   {SKIN_BLSCR, 1, 7},
                          {SKIN_NBALLS, 1, 7}, {SKIN_NEWBALLS, 4, 7}, {SKIN_CROSS, 4, 1}};
    const HintPath across{true, {{0, 4}, {8, 4}}, {}}, down{true, {{4, 0}, {4, 8}}, {}};
    for (const char* skin : {"standart.vsn", "night.vsn"}) {
        HintGame t(ONE_SEGMENT, skin);
        const GameRecords& r = RecordsOf(*t.g);
        const FrameSources in{r.skin, r.layout, r.state, r.animation, r.options, r.buttonStates};
        const Rect cell = t.CellAt(4, 4);
        // The look's pixels over the cell, and with the path drawn over them.
        const auto draw = [&](SkinImage image, int frame, int colour, const HintPath* path) {
            CBackBuffer b(402, 450);
            DrawTile(r.skin, image, frame, colour, b, cell.left, cell.top);
            if (path) DrawHintPathOn(in, *path, 4, 4, b);
            std::vector<Pixel> pixels;
            for (int y = cell.top; y < cell.top + 40; ++y)
                for (int x = cell.left; x < cell.left + 40; ++x) pixels.push_back(b.At(x, y));
            return pixels;
        };
        const std::vector<Pixel> ground = draw(SKIN_FIELD, 0, 0, nullptr);
        double groundUnderCore = 0;
        int core = 0;
        for (const HintPath& path : {across, down}) {
            const std::vector<Pixel> laid = draw(SKIN_FIELD, 0, 0, &path);
            for (size_t i = 0; i < laid.size(); ++i)
                if (laid[i] == HINT_PATH_COLOR) groundUnderCore += Luminance(ground[i]), ++core;
            for (const Look& look : looks)
                for (int frame = 0; frame < look.frames; ++frame)
                    for (int colour = 0; colour < look.colours; ++colour) {
                        const std::vector<Pixel> plain = draw(look.image, frame, colour, nullptr);
                        const std::vector<Pixel> over = draw(look.image, frame, colour, &path);
                        for (size_t i = 0; i < plain.size(); ++i)
                            if (over[i] != plain[i] &&
                                (plain[i] != ground[i] || over[i] != laid[i])) {
                                ADD_FAILURE()
                                    << skin << ": image " << look.image << ", tile " << frame
                                    << ", " << colour << ", pixel " << i % 40 << ", " << i / 40;
                                break;
                            }
                    }
        }
        ASSERT_EQ(core, 2 * HINT_PATH_WIDTH * 40);
        const double contrast = Contrast(Luminance(HINT_PATH_COLOR), groundUnderCore / core);
        EXPECT_GE(contrast, 3.0) << skin;
    }
}

// With the test skin, whose tiles are each of one colour, the path shows on the empty cells
// alone: across (1, 4) and (3, 4), down (4, 3) and into the end (4, 1) up to its centre; the
// balls and crosses it passes keep their looks, the last segment's ball shows marked, though
// the game marks only those of the laid points.
TEST(HintPath, LiesOnTheEmptyCellsOfEverySegmentAndMarksTheLastSegmentsBall) {
    HintGame t(THREE_SEGMENTS);
    t.Hint();
    for (int col : {1, 3})
        EXPECT_TRUE(t.CellIs(col, 4, [](int, int y) { return AcrossBand(y, FIELD); }));
    EXPECT_TRUE(t.CellIs(4, 3, [](int x, int) { return AcrossBand(x, FIELD); }));
    EXPECT_TRUE(t.CellIs(
        4, 1,
        [](int x, int y) {
            if (y < 17) return FIELD;
            return y == 17 && x >= 17 && x <= 22 ? BLACK : AcrossBand(x, FIELD);
        },
        2));
    EXPECT_TRUE(t.CellIs(0, 4, [](int, int) { return TileColor(SKIN_BALLS, 0, 3); }));
    for (CellPos laid : {CellPos{2, 4}, CellPos{4, 5}})
        EXPECT_TRUE(
            t.CellIs(laid.col, laid.row, [](int, int) { return TileColor(SKIN_BLSCR, 0, 2); }));
    EXPECT_TRUE(t.CellIs(4, 2, [](int, int) { return TileColor(SKIN_BLSCR, 0, 2); }));
    EXPECT_EQ(t.State().Mark(4, 2), MARK_NONE);
    for (int row : {4, 6})
        EXPECT_TRUE(t.CellIs(4, row, [](int, int) { return TileColor(SKIN_CROSS, 0, 0); }));
    EXPECT_TRUE(t.CellIs(5, 4, [](int, int) { return FIELD; }));
}

// A hint of one segment lays no route point, so the game marks none of its balls: the path
// shows both marked, and ends at the centre of the framed end.
TEST(HintPath, OfOneSegmentMarksEveryBallItWillJump) {
    HintGame t(ONE_SEGMENT);
    t.Hint();
    ASSERT_EQ(t.State().waypointCount, 0);
    for (int col : {2, 4}) {
        EXPECT_TRUE(t.CellIs(col, 4, [](int, int) { return TileColor(SKIN_BLSCR, 0, 2); }));
        EXPECT_EQ(t.State().Mark(col, 4), MARK_NONE);
    }
    for (int col : {1, 3})
        EXPECT_TRUE(t.CellIs(col, 4, [](int, int y) { return AcrossBand(y, FIELD); }));
    EXPECT_TRUE(t.CellIs(
        5, 4,
        [](int x, int y) {
            if (x > 22) return FIELD;
            return x == 22 ? AcrossBand(y, FIELD) == FIELD ? FIELD : BLACK : AcrossBand(y, FIELD);
        },
        2));
    t.ExpectFrameOn(5, 4);
}

// The next press takes the path away with the end's frame, whatever it does: the picture is
// then the one the same presses by hand give, on both shipped skins.
TEST(HintPath, IsGoneAtTheNextPress) {
    struct Case {
        const char* const (&board)[9];
        const std::vector<Press>& laid;
    };
    for (const Case& c : {Case{ONE_SEGMENT, LAID_ONE}, Case{THREE_SEGMENTS, LAID_THREE}})
        for (const char* skin : {"standart.vsn", "night.vsn"}) {
            SCOPED_TRACE(testing::Message() << skin << ", " << c.laid.size() << " presses");
            HintGame hinted(c.board, skin), pressed(c.board, skin);
            hinted.Hint();
            for (const Press& p : c.laid) pressed.MousePressAt(p);
            ASSERT_EQ(hinted.State(), pressed.State());
            ASSERT_NE(hinted.Picture(), pressed.Picture());
            for (HintGame* t : {&hinted, &pressed}) t->MousePressAt({'R', 8, 0});
            EXPECT_EQ(hinted.Picture(), pressed.Picture());
        }
}

// The turning crosses and the bouncing ball redraw their cells many times a second: the path
// stays on the ground around them, and leaves from the ball itself.
TEST(HintPath, StaysThroughTheAnimationsAroundTheCrossesAndTheBall) {
    HintGame t(THREE_SEGMENTS, "standart.vsn");
    t.Hint();
    const int frame = RecordsOf(*t.g).animation.crossFrame;
    for (int tick = 0; tick < 3; ++tick) {
        t.media.now += 1000;
        Handlers(t.g).OnTimer();
    }
    ASSERT_NE(RecordsOf(*t.g).animation.crossFrame, frame);
    for (int y = 18; y <= 21; ++y) {
        EXPECT_EQ(t.InCell(4, 4, 3, y), HINT_PATH_COLOR) << "entering the cross";
        EXPECT_EQ(t.InCell(4, 4, 19, 36 + (y - 18) / 2), HINT_PATH_COLOR) << "leaving it";
    }
    EXPECT_EQ(t.InCell(0, 4, 38, 19), HINT_PATH_COLOR) << "beside the ball";
    EXPECT_NE(t.InCell(0, 4, 20, 19), HINT_PATH_COLOR) << "on it";
}

// In the larger copy the path is its 1x pixels each made a square, over the skin's own larger
// art, which shows wherever the path does not lie.
TEST(HintPath, IsCrispInTheLargerCopy) {
    for (int factor : {2, 3}) {
        SCOPED_TRACE(factor);
        HintGame hinted(THREE_SEGMENTS, "standart.vsn"), pressed(THREE_SEGMENTS, "standart.vsn");
        hinted.Grow(factor);
        pressed.Grow(factor);
        hinted.Hint();
        for (const Press& p : LAID_THREE) pressed.MousePressAt(p);
        const CBackBuffer &big = *hinted.Buffer().LargerCopy(),
                          &plain = *pressed.Buffer().LargerCopy();
        int inked = 0;
        for (CellPos c : {CellPos{1, 4}, CellPos{4, 3}}) {
            const Rect r = hinted.CellAt(c.col, c.row);
            for (int y = r.top * factor; y < (r.top + 40) * factor; ++y)
                for (int x = r.left * factor; x < (r.left + 40) * factor; ++x) {
                    const Pixel small = hinted.At(x / factor, y / factor);
                    if (small != pressed.At(x / factor, y / factor)) {
                        ASSERT_EQ(big.At(x, y), small) << x << ", " << y;
                        ++inked;
                    } else {
                        ASSERT_EQ(big.At(x, y), plain.At(x, y)) << x << ", " << y;
                    }
                }
        }
        EXPECT_EQ(inked, 2 * 6 * 40 * factor * factor);
    }
}

// A new board, begun or loaded, comes without the path of the board before.
TEST(HintPath, IsGoneWithTheBoardItWasFor) {
    for (int command : {ID_NEW_GAME, ID_QUICK_LOAD}) {
        SCOPED_TRACE(command);
        HintGame t(THREE_SEGMENTS);
        Handlers(t.g).OnCommand(ID_QUICK_SAVE);
        t.Hint();
        t.window.answers = {IDYES};
        Handlers(t.g).OnCommand(command);
        Handlers(t.g).OnPaint();
        const std::vector<Pixel> picture = t.Picture();
        EXPECT_EQ(std::count(picture.begin(), picture.end(), HINT_PATH_COLOR), 0);
    }
}
