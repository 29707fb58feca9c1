// The 50 ms timer with the fake clock: the bounce and the crosses step when more than their
// period has passed, across the clock's wrap, and never in the background or between games.
#include <gtest/gtest.h>

#include "fakes/GameFixture.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Runs on a started game whose board holds just two balls, kind 2 at (0, 0) and kind 5 at (4, 4).
// The helpers write the game state directly instead of clicking, and time moves only when a test
// moves the fake clock.
struct Timer : testing::Test {
    GameFixture f;
    CGameDialog* g = nullptr;

    void SetUp() override {
        g = &f.Start();
        Handlers(g).OnCommand(ID_NEW_GAME);
        const char* rows[9] = {"2........", ".........", ".........", ".........", "....5....",
                               ".........", ".........", ".........", "........."};
        SetBoard(g->Records().state, rows);
        // Starting the game may have drawn already; cleared so that the tests count only their own
        // draws.
        f.window.presents.clear();
    }
    // Stamps the last step with the present time, so the first bounce is due only after a full
    // period.
    void Select(int col, int row) {
        g->Records().state.ballSelected = 1;
        g->Records().state.selCol = col, g->Records().state.selRow = row;
        g->Records().state.bounceFrame = 0;
        g->Records().state.bounceLastTick = f.media.now;
    }
    void Route(std::initializer_list<std::pair<int, int>> cells) {
        int i = 0;
        // The comma orders the two writes, so column and row land at the same index before i moves
        // on.
        for (auto [col, row] : cells)
            g->Records().state.waypointCol[i] = col, g->Records().state.waypointRow[i++] = row;
        g->Records().state.waypointCount = i;
        g->Records().state.crossFrame = 0;
        g->Records().state.crossLastTick = f.media.now;
    }
    // The clock moves before the handler runs, so the handler sees the elapsed time. Calling it
    // directly works even when the window's timer is stopped.
    void Tick(uint32_t ms = 50) {
        f.media.now += ms;
        Handlers(g).OnTimer();
    }
    // Reads the middle of a 40-pixel cell on a board that begins at (11, 34): cell (4, 4) gives
    // pixel (191, 214).
    Pixel CellPixel(int col, int row) {
        return Handlers(g).BackBuffer()->At(11 + 40 * col + 20, 34 + 40 * row + 20);
    }
};

// The period is 100 ms and must be exceeded: 50 and 100 ms after a step are too early, 150 is
// enough. So 39 ticks make 13 steps.
TEST_F(Timer, BounceStepsEveryThirdTickAtAHundredMilliseconds) {
    Select(4, 4);
    std::vector<int> frames;
    for (int i = 0; i < 39; ++i) {
        Tick();
        frames.push_back(g->Records().state.bounceFrame);
    }
    // Twelve frames, then back to 0: tick 3 shows frame 1, tick 36 shows frame 0 and tick 39 shows
    // frame 1 again.
    for (int i = 0; i < 39; ++i) EXPECT_EQ(frames[i], (i + 1) / 3 % 12) << "tick " << i + 1;
    EXPECT_EQ(f.window.presents.size(), 13u);
    EXPECT_EQ(f.window.presents.back(), (Rect{171, 194, 40, 40}));
    EXPECT_EQ(CellPixel(4, 4), TileColor(SKIN_BALLS, 1, 5));
    // Tick 39 is itself a step, so the step stamp and the check stamp agree.
    EXPECT_EQ(g->Records().state.bounceLastTick, f.media.now);
    EXPECT_EQ(g->Records().state.bounceCheckTick, f.media.now);
}

// With a period of 0, the 50 ms of a single tick are already more than enough.
TEST_F(Timer, BounceOfZeroStepsOnEveryTick) {
    g->Records().delays.bounceDelay = 0;
    Select(0, 0);
    for (int i = 1; i <= 13; ++i) {
        Tick();
        EXPECT_EQ(g->Records().state.bounceFrame, i % 12);
    }
    EXPECT_EQ(CellPixel(0, 0), TileColor(SKIN_BALLS, 1, 2));
}

TEST_F(Timer, ClockWrapDoesNotStopTheAnimations) {
    // 64 ms before the 32-bit clock wraps. Unsigned subtraction still gives 100 after the first
    // tick and 101 after the second.
    f.media.now = 0xFFFFFFC0;
    Select(4, 4);
    Route({{1, 1}});
    Tick(100);  // the clock now reads 0x24
    EXPECT_EQ(g->Records().state.bounceFrame, 0) << "100 is not more than the period";
    Tick(1);
    EXPECT_EQ(g->Records().state.bounceFrame, 1);
    EXPECT_EQ(g->Records().state.crossFrame, 1);
    EXPECT_EQ(g->Records().state.bounceLastTick, 0x25u);
}

TEST_F(Timer, NothingStepsBetweenGamesOrInTheBackground) {
    Select(4, 4);
    Route({{1, 1}, {2, 2}});
    // Kept to show that ticks in either resting state leave the frames and even bounceCheckTick
    // alone.
    GameState before = g->Records().state;
    g->Records().state.gameIdle = 1;
    for (int i = 0; i < 10; ++i) Tick();
    g->Records().state.gameIdle = 0;
    g->Records().state.appActive = 0;
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(g->Records().state.bounceFrame, before.bounceFrame);
    EXPECT_EQ(g->Records().state.crossFrame, before.crossFrame);
    EXPECT_EQ(g->Records().state.bounceCheckTick, before.bounceCheckTick);
    EXPECT_TRUE(f.window.presents.empty());

    g->Records().state.appActive = 1;  // back in front: the long wait steps both at once
    Tick();
    // Over 1000 ms have passed since the last step, yet the frame moves by one: missed periods are
    // not caught up.
    EXPECT_EQ(g->Records().state.bounceFrame, 1);
    EXPECT_EQ(g->Records().state.crossFrame, 1);
}

// A waiting window costs no wake-ups: the first tick between games stops the timer, and every
// game that starts, from the button, the menu or a saved file, starts it again.
TEST_F(Timer, RestsBetweenGamesAndRunsDuringEach) {
    Tick();
    EXPECT_EQ(f.window.timerPeriod, 50u) << "a game runs";
    // Saved while the game runs, so the quick load at the end has a running game to bring back.
    Handlers(g).OnCommand(ID_QUICK_SAVE);
    g->Records().state.gameIdle = 1;
    Tick();
    EXPECT_EQ(f.window.timerPeriod, 0u);

    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_EQ(f.window.timerPeriod, 50u);
    // Going idle and ticking stops the timer again; otherwise the 50 left by the previous start
    // would satisfy the next check.
    g->Records().state.gameIdle = 1;
    Tick();
    Handlers(g).OnLButtonDown(45, 412);  // Start
    Handlers(g).OnLButtonUp(45, 412);
    EXPECT_EQ(f.window.timerPeriod, 50u);
    g->Records().state.gameIdle = 1;
    Tick();
    Handlers(g).OnCommand(ID_QUICK_LOAD);
    EXPECT_EQ(g->Records().state.gameIdle, 0);
    EXPECT_EQ(f.window.timerPeriod, 50u);
}

TEST_F(Timer, AllCrossesTurnOnOneFrameAndWrapAfterFour) {
    // 50 ms is too early and 100 ms is enough, so the crosses step on every second tick.
    g->Records().delays.crossDelay = 60;
    Route({{1, 1}, {1, 6}, {7, 6}});
    Tick();
    EXPECT_TRUE(f.window.presents.empty()) << "a tick with nothing due draws nothing";
    Tick();
    ASSERT_EQ(f.window.presents.size(), 3u);
    EXPECT_EQ(f.window.presents[0], (Rect{51, 74, 40, 40}));
    EXPECT_EQ(f.window.presents[2], (Rect{291, 274, 40, 40}));
    for (auto [col, row] : {std::pair{1, 1}, {1, 6}, {7, 6}})
        EXPECT_EQ(CellPixel(col, row), TileColor(SKIN_CROSS, 1, 0));
    // Six ticks are three more steps, taking the frame from 1 through 2 and 3 back to 0.
    for (int i = 0; i < 6; ++i) Tick();
    EXPECT_EQ(g->Records().state.crossFrame, 0);
    EXPECT_EQ(CellPixel(7, 6), TileColor(SKIN_CROSS, 0, 0));
    g->Records().state.crossFrame = 2;
    Handlers(g).OnPaint();
    EXPECT_EQ(CellPixel(1, 6), TileColor(SKIN_CROSS, 0, 0))
        << "a repaint shows frame 0 until the next step";
    // The repaint left crossFrame at 2, so the next step, due on the second tick, shows frame 3.
    Tick();
    Tick();
    EXPECT_EQ(CellPixel(1, 6), TileColor(SKIN_CROSS, 3, 0));
}

}  // namespace
