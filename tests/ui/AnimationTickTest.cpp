// The 50 ms timer's animations on the fake clock: the bounce and the crosses step when more
// than their period has passed, across the clock's wrap, and never in the background or between
// games.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fakes/BoardPicture.h"  // prints a GameState
#include "fakes/FakeRulesEnv.h"
#include "fakes/SceneSteps.h"
#include "ui/AnimationTick.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Draw = ShowCell;

// A game in progress with a ball of colour 2 at (0, 0) and one of colour 5 at (4, 4).
struct Ticking {
    GameState s;
    AnimationState a;
    FakeRulesEnv env;
    std::vector<Draw> draws;  // every cell the ticks showed

    Ticking() {
        s.gameIdle = false;
        s.Cell(0, 0) = 2;
        s.Cell(4, 4) = 5;
    }
    void Select(int col, int row) {
        s.ballSelected = true;
        s.selCol = col, s.selRow = row;
        a.bounceFrame = 0;
        a.bounceLastTick = env.now;
    }
    void Route(std::initializer_list<CellPos> cells) {
        int i = 0;
        for (CellPos c : cells) s.waypointCol[i] = c.col, s.waypointRow[i++] = c.row;
        s.waypointCount = i;
        a.crossFrame = 0;
        a.crossLastTick = env.now;
    }
    bool Tick(uint32_t ms = 50) {
        env.now += ms;
        return AnimationTick(s, a, env, [&](const Scene& scene) {
            PlayWaits(scene, env);
            EXPECT_EQ(CountOf<Draw>(scene), int(scene.size())) << "only cells shown";
            for (const Draw& d : StepsOf<Draw>(scene)) draws.push_back(d);
        });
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
            EXPECT_EQ(t.a.bounceFrame, i / b.ticksPerStep % 12) << "tick " << i;
            if (i % b.ticksPerStep == 0)
                expected.push_back(
                    {b.ball.col, b.ball.row, BallPicture(b.color, i / b.ticksPerStep % 12)});
        }
        EXPECT_EQ(t.draws, expected);
        EXPECT_EQ(t.a.bounceLastTick, t.env.now);
        EXPECT_EQ(t.a.bounceCheckTick, t.env.now);
    }
}

TEST(Timer, ClockWrapDoesNotStopTheAnimations) {
    Ticking t;
    t.env.now = 0xFFFFFFC0;
    t.Select(4, 4);
    t.Route({{1, 1}});
    t.Tick(100);  // the clock now reads 0x24
    EXPECT_EQ(t.a.bounceFrame, 0) << "100 is not more than the period";
    t.Tick(1);
    EXPECT_EQ(t.a.bounceFrame, 1);
    EXPECT_EQ(t.a.crossFrame, 1);
    EXPECT_EQ(t.a.bounceLastTick, 0x25u);
}

TEST(Timer, NothingStepsBetweenGamesOrInTheBackground) {
    Ticking t;
    t.Select(4, 4);
    t.Route({{1, 1}, {2, 2}});
    GameState before = t.s;
    AnimationState animationBefore = t.a;
    for (bool idle : {true, false}) {
        t.s.gameIdle = before.gameIdle = idle;
        t.a.appActive = animationBefore.appActive = idle;  // in front between games, or behind
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(t.Tick());
        EXPECT_EQ(t.s, before);
        EXPECT_EQ(t.a, animationBefore);
    }
    EXPECT_TRUE(t.draws.empty());

    t.a.appActive = true;  // back in front: the long wait steps both at once
    EXPECT_TRUE(t.Tick());
    EXPECT_EQ(t.a.bounceFrame, 1);
    EXPECT_EQ(t.a.crossFrame, 1);
}

TEST(Timer, AllCrossesTurnOnOneFrameAndWrapAfterFour) {
    Ticking t;
    t.env.delays.crossDelay = 60;
    t.Route({{1, 1}, {1, 6}, {7, 6}});
    t.Tick();
    EXPECT_TRUE(t.draws.empty()) << "a tick with nothing due draws nothing";
    t.Tick();
    EXPECT_EQ(t.draws,
              (std::vector<Draw>{
                  {1, 1, CrossPicture(1)}, {1, 6, CrossPicture(1)}, {7, 6, CrossPicture(1)}}));
    for (int i = 0; i < 6; ++i) t.Tick();
    EXPECT_EQ(t.a.crossFrame, 0);
    EXPECT_EQ(t.draws.back(), (Draw{7, 6, CrossPicture(0)}));
    t.a.crossFrame = 2;
    t.Tick();
    t.Tick();
    EXPECT_EQ(t.draws.back(), (Draw{7, 6, CrossPicture(3)}));
    EXPECT_EQ(t.draws.size(), 5u * 3);
}

}  // namespace
