// Where the help window opens: beside the game where the screen has room for a readable page,
// else over as little of it as the screen allows; always wholly on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "adapters/qt/HelpPlacement.h"

using namespace velmo;

namespace {

const QSize HELP(650, 590);  // the page's 640 by 560 in a frame
const QRect GAME_SIZE(0, 0, 392, 480);

QRect GameAt(int x, int y) {
    return GAME_SIZE.translated(x, y);
}

long long Covered(const QRect& a, const QRect& b) {
    QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

struct Case {
    const char* what;
    QRect screen, game;
    QRect expected;
};

}  // namespace

TEST(HelpPlacement, OpensBesideTheGameOrOverAsLittleOfItAsTheScreenAllows) {
    const QRect large(0, 0, 1920, 1050), small(0, 0, 1024, 568);
    const QRect secondScreen(1920, 30, 1280, 994);  // to the right of another, below a panel
    for (const Case& c : {
             Case{"to the right", large, GameAt(100, 80), QRect(QPoint(500, 80), HELP)},
             Case{"to the left at the screen's right edge", large, GameAt(1500, 80),
                  QRect(QPoint(842, 80), HELP)},
             Case{"to the right, lifted onto the screen", large, GameAt(100, 700),
                  QRect(QPoint(500, 460), HELP)},
             Case{"below where neither side has room", QRect(0, 0, 1000, 1200), GameAt(300, 0),
                  QRect(QPoint(300, 488), HELP)},
             Case{"on the second screen", secondScreen, GameAt(2000, 100),
                  QRect(QPoint(2400, 100), HELP)},
             Case{"to the right of a centred game, narrowed", QRect(0, 0, 1600, 1170),
                  GameAt(604, 345), QRect(1004, 345, 596, 590)},
             Case{"to the left, narrowed, where the right has less room", small, GameAt(600, 40),
                  QRect(0, 0, 592, 568)},
             Case{"to the right, narrowed to 480", QRect(0, 0, 1300, 1000), GameAt(420, 100),
                  QRect(820, 100, 480, 590)},
             Case{"no room of 480 on either side: the right edge, covering the least", small,
                  GameAt(200, 40), QRect(QPoint(374, 0), QSize(650, 568))},
             Case{"no room of 480, game on the right", small, GameAt(430, 40),
                  QRect(QPoint(0, 0), QSize(650, 568))},
             Case{"a game that fills the screen: every place covers as much", large, large,
                  QRect(0, 460, 650, 590)},
         }) {
        QRect frame = HelpWindowFrame(c.screen, c.game, HELP);
        EXPECT_EQ(frame, c.expected) << c.what;
        EXPECT_TRUE(c.screen.contains(frame)) << c.what;
    }
}

// On a screen with no room beside the game no other place on it covers less of the game.
TEST(HelpPlacement, OnASmallScreenNoPlaceCoversLess) {
    const QRect small(0, 0, 1024, 568);
    for (QRect game : {GameAt(200, 40), GameAt(316, 44), GameAt(430, 80), GameAt(250, 0)}) {
        QRect frame = HelpWindowFrame(small, game, HELP);
        ASSERT_TRUE(small.contains(frame));
        EXPECT_EQ(frame.size(), QSize(650, 568)) << "as high as the screen";
        for (int x = 0; x + frame.width() <= small.width(); x += 4)
            EXPECT_LE(Covered(frame, game), Covered(QRect(QPoint(x, 0), frame.size()), game));
    }
}

TEST(HelpPlacement, AScreenSmallerThanTheHelpHoldsItWhole) {
    const QRect tiny(0, 0, 640, 480);
    QRect frame = HelpWindowFrame(tiny, GameAt(0, 0), HELP);
    EXPECT_EQ(frame, tiny);
}
