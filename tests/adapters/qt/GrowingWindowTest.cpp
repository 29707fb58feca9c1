// The game window at any size: the picture grows by one factor to fit, centred on a background
// that matches its edge; presses land where they are drawn; F11 goes full screen and back; the
// size comes back at the next start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <utility>

#include "QtTestWindow.h"
#include "adapters/qt/GameSurface.h"
#include "app/GameDialog.h"
#include "fakes/FakeMedia.h"
#include "fakes/TempFolder.h"
#include "fakes/TestSkin.h"
#include "platform/GameHandlers.h"

using namespace velmo;
using namespace velmo::test;

namespace {

struct GrowingWindow : testing::Test {
    TempFolder folder;
    FakeMedia media;
    TestWindow window;
    CGameDialog game{window, media};

    CBackBuffer* Buffer() { return static_cast<IGameHandlers&>(game).BackBuffer(); }
    void SetUp() override {
        WriteTestSkin(folder);
        window.Attach(game);
        ASSERT_TRUE(window.Start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Resizes the window so that its surface is `width` by `height`.
    void ResizeSurface(int width, int height) {
        window.resize(width, height + window.MenuBar()->height() + window.StatusLine()->height());
        for (int i = 0; i < 100 && window.Surface()->size() != QSize(width, height); ++i)
            QTest::qWait(10);
        ASSERT_EQ(window.Surface()->size(), QSize(width, height));
    }
    void Key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }
    // A new game, and a click on the drawn square of its first ball; returns that cell.
    std::pair<int, int> SelectTheFirstBall() {
        Key(Qt::Key_F2);
        const GameState& s = game.Records().state;
        int col = 0, row = 0;
        while (s.Cell(col, row) == EMPTY_CELL) (++col == 9) ? (col = 0, ++row) : 0;
        QTest::mouseClick(window.Surface(), Qt::LeftButton, {},
                          Drawn(game.Records().layout.CellRect(col, row)));
        return {col, row};
    }
    // Lets the timer tick, the game's clock a bounce step a tick, until the ball's frame moves.
    bool BounceOnce() {
        const AnimationState& a = game.Records().animation;
        const int frame = a.bounceFrame;
        for (int i = 0; i < 100 && a.bounceFrame == frame; ++i) {
            media.now += 200;
            QTest::qWait(20);
        }
        return a.bounceFrame != frame;
    }
    // Where the middle of a picture rectangle is drawn on the surface.
    QPoint Drawn(const Rect& r) {
        const PictureFit& fit = window.Fit();
        return {fit.left + int((r.left + r.width / 2.0) * fit.factor),
                fit.top + int((r.top + r.height / 2.0) * fit.factor)};
    }
};

}  // namespace

TEST_F(GrowingWindow, StartsAtThePicturesSizeWhichIsAlsoTheSmallest) {
    EXPECT_EQ(window.Surface()->size(), QSize(382, 430));
    EXPECT_EQ(window.Surface()->minimumSize(), QSize(382, 430));
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "the window can grow";
    EXPECT_EQ(window.Fit().factor, 1);
    EXPECT_EQ(Buffer()->LargerCopy(), nullptr) << "nothing more held at its own size";
}

// At twice the size the screen shows the larger copy pixel for pixel, centred in the wider
// area on the colour of the picture's edge, and a click on a ball's drawn square selects it.
TEST_F(GrowingWindow, AtTwiceTheSizeShowsTheLargerCopyAndClicksLandOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(ResizeSurface(764 + 100, 860));
    EXPECT_EQ(window.Fit().factor, 2);
    EXPECT_EQ(window.Fit().left, 50);
    const CBackBuffer* larger = Buffer()->LargerCopy();
    ASSERT_NE(larger, nullptr);
    QImage shown = window.Surface()->grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(401, 123), QPoint(763, 859)})
        EXPECT_EQ(shown.pixel(p + QPoint(50, 0)), larger->At(p.x(), p.y()));
    EXPECT_EQ(QColor(shown.pixel(10, 400)), QColor::fromRgb(PictureEdgeColor(*Buffer(), 382, 430)));

    const auto [col, row] = SelectTheFirstBall();
    const GameState& s = game.Records().state;
    EXPECT_TRUE(s.ballSelected);
    EXPECT_EQ(s.selCol, col);
    EXPECT_EQ(s.selRow, row);
}

// Between whole factors the copy at the next one is scaled down smoothly: a tile of one colour
// keeps its colour inside, and the hover edge of a button moves with its drawn edge.
TEST_F(GrowingWindow, BetweenFactorsTheNextLargerCopyIsScaledDown) {
    ASSERT_NO_FATAL_FAILURE(ResizeSurface(573, 645));
    EXPECT_DOUBLE_EQ(window.Fit().factor, 1.5);
    EXPECT_EQ(Buffer()->LargerFactor(), 2);
    QImage shown = window.Surface()->grab().toImage();
    const Rect field = game.Records().layout.CellRect(0, 0);
    EXPECT_EQ(shown.pixel(Drawn(field)), TileColor(SKIN_FIELD, 0, 0));

    const Rect start = game.Records().layout.buttonRects[0];
    QTest::mouseMove(window.Surface(), QPoint(int((start.left + start.width) * 1.5), 610));
    EXPECT_EQ(game.Records().buttonStates[0], BUTTON_HOVER);
    QTest::mouseMove(window.Surface(), QPoint(int((start.left + start.width + 1) * 1.5) + 1, 610));
    EXPECT_EQ(game.Records().buttonStates[0], BUTTON_NORMAL);
}

// At every factor, whole or between, the shown picture kept in step cell by cell while a ball
// bounces is the one the whole picture composed and scaled anew shows, and the paint puts it
// on the screen as it is.
TEST_F(GrowingWindow, TheShownPictureKeptCellByCellEqualsTheWholeShownAnew) {
    const struct {
        int width, height;
        double factor;
    } sizes[] = {{382, 430, 1},
                 {764, 860, 2},
                 {1146 + 40, 1290, 3},
                 {573, 645, 1.5},
                 {932, 1050, 932 / 382.0},
                 {1918, 2160 + 30, 1918 / 382.0}};
    SelectTheFirstBall();
    ASSERT_TRUE(game.Records().state.ballSelected);
    for (auto size : sizes) {
        ASSERT_NO_FATAL_FAILURE(ResizeSurface(size.width, size.height));
        ASSERT_DOUBLE_EQ(window.Fit().factor, size.factor);
        window.Surface()->repaint();
        ASSERT_TRUE(BounceOnce());
        const QImage kept = window.Surface()->Shown().copy();
        window.Surface()->repaint();
        EXPECT_EQ(kept, window.Surface()->Shown()) << size.factor << "x";
        const PictureFit& fit = window.Fit();
        const QImage painted = window.Surface()->grab().toImage();
        EXPECT_EQ(painted.copy(fit.left, fit.top, fit.width, fit.height)
                      .convertToFormat(QImage::Format_RGB32),
                  kept)
            << size.factor << "x";
    }
}

// A ball that bounced while the surface was hidden shows as it now is at the first paint,
// however little of the surface that paint covers.
TEST_F(GrowingWindow, WhatChangedWhileHiddenShowsAtTheNextPaint) {
    ASSERT_NO_FATAL_FAILURE(ResizeSurface(573, 645));
    SelectTheFirstBall();
    ASSERT_TRUE(game.Records().state.ballSelected);
    window.Surface()->repaint();
    window.Surface()->hide();
    ASSERT_TRUE(BounceOnce());
    window.Surface()->show();
    window.Surface()->repaint(0, 0, 4, 4);
    const QImage kept = window.Surface()->Shown().copy();
    window.Surface()->repaint();
    EXPECT_EQ(kept, window.Surface()->Shown());
}

TEST_F(GrowingWindow, F11GoesFullScreenAndBackAndEscapeStillEndsTheGame) {
    Key(Qt::Key_F11);
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_F11);
    EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_F11);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(window.Finished());
}

// The line is the window's own, under the picture and as wide as the window: a long sentence
// wraps in it and neither widens the window nor moves the picture, normal or full screen.
TEST_F(GrowingWindow, TheStatusLineLiesUnderThePictureInTheMenusFontInEveryState) {
    const QWidget& line = *window.StatusLine();
    EXPECT_EQ(line.font().family(), window.MenuBar()->font().family());
    EXPECT_EQ(line.font().pixelSize(), window.MenuBar()->font().pixelSize());
    EXPECT_EQ(line.accessibleName(), "Status");
    EXPECT_EQ(line.height(), 34) << "as the end-to-end runs count it";
    const QSize smallest = window.minimumSize();
    const char* tip =
        "Tip: a ball can jump over single balls of one colour. Press H to see the "
        "best jump (a game with a hint enters no best-players table).";
    window.ShowStatus(tip);
    QApplication::processEvents();
    EXPECT_EQ(window.StatusLine()->text(), tip);
    EXPECT_EQ(window.minimumSize(), smallest);
    EXPECT_EQ(smallest.width(), 382);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "normal");
        if (full) Key(Qt::Key_F11);
        for (int i = 0; i < 100 && full && window.height() < 600; ++i) QTest::qWait(10);
        if (full) {
            ASSERT_GE(window.height(), 600) << "the whole screen";
        }
        EXPECT_TRUE(line.isVisible());
        EXPECT_EQ(line.y(), window.Surface()->geometry().bottom() + 1);
        EXPECT_EQ(line.y() + line.height(), window.height());
        EXPECT_EQ(line.width(), window.width());
        EXPECT_EQ(line.height(), 34);
    }
}

TEST(WindowSettings, AJumpSeenIsKeptForTheNextStart) {
    TempFolder folder;
    FakeMedia media;
    WriteTestSkin(folder);
    {
        TestWindow window;
        EXPECT_FALSE(window.JumpSeen());
        window.RememberJumpSeen();
    }
    TestWindow window;
    EXPECT_TRUE(window.JumpSeen());
    EXPECT_FALSE(folder.Exists("velmo.dat")) << "not in the game folder";
}

TEST(WindowPlacement, TheSizeComesBackAtTheNextStart) {
    for (QSize size : {QSize(900, 1000), QSize(500, 600)}) {
        TempFolder folder;
        FakeMedia media;
        WriteTestSkin(folder);
        {
            TestWindow window;
            CGameDialog game{window, media};
            window.Attach(game);
            ASSERT_TRUE(window.Start());
            window.resize(size);
            for (int i = 0; i < 100 && window.size() != size; ++i) QTest::qWait(10);
            window.Finish();
        }
        TestWindow window;
        CGameDialog game{window, media};
        window.Attach(game);
        ASSERT_TRUE(window.Start());
        EXPECT_EQ(window.size(), size);
        window.Finish();
    }
}
