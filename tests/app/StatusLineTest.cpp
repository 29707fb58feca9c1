// The status line under the picture: what the game says of a move, a hint, a saved or loaded
// game, the kept game's return and game over, and the tip toward jumps that the first games show
// until the player's first jump. What it says of a refused press is tested with its red frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/StatusSentences.h"
#include "fakes/BoardGame.h"

using namespace velmo;
using namespace velmo::test;

namespace {

#define ROW_ "........."
// The best move: the 3 right over one 2, down over the second, up over the third: 6 points.
const char* const BOARD[9] = {ROW_,        ROW_, "....2....", ROW_, "3.2......",
                              "....2....", ROW_, ROW_,        ROW_};

struct StatusGame : BoardGame {
    using BoardGame::BoardGame;
    std::string Said() const {
        return window.statuses.empty() ? "(nothing)" : window.statuses.back();
    }
};

}  // namespace

TEST(StatusLine, SaysTheMoveJustMadeAndTheHintWithoutABox) {
    StatusGame t(BOARD);
    const size_t said = t.window.statuses.size();
    t.MousePressAt({'L', 8, 8});
    EXPECT_EQ(t.window.statuses.size(), said) << "a press on an empty cell says nothing";
    t.MousePressAt({'L', 0, 4});
    t.MousePressAt({'L', 1, 3});
    EXPECT_EQ(t.Said(), "A step: no points");
    Handlers(t.g).OnCommand(ID_UNDO);
    EXPECT_EQ(t.Said(), "Move undone");
    Handlers(t.g).OnCommand(ID_REDO);
    EXPECT_EQ(t.Said(), "Move redone");

    StatusGame hinted(BOARD);
    Handlers(hinted.g).OnKeyDown(KeyPress('H'));
    EXPECT_EQ(hinted.Said(),
              "Best move: 3 balls, 6 points. A left press (or Space) on the route's end plays it");
    hinted.MousePressAt({'L', 4, 1});
    EXPECT_EQ(hinted.Said(), "3 balls jumped: 6 points");

    const char* const none[9] = {ROW_, ROW_, ROW_, ROW_, "3.2......", ROW_, ROW_, ROW_, ROW_};
    StatusGame stuck(none);
    Handlers(stuck.g).OnKeyDown(KeyPress('H'));
    EXPECT_EQ(stuck.Said(), "No jump move on this board");
    EXPECT_TRUE(stuck.window.messages.empty()) << "no box to dismiss";
}

TEST(StatusLine, SaysSavesLoadsTheKeptGamesReturnAndGameOver) {
    StatusGame t(BOARD);
    Handlers(t.g).OnCommand(ID_QUICK_SAVE);
    EXPECT_EQ(t.Said(), "Game saved to velmo.vsv");
    t.window.fileResults.push_back({true, t.folder.Path() + "mine.vsv", "mine.vsv"});
    Handlers(t.g).OnCommand(ID_SAVE_AS);
    EXPECT_EQ(t.Said(), "Game saved to mine.vsv");
    t.window.answers = {IDYES};
    Handlers(t.g).OnCommand(ID_QUICK_LOAD);
    EXPECT_EQ(t.Said(), "Game loaded");
    t.window.statuses.clear();
    t.window.answers = {IDYES};
    t.window.fileResults.push_back({true, t.folder.Path() + "mine.vsv", "mine.vsv"});
    Handlers(t.g).OnCommand(ID_LOAD);
    EXPECT_EQ(t.Said(), "Game loaded");

    Handlers(t.g).OnDestroy();
    t.window.statuses.clear();
    t.g = &t.Start();
    EXPECT_EQ(t.Said(), "Your last game is back");

    t.State().score = 41;
    EndTheGame(*t.g);
    EXPECT_NE(std::find(t.window.statuses.begin(), t.window.statuses.end(),
                        "Game over: a final score of 41 points"),
              t.window.statuses.end());
}

// The tip stands at each game's start, and again after a step, until the first jump; then the
// window's settings keep that the player has jumped, and no later game or start shows it.
TEST(StatusLine, ShowsTheTipUntilTheFirstJumpAndNeverAgain) {
    GameFixture f;
    f.window.jumpSeen = false;
    f.Start();
    EXPECT_TRUE(f.window.statuses.empty()) << "nothing said between games";
    Handlers(f.game).OnCommand(ID_NEW_GAME);
    ASSERT_FALSE(f.window.statuses.empty());
    EXPECT_EQ(f.window.statuses.back(), FIRST_GAMES_TIP);

    GameState& s = RecordsOf(*f.game).state;
    SetBoard(s, BOARD);
    s.nextCol.fill(EMPTY_CELL);
    const auto press = [&](int col, int row) {
        Rect cell = RecordsOf(*f.game).layout.CellRect(col, row);
        Handlers(f.game).OnLButtonDown(cell.left + 5, cell.top + 5);
    };
    press(0, 4);
    press(0, 3);  // a step
    EXPECT_EQ(f.window.statuses.back(), FIRST_GAMES_TIP);
    EXPECT_EQ(f.window.jumpRemembered, 0);

    SetBoard(s, BOARD);
    Handlers(f.game).OnKeyDown(KeyPress('H'));
    press(4, 1);
    EXPECT_EQ(f.window.statuses.back(), "3 balls jumped: 6 points");
    EXPECT_EQ(f.window.jumpRemembered, 1);

    f.window.answers = {IDYES};
    Handlers(f.game).OnCommand(ID_NEW_GAME);
    EXPECT_EQ(f.window.statuses.back(), "") << "a new game clears the line";
    Handlers(f.game).OnDestroy();
    f.window.statuses.clear();
    f.Start();
    Handlers(f.game).OnCommand(ID_NEW_GAME);
    for (const std::string& said : f.window.statuses) EXPECT_NE(said, FIRST_GAMES_TIP);
    EXPECT_EQ(f.window.jumpRemembered, 1) << "remembered once";
}

// Each count chooses its form of the whole sentence; a search cut short says so.
TEST(StatusSentences, ChooseTheFormForTheCountAndTellACutSearch) {
    const struct {
        GameEvent event;
        const char* said;
    } cases[] = {
        {MoveMade{MoveKind::Jump, {}, {}, 0, {{1, 1}}, 1}, "1 ball jumped: 1 point"},
        {MoveMade{MoveKind::Jump, {}, {}, 0, std::vector<CellPos>(21), 250},
         "21 balls jumped: 250 points"},
        {HintShown{{}, {}, 1, 1, true},
         "Best move: 1 ball, 1 point. A left press (or Space) on the route's end plays it"},
        {HintShown{{}, {}, 4, 10, false},
         "Best move found before the search was cut short: 4 balls, 10 points. A left press (or "
         "Space) on the route's end plays it"},
        {NoHintFound{false}, "No jump move found before the search was cut short"},
        {RouteRefused{{}, RefusalReason::TooFewBalls, 1},
         "Too few balls: a move must jump at least 1 ball"},
        {GameSaved{"/home/p/game/velmo.vsv", false}, "Game not saved to velmo.vsv"},
        {GameEnded{1, 1}, "Game over: a final score of 1 point"},
        {GameEnded{0, 0}, "Game over: a final score of 0 points"},
    };
    for (const auto& c : cases) EXPECT_EQ(StatusSentence(c.event).value_or("(none)"), c.said);
    for (const GameEvent& silent : {GameEvent{BallsLanded{}}, GameEvent{GameKept{}}})
        EXPECT_FALSE(StatusSentence(silent));
}
