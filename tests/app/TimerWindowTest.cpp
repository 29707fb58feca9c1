// The game window's 50 ms timer: each animation step drawn into its cell, the timer resting
// between games.
#include <gtest/gtest.h>

#include <vector>

#include "fakes/BoardPicture.h"  // prints a GameState
#include "fakes/GameFixture.h"
#include "fakes/TestSkin.h"

using namespace velmo;
using namespace velmo::test;

namespace {

struct TimerWindow : testing::Test {
    GameFixture f;
    CGameDialog* g = nullptr;

    void SetUp() override {
        g = &f.Start();
        Handlers(g).OnCommand(ID_NEW_GAME);
        S().board.fill(EMPTY_CELL);
        S().Cell(4, 4) = 5;
        f.window.presents.clear();
    }
    GameState& S() { return RecordsOf(*g).state; }
    void Tick(uint32_t ms = 50) {
        f.media.now += ms;
        Handlers(g).OnTimer();
    }
    Pixel CellPixel(int col, int row) {
        return Handlers(g).BackBuffer()->At(11 + 40 * col + 20, 34 + 40 * row + 20);
    }
};

// Each step is drawn into the back buffer and only its own cell is shown.
TEST_F(TimerWindow, ATickDrawsEachStepIntoItsCell) {
    S().ballSelected = true;
    S().selCol = S().selRow = 4;
    RecordsOf(*g).animation.bounceFrame = 0;
    RecordsOf(*g).animation.bounceLastTick = f.media.now;
    S().waypointCount = 2;
    S().waypointCol[0] = 1, S().waypointRow[0] = 1;
    S().waypointCol[1] = 7, S().waypointRow[1] = 6;
    RecordsOf(*g).animation.crossFrame = 0;
    RecordsOf(*g).animation.crossLastTick = f.media.now;
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(f.window.presents,
              (std::vector<Rect>{{171, 194, 40, 40}, {51, 74, 40, 40}, {291, 274, 40, 40}}));
    EXPECT_EQ(CellPixel(4, 4), TileColor(SKIN_BALLS, 1, 5));
    EXPECT_EQ(CellPixel(1, 1), TileColor(SKIN_CROSS, 1, 0));
    EXPECT_EQ(CellPixel(7, 6), TileColor(SKIN_CROSS, 1, 0));
}

// A waiting window costs no wake-ups: the first tick between games stops the timer, and every
// game that starts, from the button, the menu or a saved file, starts it again.
TEST_F(TimerWindow, RestsBetweenGamesAndRunsDuringEach) {
    Tick();
    EXPECT_EQ(f.window.timerPeriod, 50u) << "a game runs";
    Handlers(g).OnCommand(ID_QUICK_SAVE);
    S().gameIdle = true;
    Tick();
    EXPECT_EQ(f.window.timerPeriod, 0u);

    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_EQ(f.window.timerPeriod, 50u);
    S().gameIdle = true;
    Tick();
    Handlers(g).OnLButtonDown(45, 412);  // Start
    Handlers(g).OnLButtonUp(45, 412);
    EXPECT_EQ(f.window.timerPeriod, 50u);
    S().gameIdle = true;
    Tick();
    Handlers(g).OnCommand(ID_QUICK_LOAD);
    EXPECT_FALSE(S().gameIdle);
    EXPECT_EQ(f.window.timerPeriod, 50u);
}

}  // namespace
