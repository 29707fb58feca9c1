// The 50 ms timer's animations on the recording clock: the bounce and the crosses step when more
// than their period has passed, across the clock's wrap, and never in the background or between
// games. The window draws each step into its cell and rests the timer between games.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fakes/BoardPicture.h"  // prints a GameState
#include "fakes/GameFixture.h"
#include "fakes/RecordingEnv.h"
#include "ui/AnimationTimer.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Draw = RecordingEnv::Draw;

// A game in progress with a ball of colour 2 at (0, 0) and one of colour 5 at (4, 4).
struct Ticking {
    GameState s;
    RecordingEnv env;

    Ticking() {
        s.gameIdle = false;
        s.Cell(0, 0) = 2;
        s.Cell(4, 4) = 5;
    }
    void Select(int col, int row) {
        s.ballSelected = true;
        s.selCol = col, s.selRow = row;
        s.bounceFrame = 0;
        s.bounceLastTick = env.now;
    }
    void Route(std::initializer_list<CellPos> cells) {
        int i = 0;
        for (CellPos c : cells) s.waypointCol[i] = c.col, s.waypointRow[i++] = c.row;
        s.waypointCount = i;
        s.crossFrame = 0;
        s.crossLastTick = env.now;
    }
    bool Tick(uint32_t ms = 50) {
        env.now += ms;
        return AnimationTick(s, env);
    }
};

TEST(Timer, TheBounceStepsOnceMoreThanItsPeriodHasPassed) {
    struct Bounce {
        int32_t delay;
        int ticksPerStep;
        CellPos ball;
        int32_t color;
    };
    for (const Bounce& b : {Bounce{100, 3, {4, 4}, 5}, Bounce{0, 1, {0, 0}, 2}}) {
        SCOPED_TRACE(b.delay);
        Ticking t;
        t.env.delays.bounceDelay = b.delay;
        t.Select(b.ball.col, b.ball.row);
        std::vector<Draw> expected;
        for (int i = 1; i <= 39; ++i) {
            EXPECT_TRUE(t.Tick());
            EXPECT_EQ(t.s.bounceFrame, i / b.ticksPerStep % 12) << "tick " << i;
            if (i % b.ticksPerStep == 0)
                expected.push_back(
                    {SKIN_BALLS, i / b.ticksPerStep % 12, b.color, b.ball.col, b.ball.row});
        }
        EXPECT_EQ(t.env.draws, expected);
        EXPECT_EQ(t.s.bounceLastTick, t.env.now);
        EXPECT_EQ(t.s.bounceCheckTick, t.env.now);
        EXPECT_EQ(t.env.redraws, 0);
    }
}

TEST(Timer, ClockWrapDoesNotStopTheAnimations) {
    Ticking t;
    t.env.now = 0xFFFFFFC0;
    t.Select(4, 4);
    t.Route({{1, 1}});
    t.Tick(100);  // the clock now reads 0x24
    EXPECT_EQ(t.s.bounceFrame, 0) << "100 is not more than the period";
    t.Tick(1);
    EXPECT_EQ(t.s.bounceFrame, 1);
    EXPECT_EQ(t.s.crossFrame, 1);
    EXPECT_EQ(t.s.bounceLastTick, 0x25u);
}

TEST(Timer, NothingStepsBetweenGamesOrInTheBackground) {
    Ticking t;
    t.Select(4, 4);
    t.Route({{1, 1}, {2, 2}});
    GameState before = t.s;
    for (bool idle : {true, false}) {
        t.s.gameIdle = before.gameIdle = idle;
        t.s.appActive = before.appActive = idle;  // in front between games, or behind in one
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(t.Tick());
        EXPECT_EQ(t.s, before);
    }
    EXPECT_TRUE(t.env.draws.empty());

    t.s.appActive = true;  // back in front: the long wait steps both at once
    EXPECT_TRUE(t.Tick());
    EXPECT_EQ(t.s.bounceFrame, 1);
    EXPECT_EQ(t.s.crossFrame, 1);
}

TEST(Timer, AllCrossesTurnOnOneFrameAndWrapAfterFour) {
    Ticking t;
    t.env.delays.crossDelay = 60;
    t.Route({{1, 1}, {1, 6}, {7, 6}});
    t.Tick();
    EXPECT_TRUE(t.env.draws.empty()) << "a tick with nothing due draws nothing";
    t.Tick();
    EXPECT_EQ(t.env.draws,
              (std::vector<Draw>{
                  {SKIN_CROSS, 1, 0, 1, 1}, {SKIN_CROSS, 1, 0, 1, 6}, {SKIN_CROSS, 1, 0, 7, 6}}));
    for (int i = 0; i < 6; ++i) t.Tick();
    EXPECT_EQ(t.s.crossFrame, 0);
    EXPECT_EQ(t.env.draws.back(), (Draw{SKIN_CROSS, 0, 0, 7, 6}));
    t.s.crossFrame = 2;
    t.Tick();
    t.Tick();
    EXPECT_EQ(t.env.draws.back(), (Draw{SKIN_CROSS, 3, 0, 7, 6}));
    EXPECT_EQ(t.env.draws.size(), 5u * 3);
}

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
    S().bounceFrame = 0;
    S().bounceLastTick = f.media.now;
    S().waypointCount = 2;
    S().waypointCol[0] = 1, S().waypointRow[0] = 1;
    S().waypointCol[1] = 7, S().waypointRow[1] = 6;
    S().crossFrame = 0;
    S().crossLastTick = f.media.now;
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
