// Balls arriving: the first balls, the coming balls of a turn, the appear animation with its
// waits and sound, a full board, and the reseeding from the time in seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "fakes/FakeRulesEnv.h"
#include "fakes/GameFixture.h"
#include "fakes/SceneSteps.h"
#include "game/Spawning.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// A game just begun on the recording environment, on a board that the test may fill.
struct RunningGame {
    GameState s;
    FakeRulesEnv env;

    RunningGame() {
        s.gameIdle = false;
        ResetGameState(s);
        PlayHeadless(s, env, PlaceFirstBalls(s, env));
        env = FakeRulesEnv{};
    }
    PlayedTurn Bring(int count, Arrival arrival) {
        return PlayHeadless(s, env, BringNewBalls(s, env, count, arrival));
    }
    int Balls() const {
        return int(std::count_if(s.board.begin(), s.board.end(),
                                 [](int32_t v) { return v != EMPTY_CELL; }));
    }
    // Coming balls of these colours that have no cell chosen yet.
    void ComingWithoutCells(const std::array<int32_t, 7>& colors) {
        s.nextCol.fill(EMPTY_CELL);
        s.nextRow.fill(EMPTY_CELL);
        s.nextColor = colors;
    }
    // Fills every cell but `empty` of them with colour 0, leaving the last cells of the scan free.
    void FillAllBut(int empty) {
        int left = CELL_COUNT - empty;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) s.Cell(col, row) = left-- > 0 ? 0 : EMPTY_CELL;
    }
};

}  // namespace

TEST(Spawning, AppearAnimationWaitsFourFramesPlaysOnceAndDrawsOnlyNewCells) {
    RunningGame t;
    t.s.board.fill(EMPTY_CELL);
    t.s.Cell(3, 2) = 104;
    t.s.Cell(0, 5) = 101;
    const Scene scene = AnimateNewBalls(t.s, t.env.delays);
    // Row by row, (3,2) before (0,5), each frame of both and its wait before the next.
    Scene expected{StartSound{GameSound::NewBalls}};
    for (int frame = 0; frame < 4; ++frame)
        Append(expected, {ShowCell{3, 2, AppearingPicture(4, frame)},
                          ShowCell{0, 5, AppearingPicture(1, frame)}, Wait{100}});
    EXPECT_EQ(scene, expected);
    EXPECT_EQ(t.s.Cell(3, 2), 4);
    EXPECT_EQ(t.s.Cell(0, 5), 1);
}

TEST(Spawning, AppearAnimationWaitsAlsoWithNothingNew) {
    RunningGame t;
    EXPECT_EQ(AnimateNewBalls(t.s, t.env.delays), Scene(4, Wait{100}));
}

TEST(Spawning, ANonPositiveDelayWaitsNothing) {
    RunningGame t;
    t.env.delays.newBallsDelay = -5;
    t.s.Cell(0, 0) = 102;
    EXPECT_EQ(TotalWait(AnimateNewBalls(t.s, t.env.delays)), 0);
}

TEST(Spawning, ComingBallsLandOnTheirChosenCellsAndNextOnesAreChosen) {
    RunningGame t;
    GameState& s = t.s;
    std::array<int32_t, 7> col = s.nextCol, row = s.nextRow, color = s.nextColor;
    int before = t.Balls();
    t.Bring(s.curBallsPerTurn, Arrival::AfterMove);
    EXPECT_EQ(t.Balls(), before + 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Cell(col[i], row[i]), color[i]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Cell(s.nextCol[i], s.nextRow[i]), EMPTY_CELL);
}

TEST(Spawning, AComingBallWhoseCellWasTakenArrivesElsewhereInItsColour) {
    RunningGame t;
    GameState& s = t.s;
    s.board.fill(EMPTY_CELL);
    s.nextCol = {4, 5, 6, 99, 99, 99, 99};
    s.nextRow = {4, 4, 4, 99, 99, 99, 99};
    s.nextColor = {2, 3, 4, 99, 99, 99, 99};
    s.Cell(4, 4) = 5;  // the player moved a ball onto the first chosen cell
    t.Bring(3, Arrival::AfterMove);
    EXPECT_EQ(s.Cell(4, 4), 5);
    EXPECT_EQ(s.Cell(5, 4), 3);
    EXPECT_EQ(s.Cell(6, 4), 4);
    EXPECT_EQ(std::count(s.board.begin(), s.board.end(), 2), 1);
    EXPECT_EQ(t.Balls(), 4);
}

TEST(Spawning, With79OccupiedCellsOnlyTwoComingBallsGetACell) {
    RunningGame t;
    GameState& s = t.s;
    t.FillAllBut(2);
    t.ComingWithoutCells({1, 1, 1, 99, 99, 99, 99});
    // A game's first balls: nothing lands, so only the choice is made.
    EXPECT_EQ(t.Bring(3, Arrival::FirstOfGame).outcome, TurnOutcome::Continues);
    EXPECT_NE(s.nextCol[0], EMPTY_CELL);
    EXPECT_NE(s.nextCol[1], EMPTY_CELL);
    EXPECT_EQ(s.nextCol[2], EMPTY_CELL);
    EXPECT_EQ(s.nextRow[2], EMPTY_CELL);
    EXPECT_LT(s.nextColor[2], s.curColorCount);
    EXPECT_FALSE(s.nextCol[0] == s.nextCol[1] && s.nextRow[0] == s.nextRow[1]);
}

TEST(Spawning, BoardFilledByTheTurnsBallsEndsTheGameAfterTheirAnimation) {
    RunningGame t;
    GameState& s = t.s;
    t.FillAllBut(3);
    t.ComingWithoutCells({1, 2, 3, 99, 99, 99, 99});
    const PlayedTurn turn = t.Bring(3, Arrival::AfterMove);
    EXPECT_EQ(turn.outcome, TurnOutcome::BoardFull);
    EXPECT_EQ(TotalWait(turn.scene), 400) << "the balls that filled the board appear first";
    const std::vector<RedrawWhole> redraws = StepsOf<RedrawWhole>(turn.scene);
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_EQ(turn.scene.front(), SceneStep{redraws[0]}) << "the balls landed, not yet appeared";
    EXPECT_EQ(std::count_if(redraws[0].board->board.begin(), redraws[0].board->board.end(),
                            [](int32_t v) { return v >= NEW_BALL_OFFSET; }),
              3);
    EXPECT_EQ(turn.scene.back(), SceneStep{RedrawOf(s)}) << "the full board";
    EXPECT_EQ(t.Balls(), 81);
}

TEST(Spawning, BoardFullingBeforeAllBallsArePlacedEndsTheGameAtOnce) {
    RunningGame t;
    GameState& s = t.s;
    t.FillAllBut(2);
    t.ComingWithoutCells({1, 2, 3, 99, 99, 99, 99});
    const PlayedTurn turn = t.Bring(3, Arrival::AfterMove);
    EXPECT_EQ(turn.outcome, TurnOutcome::BoardFull);
    EXPECT_EQ(turn.scene, Scene{RedrawOf(s)})
        << "the full board drawn once, no appear animation for the balls already placed";
}

// A turn tells the balls it landed after a move, in board order with their colours; a count
// of 100 or more lands none but still ends the move's turn, and the first balls' own turn
// tells nothing of them.
TEST(Spawning, ATurnTellsTheBallsItLanded) {
    RunningGame t;
    GameState& s = t.s;
    std::vector<LandedBall> chosen;
    for (int i = 0; i < 3; ++i) chosen.push_back({{s.nextCol[i], s.nextRow[i]}, s.nextColor[i]});
    std::sort(chosen.begin(), chosen.end(), [](const LandedBall& a, const LandedBall& b) {
        return std::pair(a.cell.row, a.cell.col) < std::pair(b.cell.row, b.cell.col);
    });
    const Turn turn = BringNewBalls(s, t.env, s.curBallsPerTurn, Arrival::AfterMove);
    ASSERT_TRUE(turn.landed);
    EXPECT_EQ(turn.landed->balls, chosen);
    EXPECT_EQ(BringNewBalls(s, t.env, 100, Arrival::AfterMove).landed, BallsLanded{});
    EXPECT_FALSE(BringNewBalls(s, t.env, 100, Arrival::FirstOfGame).landed);
}

TEST(Spawning, CountOf100OrMoreDoesNothing) {
    RunningGame t;
    GameState before = t.s;
    EXPECT_EQ(PlaceInitialBalls(t.s, t.env, 100), Scene{});
    EXPECT_EQ(t.Bring(100, Arrival::FirstOfGame).scene, Scene{});
    const PlayedTurn turn = t.Bring(100, Arrival::AfterMove);
    EXPECT_EQ(turn.outcome, TurnOutcome::Continues);
    EXPECT_EQ(turn.scene, Scene{RedrawOf(before)}) << "the move's last redraw";
    EXPECT_EQ(t.s, before);
}

TEST(Spawning, InitialBallsNeverExceedTheEmptyCells) {
    RunningGame t;
    t.FillAllBut(4);
    PlaceInitialBalls(t.s, t.env, 50);
    EXPECT_EQ(t.Balls(), 81);
}

TEST(Spawning, TwoGamesStartedInTheSameSecondDrawTheSameBalls) {
    GameFixture f;
    CGameDialog& g = f.Start();
    const GameState& s = g.Records().state;
    Handlers(g).OnCommand(ID_NEW_GAME);
    Grid first = s.board;
    auto next = s.nextColor;
    f.window.answers = {IDYES};
    f.media.now += 5000;  // the millisecond clock moves; the calendar second does not
    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_EQ(s.board, first);
    EXPECT_EQ(s.nextColor, next);
    f.window.answers = {IDYES};
    f.media.seconds += 1;
    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_NE(s.board, first);
}

TEST(Spawning, GameStartAnimatesTheInitialBallsThenWaitsTheComingBallsFrames) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_EQ(f.media.sleeps, std::vector<int>(8, 100));
    EXPECT_EQ(f.media.sounds, std::vector<std::string>{f.folder.Path() + "sound\\newballs.wav"});

    GameFixture silent;
    CGameDialog& quiet = silent.Start();
    RecordsOf(quiet).options.newBallsSound = 0;
    silent.folder.Write("velmo.dat", EncodeOptions(quiet.Records().options));
    Handlers(quiet).OnCommand(ID_NEW_GAME);  // the game's start reads the file again
    EXPECT_TRUE(silent.media.sounds.empty());
}
