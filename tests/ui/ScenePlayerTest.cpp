// The player shows a scene exactly: every step in order, each picture as its skin tile; and a
// turn's follow-up rule reads the clock only after the scene before it has been played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/BoardPicture.h"
#include "fakes/FakeRulesEnv.h"
#include "game/BoardPresses.h"
#include "game/Turn.h"
#include "ui/ScenePlayer.h"

using namespace velmo;
using namespace velmo::test;

namespace {

std::string Cell(int col, int row, SkinImage image, int tileCol, int tileRow) {
    return "cell " + std::to_string(col) + "," + std::to_string(row) + " image " +
           std::to_string(image) + " tile " + std::to_string(tileCol) + "," +
           std::to_string(tileRow);
}

// Writes down every call; its waits and sounds move the rules' clocks as real ones take time.
struct RecordingScreen : IBoardScreen {
    FakeRulesEnv* env = nullptr;
    uint32_t soundMs = 0;        // the time a sound takes to start
    int64_t secondsPerWait = 0;  // calendar seconds a wait lasts
    std::vector<std::string> calls;

    void ShowWhole(const GameState& board) override {
        calls.push_back("redraw score " + std::to_string(board.score));
    }
    void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) override {
        calls.push_back(Cell(col, row, image, tileCol, tileRow));
    }
    void PlaySound(GameSound sound) override {
        calls.push_back("sound " + std::to_string(int(sound)));
        if (env) env->now += soundMs;
    }
    void Sleep(int32_t ms) override {
        calls.push_back("sleep " + std::to_string(ms));
        if (env && ms > 0) env->now += uint32_t(ms), env->calendarSeconds += secondsPerWait;
    }
};

TEST(ScenePlayer, PlaysEveryStepInOrderWithEachPictureAsItsTile) {
    GameState before, after;
    before.score = 10;
    after.score = 13;
    const Scene scene = {
        RedrawOf(before),
        StartSound{GameSound::Move},
        ShowCell{0, 4, EmptyPicture()},
        ShowCell{1, 4, BallPicture(3)},
        Wait{30},
        ShowCell{8, 0, BallPicture(5, 11)},
        StartSound{GameSound::NewBalls},
        ShowCell{2, 7, AppearingPicture(6, 3)},
        Wait{0},
        ShowCell{7, 6, CrossPicture(2)},
        StartSound{GameSound::Select},
        Wait{-5},
        RedrawOf(after),
        RedrawWhole{},  // names no board: nothing to show
    };
    RecordingScreen screen;
    PlayScene(scene, screen);
    const std::vector<std::string> expected = {
        "redraw score 10",
        "sound 1",
        Cell(0, 4, SKIN_FIELD, 0, 0),
        Cell(1, 4, SKIN_BALLS, 0, 3),
        "sleep 30",
        Cell(8, 0, SKIN_BALLS, 11, 5),
        "sound 2",
        Cell(2, 7, SKIN_NEWBALLS, 3, 6),
        "sleep 0",
        Cell(7, 6, SKIN_CROSS, 2, 0),
        "sound 0",
        "sleep -5",
        "redraw score 13",
    };
    EXPECT_EQ(screen.calls, expected);
}

// A board whose move ends a route over two balls, with coming balls to land and choose.
constexpr const char* JUMP = R"(
        .........
        .........
        .........
        .........
        3.2.2....
        .........
        .........
        .........
        ......nnn)";

TEST(ScenePlayer, AFollowUpReadsTheClockAfterTheScenePlayedBeforeIt) {
    // The bounce runs from the moment the selection's sound has started.
    GameState s = GameOnPicture(Pictures(JUMP)[0]);
    FakeRulesEnv env;
    env.now = 1000;
    RecordingScreen screen;
    screen.env = &env;
    screen.soundMs = 7;
    AnimationState animation;
    PlayTurn(s, animation, env, screen, BoardLeftPress(s, env, 0, 4));
    EXPECT_EQ(animation.bounceLastTick, 1007u);
    EXPECT_EQ(animation.bounceCheckTick, 1007u);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"sound 0", "redraw score 0"}));

    // The coming balls land, and the next ones are chosen, from the calendar second after the
    // waits before them; here each wait lasts a second.
    env.calendarSeconds = 1'700'000'000;
    screen.secondsPerWait = 1;
    screen.calls.clear();
    GameState stepwise = s;
    FakeRulesEnv stepEnv = env;
    ASSERT_EQ(PlayTurn(s, animation, env, screen, BoardLeftPress(s, env, 5, 4)),
              TurnOutcome::Continues);

    Turn move = BoardLeftPress(stepwise, stepEnv, 5, 4);
    ASSERT_EQ(move.next, FollowUp::LandComingBalls);
    stepEnv.calendarSeconds += 3;  // the travel crossed three empty cells
    Turn land = ContinueTurn(stepwise, stepEnv, move.next);
    ASSERT_EQ(land.next, FollowUp::ChooseNextBallsAndRedraw);
    stepEnv.calendarSeconds += 4;  // the appear frames
    ContinueTurn(stepwise, stepEnv, land.next);
    EXPECT_EQ(s, stepwise);
    EXPECT_EQ(env.calendarSeconds, stepEnv.calendarSeconds);
    EXPECT_EQ(screen.calls.back(), "redraw score 3");
}

}  // namespace
