// The composed window picture on pixels, with the test skin whose every tile has one colour:
// panels, board, marks, the selected ball, crosses, coming balls, numbers and buttons; the
// button strip and the looks that follow the pointer.
#include <gtest/gtest.h>

#include "fakes/GameFixture.h"
#include "ui/Digits.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Every pixel of the rectangle has that colour; reports the first that has not.
testing::AssertionResult Filled(const CBackBuffer& b, Rect r, Pixel color) {
    // The rectangle is left, top, width, height, with the right and bottom ends excluded: {9, 400,
    // 72, 25} covers x 9 to 80 and y 400 to 424. A rectangle of no width or height passes without
    // looking at a pixel.
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x)
            if (b.At(x, y) != color)
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << b.At(x, y)
                       << " instead of " << color;
    return testing::AssertionSuccess();
}

// The numbers are written out here, so a change of the board's place or cell size must be repeated
// in this helper. Cell(8, 8) is {331, 354, 40, 40}: it ends at x 371 and y 394, just where the
// right and lower panels begin.
Rect Cell(int col, int row) {
    return {11 + 40 * col, 34 + 40 * row, 40, 40};
}

// Tests change the game through RecordsOf, which writes the records directly, then let a handler
// draw and compare the pixels in Buffer(). The dialog pointer is set in SetUp and refers to what
// the fixture started, so a derived fixture has to run this SetUp before it touches g.
struct Rendering : testing::Test {
    GameFixture f;
    CGameDialog* g = nullptr;
    void SetUp() override { g = &f.Start(); }
    const CBackBuffer& Buffer() { return *Handlers(g).BackBuffer(); }
    // A game in progress with a known board and nothing coming.
    void StartGame(const char* const (&rows)[9]) {
        // The command comes first, so that the board and coming balls written below replace
        // whatever it left in the records.
        Handlers(g).OnCommand(ID_NEW_GAME);
        SetBoard(RecordsOf(*g).state, rows);
        RecordsOf(*g).state.nextColor.fill(EMPTY_CELL);
        RecordsOf(*g).state.nextCol.fill(EMPTY_CELL);
        RecordsOf(*g).state.nextRow.fill(EMPTY_CELL);
    }
};

// A ball of colour c lies on cell (c, c) for colours 0 to 6. Columns and rows 7 and 8 stay empty,
// which leaves room for the crosses, marks and coming balls that the tests place there.
constexpr const char* BOARD[9] = {"0........", ".1.......", "..2......", "...3.....", "....4....",
                                  ".....5...", "......6..", ".........", "........."};

TEST_F(Rendering, IdlePictureShowsPanelsBoardAndButtonsOnly) {
    Handlers(g).OnPaint();
    ASSERT_FALSE(f.window.presents.empty());
    EXPECT_EQ(f.window.presents.back(), (Rect{0, 0, 382, 430}));
    const CBackBuffer& b = Buffer();
    EXPECT_TRUE(Filled(b, {0, 0, 382, 34}, TileColor(SKIN_UPERP, 0, 0)))
        << "no numbers, no coming balls";
    EXPECT_TRUE(Filled(b, {0, 34, 11, 360}, TileColor(SKIN_LEFTP, 0, 0)));
    EXPECT_TRUE(Filled(b, {371, 34, 11, 360}, TileColor(SKIN_RGHTP, 0, 0)));
    EXPECT_TRUE(Filled(b, {0, 394, 382, 6}, TileColor(SKIN_DOWNP, 0, 0)));
    EXPECT_TRUE(Filled(b, {0, 425, 382, 5}, TileColor(SKIN_DOWNP, 0, 0)));
    // The buttons are 72 wide at a step of 73, which leaves one panel column after each of the
    // first four: 9 + 72 = 81, then 154, 227 and 300. The fifth ends at 373, and the 9 columns
    // from there to 382 are panel. At 0 only the outermost column is looked at.
    for (int gap : {0, 81, 154, 227, 300, 373})
        EXPECT_TRUE(Filled(b, {gap, 400, gap == 373 ? 9 : 1, 25}, TileColor(SKIN_DOWNP, 0, 0)));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            // No board was set up here, so the expected tile follows from what the record holds
            // for the cell.
            int32_t v = g->Records().state.Cell(col, row);
            EXPECT_TRUE(
                Filled(b, Cell(col, row),
                       v == EMPTY_CELL ? TileColor(SKIN_FIELD, 0, 0) : TileColor(SKIN_BALLS, 0, v)))
                << col << ", " << row;
        }
    }
    SkinImage buttons[5] = {SKIN_BSTART, SKIN_BOPTIONS, SKIN_BSAVE, SKIN_BLOAD, SKIN_BEXIT};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Filled(b, {9 + 73 * i, 400, 72, 25}, TileColor(buttons[i], 0, 0)));
    // The buffer reaches beyond the 382 by 430 picture, at least 20 pixels to the right and below.
    // Black there shows that painting stopped at the picture's edge.
    EXPECT_TRUE(Filled(b, {382, 0, 20, 450}, Rgb(0, 0, 0))) << "the margin is never drawn";
    EXPECT_TRUE(Filled(b, {0, 430, 402, 20}, Rgb(0, 0, 0)));
}

TEST_F(Rendering, BallColoursAreBandsFromTheBottomOfTheStrip) {
    StartGame(BOARD);
    Handlers(g).OnPaint();
    // Position and colour are the same number on this board, so c picks both the cell and the
    // expected row of the ball picture. Column 0 is the frame of a ball at rest.
    for (int c = 0; c < 7; ++c)
        EXPECT_TRUE(Filled(Buffer(), Cell(c, c), TileColor(SKIN_BALLS, 0, c))) << c;
    EXPECT_TRUE(Filled(Buffer(), Cell(8, 8), TileColor(SKIN_FIELD, 0, 0)));
}

// A move starts from the board as the player last saw it, the ball at the bounce frame it had
// reached; once the ball has left, it bounces no more.
TEST_F(Rendering, AMoveStartsWithTheBallAtItsBounceFrame) {
    StartGame({"01.......", ".........", ".........", ".........", ".........", ".........",
               ".........", ".........", "........."});
    // With a minimum of one, the single ball at (1, 0) is enough to make the jump from (0, 0) to
    // (2, 0) count.
    RecordsOf(*g).state.curMinJumpBalls = 1;
    Handlers(g).OnLButtonDown(Cell(0, 0).left + 5, Cell(0, 0).top + 5);
    RecordsOf(*g).animation.bounceFrame = 5;  // as the ticks have left it
    // Stays empty until the first present of the whole picture, then holds one pixel from the
    // middle of cell (0, 0). It has to be taken inside the callback, because the move goes on
    // drawing into the same buffer before the handler returns.
    std::vector<Pixel> firstWhole;
    f.window.onPresent = [&](const Rect& r) {
        if (firstWhole.empty() && r == Rect{0, 0, 382, 430})
            firstWhole = {Buffer().At(Cell(0, 0).left + 20, Cell(0, 0).top + 20)};
    };
    Handlers(g).OnLButtonDown(Cell(2, 0).left + 5, Cell(2, 0).top + 5);  // over the ball at (1, 0)
    // The callback refers to locals of this test, while the window belongs to the fixture and
    // outlives them.
    f.window.onPresent = nullptr;
    ASSERT_EQ(RecordsOf(*g).state.Cell(2, 0), 0) << "the ball jumped";
    // Column 5 is the bounce frame and row 0 the ball's colour. Comparing vectors also fails when
    // no whole picture was presented at all.
    EXPECT_EQ(firstWhole, std::vector<Pixel>{TileColor(SKIN_BALLS, 5, 0)});
    EXPECT_EQ(RecordsOf(*g).animation, AnimationState{});
}

// Both kinds of mark lead to the same marked picture, with the row still chosen by the ball's
// colour. The unmarked ball at (2, 2) and the marked empty cell at (8, 8) are the counterexamples.
TEST_F(Rendering, MarkedBallsUseTheirMarkedLookButEmptyCellsShowNoMark) {
    StartGame(BOARD);
    RecordsOf(*g).state.Mark(1, 1) = MARK_TENTATIVE;
    RecordsOf(*g).state.Mark(3, 3) = MARK_JUMPED;
    RecordsOf(*g).state.Mark(8, 8) = MARK_JUMPED;
    Handlers(g).OnPaint();
    EXPECT_TRUE(Filled(Buffer(), Cell(1, 1), TileColor(SKIN_BLSCR, 0, 1)));
    EXPECT_TRUE(Filled(Buffer(), Cell(3, 3), TileColor(SKIN_BLSCR, 0, 3)));
    EXPECT_TRUE(Filled(Buffer(), Cell(2, 2), TileColor(SKIN_BALLS, 0, 2)));
    EXPECT_TRUE(Filled(Buffer(), Cell(8, 8), TileColor(SKIN_FIELD, 0, 0)));
}

TEST_F(Rendering, SelectedBallShowsItsBounceFrameAndCrossesShowFrameZero) {
    StartGame(BOARD);
    RecordsOf(*g).state.ballSelected = 1;
    RecordsOf(*g).state.selCol = 4, RecordsOf(*g).state.selRow = 4;
    RecordsOf(*g).animation.bounceFrame = 5;
    RecordsOf(*g).state.waypointCount = 2;
    RecordsOf(*g).state.waypointCol[0] = 7, RecordsOf(*g).state.waypointRow[0] = 0;
    RecordsOf(*g).state.waypointCol[1] = 7, RecordsOf(*g).state.waypointRow[1] = 4;
    // Deliberately not zero: a cross drawn with this frame would show column 3, while the checks
    // expect column 0.
    RecordsOf(*g).animation.crossFrame = 3;
    Handlers(g).OnPaint();
    EXPECT_TRUE(Filled(Buffer(), Cell(4, 4), TileColor(SKIN_BALLS, 5, 4)));
    EXPECT_TRUE(Filled(Buffer(), Cell(7, 0), TileColor(SKIN_CROSS, 0, 0)));
    EXPECT_TRUE(Filled(Buffer(), Cell(7, 4), TileColor(SKIN_CROSS, 0, 0)));

    RecordsOf(*g).state.gameIdle = 1;  // neither depends on a game in progress
    Handlers(g).OnPaint();
    EXPECT_TRUE(Filled(Buffer(), Cell(4, 4), TileColor(SKIN_BALLS, 5, 4)));
    EXPECT_TRUE(Filled(Buffer(), Cell(7, 4), TileColor(SKIN_CROSS, 0, 0)));
}

// Three coming balls over the known board: colours 1 and 6 have the empty cells (0, 8) and (5, 7),
// and colour 4 has no cell, so it can appear on the panel only.
struct ComingBalls : Rendering {
    void SetUp() override {
        Rendering::SetUp();
        StartGame(BOARD);
        GameState& s = RecordsOf(*g).state;
        s.curBallsPerTurn = 3;
        s.nextColor[0] = 1, s.nextCol[0] = 0, s.nextRow[0] = 8;
        s.nextColor[1] = 4, s.nextCol[1] = EMPTY_CELL, s.nextRow[1] = EMPTY_CELL;
        s.nextColor[2] = 6, s.nextCol[2] = 5, s.nextRow[2] = 7;
    }
    // Panel pictures are 19 wide at a step of 20, so they start at x 121, 141 and 161 and leave
    // the columns 140, 160 and 180 free.
    bool OnPanel(int i, int color) {
        return Filled(Buffer(), {121 + 20 * i, 7, 19, 19}, TileColor(SKIN_SBALLS, 0, color));
    }
    bool OnField(int col, int row, int color) {
        return Filled(Buffer(), Cell(col, row), TileColor(SKIN_NBALLS, 0, color));
    }
};

TEST_F(ComingBalls, ShowOnThePanelAndOnTheirCells) {
    Handlers(g).OnPaint();
    EXPECT_TRUE(OnPanel(0, 1));
    EXPECT_TRUE(OnPanel(1, 4)) << "shown on the panel although it has no cell";
    EXPECT_TRUE(OnPanel(2, 6));
    for (int gap : {140, 160, 180})
        EXPECT_TRUE(Filled(Buffer(), {gap, 7, 1, 19}, TileColor(SKIN_UPERP, 0, 0)))
            << "one pixel between pictures";
    EXPECT_TRUE(OnField(0, 8, 1));
    EXPECT_TRUE(OnField(5, 7, 6));
}

TEST_F(ComingBalls, FollowTheTwoSettings) {
    RecordsOf(*g).options.showNextOnPanel = 0;
    Handlers(g).OnPaint();
    // The width spans all three pictures and the two columns between them: 3 * 19 + 2 = 59.
    EXPECT_TRUE(Filled(Buffer(), {121, 7, 59, 19}, TileColor(SKIN_UPERP, 0, 0)));
    EXPECT_TRUE(OnField(0, 8, 1));
    RecordsOf(*g).options.showNextOnPanel = 1;
    RecordsOf(*g).options.showNextOnField = 0;
    Handlers(g).OnPaint();
    EXPECT_TRUE(OnPanel(2, 6));
    EXPECT_TRUE(Filled(Buffer(), Cell(0, 8), TileColor(SKIN_FIELD, 0, 0)));
}

TEST_F(ComingBalls, HiddenWhileIdle) {
    RecordsOf(*g).state.gameIdle = 1;
    // A score that would leave visible digits, so that a plain upper panel proves the numbers are
    // hidden as well as the coming balls.
    RecordsOf(*g).state.score = 55;
    Handlers(g).OnPaint();
    EXPECT_TRUE(Filled(Buffer(), {0, 0, 382, 34}, TileColor(SKIN_UPERP, 0, 0)));
    EXPECT_TRUE(Filled(Buffer(), Cell(0, 8), TileColor(SKIN_FIELD, 0, 0)));
}

TEST_F(Rendering, TilesOutsideTheirPictureDrawNothing) {
    // A redraw runs while new balls still wait for their animation and while the coming
    // balls are not yet chosen; those tiles lie outside their pictures.
    StartGame(BOARD);
    RecordsOf(*g).state.Cell(8, 0) = NEW_BALL_OFFSET + 3;
    RecordsOf(*g).state.nextCol[0] = 8, RecordsOf(*g).state.nextRow[0] = 8;  // nextColor stays 99
    CBackBuffer& b = *Handlers(g).BackBuffer();
    // A colour from outside the skin tells a cell where nothing was drawn from one where the field
    // was. Cell (8, 0) keeps it, since its waiting ball has no tile to draw. Cell (8, 8) is empty
    // and gets its field tile, and only the coming ball on top of it is left out.
    std::fill_n(b.Data(), b.Stride() * b.Height(), Rgb(1, 2, 3));
    Handlers(g).OnPaint();
    EXPECT_TRUE(Filled(Buffer(), Cell(8, 0), Rgb(1, 2, 3)));
    EXPECT_TRUE(Filled(Buffer(), Cell(8, 8), TileColor(SKIN_FIELD, 0, 0)));
    EXPECT_TRUE(Filled(Buffer(), {121, 7, 19, 19}, TileColor(SKIN_UPERP, 0, 0)));
}

// The glyphs run from the highest digit to the lowest. Zeros inside a number stay, as in 10203,
// and the last place always shows a digit, so 0 is four blanks and a 0. Values from 100000 up stop
// at 99999 instead of losing their leading digit. INT32_MIN is included because its positive
// counterpart does not fit in an int32_t.
TEST(SplitDigits, BlanksLeadingZerosSaturatesAndShowsNegativesAsZero) {
    using D = std::array<int, 5>;
    constexpr int B = BLANK_DIGIT;
    const struct {
        int32_t value;
        D glyphs;
    } cases[] = {
        {0, {B, B, B, B, 0}},
        {7, {B, B, B, B, 7}},
        {10, {B, B, B, 1, 0}},
        {1000, {B, 1, 0, 0, 0}},
        {10203, {1, 0, 2, 0, 3}},
        {99999, {9, 9, 9, 9, 9}},
        {100000, {9, 9, 9, 9, 9}},
        {123456, {9, 9, 9, 9, 9}},
        {INT32_MAX, {9, 9, 9, 9, 9}},
        // A saved game may hold negative numbers: its glyphs stay within the digit strip.
        {-1, {B, B, B, B, 0}},
        {-5, {B, B, B, B, 0}},
        {-10, {B, B, B, B, 0}},
        {-12345, {B, B, B, B, 0}},
        {-123456, {B, B, B, B, 0}},
        {INT32_MIN, {B, B, B, B, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitDigits(c.value), c.glyphs) << c.value;
}

TEST_F(Rendering, ALoadedGameWithANegativeScoreShowsZero) {
    StartGame(BOARD);
    Handlers(g).OnCommand(ID_QUICK_SAVE);
    Bytes file = f.folder.Read("velmo.vsv");
    ASSERT_EQ(file.size(), 1632u);
    // Two's complement with the lowest byte first: 0xFFFFFFFB is -5 and 0xFFFFCFC7 is -12345.
    const uint8_t minusFive[4] = {0xfb, 0xff, 0xff, 0xff}, minus12345[4] = {0xc7, 0xcf, 0xff, 0xff};
    std::copy_n(minusFive, 4, file.begin() + 1540);   // score
    std::copy_n(minus12345, 4, file.begin() + 1544);  // best shot
    f.folder.Write("velmo.vsv", file);
    RecordsOf(*g).state.gameIdle = 1;  // loads without a question
    Handlers(g).OnCommand(ID_QUICK_LOAD);
    // The load keeps the negative values in the records; only the display turns them into zero.
    // The pixels below are checked without a call to OnPaint, so the load itself must have redrawn
    // the picture.
    ASSERT_EQ(g->Records().state.score, -5);
    ASSERT_EQ(g->Records().state.bestShot, -12345);
    for (int k = 0; k < 5; ++k) {
        const int glyph = k == 4 ? 0 : BLANK_DIGIT;
        EXPECT_TRUE(Filled(Buffer(), {17 + 16 * k, 6, 16, 21}, TileColor(SKIN_DIGIT, glyph, 0)))
            << k;
        EXPECT_TRUE(Filled(Buffer(), {285 + 16 * k, 6, 16, 21}, TileColor(SKIN_DIGIT, glyph, 0)))
            << k;
    }
    EXPECT_EQ(f.window.presents.back(), (Rect{0, 0, 382, 430}));
}

TEST_F(Rendering, ScoreAndBestShotAsGlyphs) {
    StartGame(BOARD);
    RecordsOf(*g).state.score = 1000;
    RecordsOf(*g).state.bestShot = 7;
    Handlers(g).OnPaint();
    int score[5] = {BLANK_DIGIT, 1, 0, 0, 0},
        best[5] = {BLANK_DIGIT, BLANK_DIGIT, BLANK_DIGIT, BLANK_DIGIT, 7};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(Filled(Buffer(), {17 + 16 * k, 6, 16, 21}, TileColor(SKIN_DIGIT, score[k], 0)))
            << k;
        EXPECT_TRUE(Filled(Buffer(), {285 + 16 * k, 6, 16, 21}, TileColor(SKIN_DIGIT, best[k], 0)))
            << k;
    }
    // The strip under the five score glyphs, 5 * 16 = 80 wide, from their bottom at 6 + 21 = 27
    // down to the board at 34.
    EXPECT_TRUE(Filled(Buffer(), {17, 27, 80, 7}, TileColor(SKIN_UPERP, 0, 0)));
}

TEST_F(Rendering, ButtonStripShowsEachLookAndOnlyTheStripIsShown) {
    // A look's value is also the column of its tile in the button's picture, so the same array
    // serves as input and as expectation.
    int32_t looks[5] = {BUTTON_PRESSED, BUTTON_HOVER, BUTTON_NORMAL, BUTTON_PRESSED, BUTTON_HOVER};
    std::copy(looks, looks + 5, RecordsOf(*g).buttonStates);
    SkinImage images[5] = {SKIN_BSTART, SKIN_BOPTIONS, SKIN_BSAVE, SKIN_BLOAD, SKIN_BEXIT};
    Handlers(g).OnPaint();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Filled(Buffer(), {9 + 73 * i, 400, 72, 25}, TileColor(images[i], looks[i], 0)))
            << i;

    // The pointer onto the third button: the others fall back, only the strip is shown.
    Handlers(g).OnMouseMove(160, 410);
    // From the first button's left edge to the last one's right: 4 * 73 + 72 = 364.
    EXPECT_EQ(f.window.presents.back(), (Rect{9, 400, 364, 25}));
    for (int i = 0; i < 5; ++i) {
        int32_t look = i == 2 ? BUTTON_HOVER : BUTTON_NORMAL;
        EXPECT_TRUE(Filled(Buffer(), {9 + 73 * i, 400, 72, 25}, TileColor(images[i], look, 0)))
            << i;
    }
}

// Each row starts from the looks the row before it left, so the order matters. The first button
// answers from x 9 to 81 and the second from 82. The fifth still answers at 373, so 374 is the
// first column off it, and y 426 is the first row below the strip's reach.
TEST_F(Rendering, PointerLightsOneButtonAtATime) {
    struct Move {
        int x, y;
        std::array<int32_t, 5> looks;
        bool drawn;
    } moves[] = {
        {5, 410, {0, 0, 0, 0, 0}, false},  {9, 400, {1, 0, 0, 0, 0}, true},
        {40, 412, {1, 0, 0, 0, 0}, false},  // within one button: nothing drawn
        {81, 425, {1, 0, 0, 0, 0}, false},  // the right and bottom edges still count
        {82, 425, {0, 1, 0, 0, 0}, true},  {200, 410, {0, 0, 1, 0, 0}, true},
        {250, 410, {0, 0, 0, 1, 0}, true}, {372, 410, {0, 0, 0, 0, 1}, true},
        {374, 410, {0, 0, 0, 0, 0}, true}, {300, 426, {0, 0, 0, 0, 0}, false},
    };
    RecordsOf(*g).animation.appActive = 0;  // looks follow the pointer in the background too
    for (const Move& m : moves) {
        size_t presents = f.window.presents.size();
        Handlers(g).OnMouseMove(m.x, m.y);
        EXPECT_EQ(std::to_array(g->Records().buttonStates), m.looks) << m.x << ", " << m.y;
        // A move that changes a look presents exactly once, and one that changes nothing does not
        // present.
        EXPECT_EQ(f.window.presents.size(), presents + (m.drawn ? 1 : 0)) << m.x << ", " << m.y;
    }
    EXPECT_TRUE(Filled(Buffer(), {301, 400, 72, 25}, TileColor(SKIN_BEXIT, 0, 0)));
}

// The pressed look lasts only while the pointer stays on the button. Leaving it for y 300 drops
// the look, and coming back gives hover, not pressed. The pixel checks follow the moves directly,
// so each move has to draw its own change.
TEST_F(Rendering, PressedButtonDraggedOffAndBackIsNormalThenHover) {
    Handlers(g).OnLButtonDown(20, 410);
    EXPECT_EQ(g->Records().buttonStates[BUTTON_START], BUTTON_PRESSED);
    Handlers(g).OnMouseMove(25, 410);
    EXPECT_EQ(g->Records().buttonStates[BUTTON_START], BUTTON_PRESSED);
    Handlers(g).OnMouseMove(20, 300);
    EXPECT_EQ(g->Records().buttonStates[BUTTON_START], BUTTON_NORMAL);
    EXPECT_TRUE(Filled(Buffer(), {9, 400, 72, 25}, TileColor(SKIN_BSTART, 0, 0)));
    Handlers(g).OnMouseMove(20, 410);
    EXPECT_EQ(g->Records().buttonStates[BUTTON_START], BUTTON_HOVER);
    EXPECT_TRUE(Filled(Buffer(), {9, 400, 72, 25}, TileColor(SKIN_BSTART, 1, 0)));
}

}  // namespace
