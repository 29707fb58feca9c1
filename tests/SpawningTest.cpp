// Balls arriving: the first balls, the coming balls of a turn, the appear animation with its
// sleeps and sound, a full board, and the reseeding from the time in seconds.
#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/GameFixture.h"
#include "game/Spawning.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// A game running on a board that the test fills.
struct RunningGame : GameFixture {
    // Set from the reference that Start returns; this struct never deletes it.
    CGameDialog* g = nullptr;
    int gameOvers = 0;

    RunningGame() {
        g = &Start();
        g->OnNewGame();
        f_clear();
    }
    // Starting a game already records waits, sounds and redraws. Dropping them lets a test count
    // only what its own calls cause, so a test that makes more noise in its set-up has to clear
    // again.
    void f_clear() {
        media.sleeps.clear();
        media.sounds.clear();
        window.presents.clear();
    }
    // Counts whatever is not EMPTY_CELL, so a new ball still stored as 100 plus its colour is
    // counted as well.
    int Balls() const {
        return int(std::count_if(g->state.board.begin(), g->state.board.end(), [](int32_t v) { return v != EMPTY_CELL; }));
    }
    // Fills every cell but `empty` of them with colour 0, leaving the last cells of the scan free.
    void FillAllBut(int empty) {
        // The scan runs row by row. FillAllBut(2) gives left = 79, so the first 79 cells get
        // colour 0 and only (7,8) and (8,8) stay empty.
        int left = CELL_COUNT - empty;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) g->state.Cell(col, row) = left-- > 0 ? 0 : EMPTY_CELL;
    }
};

}  // namespace

TEST(Spawning, AppearAnimationWaitsFourFramesPlaysOnceAndDrawsOnlyNewCells) {
    RunningGame t;
    t.g->state.board.fill(EMPTY_CELL);
    // A new ball is stored as 100 plus its colour until its animation ends: 104 settles to 4 and
    // 101 to 1, as the last two checks show.
    t.g->state.Cell(3, 2) = 104;
    t.g->state.Cell(0, 5) = 101;
    AnimateNewBalls(t.g->state, *t.g);
    EXPECT_EQ(t.media.sleeps, (std::vector<int>{100, 100, 100, 100}));
    EXPECT_EQ(t.media.sounds, std::vector<std::string>{t.folder.Path() + "sound\\newballs.wav"});
    // Four frames times two new cells makes eight redraws, each of a single cell.
    ASSERT_EQ(t.window.presents.size(), 8u);
    EXPECT_EQ(t.window.presents[0], t.g->layout.CellRect(3, 2));  // row by row: (3,2) before (0,5)
    EXPECT_EQ(t.window.presents[1], t.g->layout.CellRect(0, 5));
    EXPECT_EQ(t.g->state.Cell(3, 2), 4);
    EXPECT_EQ(t.g->state.Cell(0, 5), 1);
}

TEST(Spawning, AppearAnimationWaitsAlsoWithNothingNewAndIsSilentWhenSwitchedOff) {
    RunningGame t;
    t.g->options.newBallsSound = 0;
    // A new ball has to be on the board here, or the silence would prove nothing about the option.
    t.g->state.Cell(0, 0) = 102;
    AnimateNewBalls(t.g->state, *t.g);
    EXPECT_TRUE(t.media.sounds.empty());
    // The first call has settled 102, so the second finds no new ball. It must still wait its four
    // frames of 100 ms.
    t.media.sleeps.clear();
    AnimateNewBalls(t.g->state, *t.g);
    EXPECT_EQ(t.media.TotalSleep(), 400);
}

TEST(Spawning, ANonPositiveDelayWaitsNothing) {
    RunningGame t;
    // A negative delay must be skipped altogether, not handed on as a wait of -5.
    t.g->delays.newBallsDelay = -5;
    AnimateNewBalls(t.g->state, *t.g);
    EXPECT_TRUE(t.media.sleeps.empty());
}

TEST(Spawning, ComingBallsLandOnTheirChosenCellsAndNextOnesAreChosen) {
    RunningGame t;
    GameState& s = t.g->state;
    // These are copies, taken because BringNewBalls overwrites the three arrays with the choice
    // for the following turn.
    std::array<int32_t, 7> col = s.nextCol, row = s.nextRow, color = s.nextColor;
    int before = t.Balls();
    BringNewBalls(s, *t.g, s.curBallsPerTurn, 0);
    EXPECT_EQ(t.Balls(), before + 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Cell(col[i], row[i]), color[i]);
    // The following cells are chosen after the landing, so none of them may be a cell that was
    // just filled.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Cell(s.nextCol[i], s.nextRow[i]), EMPTY_CELL);
}

TEST(Spawning, AComingBallWhoseCellWasTakenArrivesElsewhereInItsColour) {
    RunningGame t;
    GameState& s = t.g->state;
    s.board.fill(EMPTY_CELL);
    // Three balls are coming, so only the first three entries count; 99 fills the unused rest.
    s.nextCol = {4, 5, 6, 99, 99, 99, 99};
    s.nextRow = {4, 4, 4, 99, 99, 99, 99};
    s.nextColor = {2, 3, 4, 99, 99, 99, 99};
    s.Cell(4, 4) = 5;  // the player moved a ball onto the first chosen cell
    BringNewBalls(s, *t.g, 3, 0);
    EXPECT_EQ(s.Cell(4, 4), 5);
    EXPECT_EQ(s.Cell(5, 4), 3);
    EXPECT_EQ(s.Cell(6, 4), 4);
    // The board was emptied first, so the single ball of colour 2 can only be the displaced one,
    // moved to another cell with its colour kept.
    EXPECT_EQ(std::count(s.board.begin(), s.board.end(), 2), 1);
    EXPECT_EQ(t.Balls(), 4);
}

TEST(Spawning, With79OccupiedCellsOnlyTwoComingBallsGetACell) {
    RunningGame t;
    GameState& s = t.g->state;
    t.FillAllBut(2);
    std::array<int32_t, 7> none;
    none.fill(EMPTY_CELL);
    // No cell is chosen for any coming ball, so the call cannot reuse an earlier choice.
    s.nextCol = s.nextRow = none;
    s.nextColor = {1, 1, 1, 99, 99, 99, 99};
    // Arrival first: a turn that fills would end the game, so choose directly from an idle turn.
    BringNewBalls(s, *t.g, 3, 1);
    EXPECT_NE(s.nextCol[0], EMPTY_CELL);
    EXPECT_NE(s.nextCol[1], EMPTY_CELL);
    // With two free cells for three balls, the third gets EMPTY_CELL for both column and row, yet
    // still receives a valid colour.
    EXPECT_EQ(s.nextCol[2], EMPTY_CELL);
    EXPECT_EQ(s.nextRow[2], EMPTY_CELL);
    EXPECT_LT(s.nextColor[2], s.curColorCount);
    EXPECT_FALSE(s.nextCol[0] == s.nextCol[1] && s.nextRow[0] == s.nextRow[1]);
}

TEST(Spawning, BoardFilledByTheTurnsBallsEndsTheGameAfterTheirAnimation) {
    RunningGame t;
    GameState& s = t.g->state;
    // Exactly as many free cells as coming balls: all three are placed, and the board is full only
    // after the last one.
    t.FillAllBut(3);
    std::array<int32_t, 7> none;
    none.fill(EMPTY_CELL);
    s.nextCol = s.nextRow = none;
    s.nextColor = {1, 2, 3, 99, 99, 99, 99};
    BringNewBalls(s, *t.g, 3, 0);
    EXPECT_EQ(t.media.TotalSleep(), 400) << "the balls that filled the board appear first";
    EXPECT_EQ(s.gameIdle, 1) << "game over returns to idle";
    // Game over replaces the board: of the 81 filled cells, a different position with 27 balls
    // remains.
    EXPECT_EQ(std::count_if(s.board.begin(), s.board.end(), [](int32_t v) { return v != EMPTY_CELL; }), 27);
}

TEST(Spawning, BoardFullingBeforeAllBallsArePlacedEndsTheGameAtOnce) {
    RunningGame t;
    GameState& s = t.g->state;
    // One cell too few: the third ball finds no room, which ends the game before the animation is
    // reached.
    t.FillAllBut(2);
    std::array<int32_t, 7> none;
    none.fill(EMPTY_CELL);
    s.nextCol = s.nextRow = none;
    s.nextColor = {1, 2, 3, 99, 99, 99, 99};
    BringNewBalls(s, *t.g, 3, 0);
    EXPECT_TRUE(t.media.sleeps.empty()) << "no appear animation for the balls already placed";
    EXPECT_EQ(s.gameIdle, 1);
}

TEST(Spawning, CountOf100OrMoreDoesNothing) {
    RunningGame t;
    // A full copy of the state, so the board can be compared after both calls.
    GameState before = t.g->state;
    PlaceInitialBalls(t.g->state, *t.g, 100);
    BringNewBalls(t.g->state, *t.g, 100, 0);
    EXPECT_EQ(t.g->state.board, before.board);
    EXPECT_TRUE(t.media.sleeps.empty());
}

TEST(Spawning, InitialBallsNeverExceedTheEmptyCells) {
    RunningGame t;
    t.FillAllBut(4);
    // 50 balls are asked for but only 4 cells are free, so 77 + 4 = 81 and placing must stop there
    // instead of searching for ever.
    PlaceInitialBalls(t.g->state, *t.g, 50);
    EXPECT_EQ(t.Balls(), 81);
}

TEST(Spawning, TwoGamesStartedInTheSameSecondDrawTheSameBalls) {
    RunningGame t;
    Grid first = t.g->state.board;
    auto next = t.g->state.nextColor;
    // A game is already running, so an answer is laid ready before each restart.
    t.window.answers = {IDYES};
    t.media.now += 5000;  // the millisecond clock moves; the calendar second does not
    t.g->OnNewGame();
    EXPECT_EQ(t.g->state.board, first);
    EXPECT_EQ(t.g->state.nextColor, next);
    t.window.answers = {IDYES};
    // One second more gives another seed, and with it another board.
    t.media.seconds += 1;
    t.g->OnNewGame();
    EXPECT_NE(t.g->state.board, first);
}

TEST(Spawning, GameStartAnimatesTheInitialBallsThenWaitsTheComingBallsFrames) {
    GameFixture f;
    CGameDialog& g = f.Start();
    g.OnNewGame();
    // Eight waits are two animations of four frames. The second has no new ball to show, which is
    // why the sound is heard only once.
    EXPECT_EQ(f.media.sleeps, std::vector<int>(8, 100));
    EXPECT_EQ(f.media.sounds, std::vector<std::string>{f.folder.Path() + "sound\\newballs.wav"});
}
