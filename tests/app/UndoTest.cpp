// Undo and redo on set boards: a turn taken back whole and brought again as it came, to the
// game's start and to the last turn played, a new turn after an undo, a load as the start, the
// move that fills the board never taken back; the undo's mark through every file, the game over
// of a game with an undo and the kept game right after one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include "app/AnimationInFile.h"
#include "app/KeptGame.h"
#include "fakes/BoardGame.h"
#include "platform/KeyCodes.h"
#include "scores/PlayerNameTemplate.h"
#include "settings/SavedGame.h"

using namespace velmo;
using namespace velmo::test;

namespace {

#define ROW_ "........."

struct UndoGame : BoardGame {
    explicit UndoGame(const char* const (&board)[9]) : BoardGame(board) { media.sounds.clear(); }
    void Command(int id) { Handlers(g).OnCommand(id); }
    bool Enabled(int id) { return Handlers(g).CommandEnabled(id); }
    void Play(const std::vector<Press>& presses) {
        for (const Press& p : presses) MousePressAt(p);
    }
    // A step of the first ball, in board order, that has an empty cell on its right or below.
    CellPos StepAnyBall() {
        const GameState& s = State();
        for (int col = 0; col < BOARD_SIZE; ++col)
            for (int row = 0; row < BOARD_SIZE; ++row) {
                if (!IsBallColor(s.Cell(col, row))) continue;
                for (auto [c, r] : {std::pair{col + 1, row}, std::pair{col, row + 1}}) {
                    if (!OnBoard(c, r) || s.Cell(c, r) != EMPTY_CELL) continue;
                    Play({{'L', col, row}, {'L', c, r}});
                    return {col, row};
                }
            }
        ADD_FAILURE() << "no ball can step";
        return {};
    }
};

// What a turn shows: the board, the coming balls, the score and the best shot.
void ExpectShowsAsBefore(const GameState& now, const GameState& before) {
    EXPECT_EQ(BoardText(now), BoardText(before));
    EXPECT_EQ(now.board, before.board);
    EXPECT_EQ(now.nextColor, before.nextColor);
    EXPECT_EQ(now.nextCol, before.nextCol);
    EXPECT_EQ(now.nextRow, before.nextRow);
    EXPECT_EQ(now.score, before.score);
    EXPECT_EQ(now.bestShot, before.bestShot);
}

// Taken back, the moved ball is selected on its cell with no route laid.
void ExpectSelectedAt(const GameState& s, CellPos cell) {
    EXPECT_TRUE(s.ballSelected);
    EXPECT_EQ(s.selCol, cell.col);
    EXPECT_EQ(s.selRow, cell.row);
    EXPECT_EQ(s.waypointCount, 0);
    EXPECT_TRUE(std::all_of(s.jumpMarks.begin(), s.jumpMarks.end(),
                            [](int32_t m) { return m == MARK_NONE; }));
}

const char* const LINE_BOARD[9] = {ROW_, ROW_, ROW_, ROW_, "3.2......", ROW_, ROW_, ROW_, ROW_};
const char* const CORNER_BOARD[9] = {ROW_,        ROW_, "....2....", ROW_, "3.2......",
                                     "....2....", ROW_, ROW_,        ROW_};
const char* const LONG_BOARD[9] = {ROW_,        ROW_, ROW_,        ROW_, "3.2.2.2..",
                                   ".......2.", ROW_, ".......2.", ROW_};
// Four empty cells: the ball's step keeps four, and three new balls leave one.
const char* const CROWDED_BOARD[9] = {"111111111", "111111111", "111111111",
                                      "111111111", "3.1111111", "111111111",
                                      "111111111", "111111111", "11111...1"};

TEST(Undo, TakesBackTheWholeTurnAndRedoBringsItAgainAsItCame) {
    using Board = const char* const[9];
    const struct {
        const char* name;
        Board* board;
        std::vector<Press> presses;
        int jumped;
        int emptyAfter;  // -1: any number
    } cases[] = {
        {"a step", &LINE_BOARD, {{'L', 0, 4}, {'L', 1, 4}}, 0, -1},
        {"a jump of 1", &LINE_BOARD, {{'L', 0, 4}, {'L', 4, 4}}, 1, -1},
        {"a jump of 2", &CORNER_BOARD, {{'L', 0, 4}, {'R', 4, 4}, {'L', 4, 6}}, 2, -1},
        {"a jump of 5", &LONG_BOARD, {{'L', 0, 4}, {'R', 7, 4}, {'L', 7, 8}}, 5, -1},
        {"a turn that left one free cell", &CROWDED_BOARD, {{'L', 0, 4}, {'L', 1, 4}}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UndoGame t(*c.board);
        t.State().curMinJumpBalls = 1;
        t.State().score = 40;
        t.State().bestShot = 3;
        const GameState before = t.State();
        EXPECT_FALSE(t.Enabled(ID_UNDO));
        EXPECT_FALSE(t.Enabled(ID_REDO));

        t.Play(c.presses);
        const GameState after = t.State();
        const AnimationState animationAfter = RecordsOf(*t.g).animation;
        const auto empty = std::count(after.board.begin(), after.board.end(), EMPTY_CELL);
        if (c.emptyAfter >= 0) {
            ASSERT_EQ(empty, c.emptyAfter);
        }
        const auto jumpedAway = std::count(after.board.begin(), after.board.end(), 2);
        ASSERT_EQ(jumpedAway, std::count(before.board.begin(), before.board.end(), 2) - c.jumped);
        ASSERT_EQ(after.score > before.score, c.jumped > 0) << "the jumps scored";
        ASSERT_EQ(after.bestShot > before.bestShot, c.jumped == 5) << "a best shot of 5 balls";
        ASSERT_TRUE(t.Enabled(ID_UNDO));
        EXPECT_FALSE(t.Enabled(ID_REDO));
        t.media.sounds.clear();
        t.media.sleeps.clear();
        t.media.commands.clear();
        t.window.presents.clear();

        t.Command(ID_UNDO);
        ExpectShowsAsBefore(t.State(), before);
        ExpectSelectedAt(t.State(), {c.presses[0].col, c.presses[0].row});
        AnimationState bouncing;
        bouncing.bounceLastTick = bouncing.bounceCheckTick = t.media.now;
        ASSERT_NE(t.media.now, 0u);
        EXPECT_EQ(RecordsOf(*t.g).animation, bouncing) << "the ball bounces from the undo on";
        EXPECT_TRUE(RecordsOf(*t.g).undoUsed);
        EXPECT_TRUE(t.media.sounds.empty()) << "no effect";
        EXPECT_TRUE(t.media.sleeps.empty()) << "no animation";
        EXPECT_TRUE(t.media.commands.empty()) << "the music goes on";
        EXPECT_FALSE(t.window.presents.empty()) << "drawn anew";
        EXPECT_FALSE(t.Enabled(ID_UNDO)) << "the game's start";
        EXPECT_TRUE(t.Enabled(ID_REDO));

        t.Command(ID_REDO);
        EXPECT_EQ(t.State(), after);
        EXPECT_EQ(RecordsOf(*t.g).animation, animationAfter);
        EXPECT_TRUE(t.media.sounds.empty());
        EXPECT_TRUE(t.media.sleeps.empty());
        EXPECT_TRUE(t.media.commands.empty());
        EXPECT_TRUE(t.Enabled(ID_UNDO));
        EXPECT_FALSE(t.Enabled(ID_REDO));
    }
}

const char* const OPEN_BOARD[9] = {"3...2...1", ROW_, "..5......", ROW_, "0...6....",
                                   ROW_,        ROW_, "....4....", ROW_};

TEST(Undo, GoesBackToTheStartAndRedoToTheLastTurn) {
    UndoGame t(OPEN_BOARD);
    std::vector<GameState> shown{t.State()};
    std::vector<CellPos> moved;
    for (int turn = 0; turn < 6; ++turn) {
        moved.push_back(t.StepAnyBall());
        shown.push_back(t.State());
    }
    for (int turn = 6; turn > 0; --turn) {
        SCOPED_TRACE("undo of turn " + std::to_string(turn));
        ASSERT_TRUE(t.Enabled(ID_UNDO));
        t.Command(ID_UNDO);
        ExpectShowsAsBefore(t.State(), shown[turn - 1]);
        ExpectSelectedAt(t.State(), moved[turn - 1]);
    }
    EXPECT_FALSE(t.Enabled(ID_UNDO));
    t.Command(ID_UNDO);  // a key held on: nothing more
    ExpectShowsAsBefore(t.State(), shown[0]);
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE("redo of turn " + std::to_string(turn));
        ASSERT_TRUE(t.Enabled(ID_REDO));
        t.Command(ID_REDO);
        EXPECT_EQ(t.State(), shown[turn]);
    }
    EXPECT_FALSE(t.Enabled(ID_REDO));
}

// The keys run them while the board's cursor is in use, and the cursor stays where it was.
TEST(Undo, TheKeysWorkWithTheBoardCursor) {
    UndoGame t(OPEN_BOARD);
    const GameState start = t.State();
    Handlers(t.g).OnKeyDown(KeyPress(VK_RIGHT));
    const BoardCursor cursor = RecordsOf(*t.g).cursor;
    ASSERT_TRUE(cursor.shown);
    t.StepAnyBall();
    const GameState played = t.State();
    Handlers(t.g).OnKeyDown(KeyPress(VK_RIGHT));
    const BoardCursor moved = RecordsOf(*t.g).cursor;
    ASSERT_TRUE(moved.shown);
    Handlers(t.g).OnKeyDown(KeyPress(VK_Z, false, false, true));
    ExpectShowsAsBefore(t.State(), start);
    EXPECT_EQ(RecordsOf(*t.g).cursor, moved);
    Handlers(t.g).OnKeyDown(KeyPress(VK_Z, true, false, true));
    EXPECT_EQ(t.State(), played);
    Handlers(t.g).OnKeyDown(KeyPress(VK_Z, false, false, true));
    Handlers(t.g).OnKeyDown(KeyPress(VK_Y, false, false, true));
    EXPECT_EQ(t.State(), played);
    EXPECT_EQ(RecordsOf(*t.g).cursor, moved);
}

// The frames of a hint, its path and a refused press belong to the board taken back.
TEST(Undo, DropsTheFramesOfAHintAndARefusal) {
    for (bool hint : {false, true}) {
        UndoGame t(LINE_BOARD);
        t.State().curMinJumpBalls = 1;
        t.Play({{'L', 0, 4}, {'L', 0, 3}});
        if (hint)
            t.Command(ID_HINT);
        else
            t.Play({{'L', 0, 3}, {'L', 5, 5}});
        const CellFrame& frame = hint ? RecordsOf(*t.g).hintEnd : RecordsOf(*t.g).refusal;
        ASSERT_TRUE(frame.shown);
        ASSERT_EQ(RecordsOf(*t.g).hintPath.shown, hint);
        t.Command(ID_UNDO);
        EXPECT_FALSE(frame.shown) << (hint ? "hint" : "refusal");
        EXPECT_FALSE(RecordsOf(*t.g).hintPath.shown);
        ExpectSelectedAt(t.State(), {0, 4});
    }
}

// The turn after an undo is a new one: nothing is left to redo, and undo goes back through it.
TEST(Undo, AMoveAfterAnUndoDropsTheTurnsUndone) {
    UndoGame t(OPEN_BOARD);
    const GameState start = t.State();
    t.StepAnyBall();
    const GameState afterFirst = t.State();
    t.StepAnyBall();
    t.StepAnyBall();
    t.Command(ID_UNDO);
    t.Command(ID_UNDO);
    ASSERT_TRUE(t.Enabled(ID_REDO));

    const GameState beforeNew = t.State();
    t.StepAnyBall();
    EXPECT_FALSE(t.Enabled(ID_REDO));
    t.Command(ID_UNDO);
    ExpectShowsAsBefore(t.State(), beforeNew);
    ExpectShowsAsBefore(t.State(), afterFirst);
    t.Command(ID_UNDO);
    ExpectShowsAsBefore(t.State(), start);
    EXPECT_FALSE(t.Enabled(ID_UNDO));
}

// A loaded game starts its turns where the file took it up.
TEST(Undo, AfterAQuickLoadGoesBackNoFurtherThanTheGameLoaded) {
    UndoGame t(OPEN_BOARD);
    t.StepAnyBall();
    t.Command(ID_QUICK_SAVE);
    const GameState saved = t.State();
    t.StepAnyBall();
    t.window.answers = {IDYES};
    t.Command(ID_QUICK_LOAD);
    EXPECT_FALSE(t.Enabled(ID_UNDO));
    EXPECT_FALSE(t.Enabled(ID_REDO));
    const CellPos moved = t.StepAnyBall();
    t.Command(ID_UNDO);
    ExpectShowsAsBefore(t.State(), saved);
    ExpectSelectedAt(t.State(), moved);
    EXPECT_FALSE(t.Enabled(ID_UNDO));
}

// Once the board is full nothing is taken back, not even while the game over's dialogs show.
TEST(Undo, TheMoveThatFillsTheBoardIsNotTakenBack) {
    UndoGame t(OPEN_BOARD);
    t.StepAnyBall();
    bool undoAtTheName = true;
    t.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost&) {
        undoAtTheName = t.Enabled(ID_UNDO) || t.Enabled(ID_REDO);
    });
    EndTheGame(*t.g);
    ASSERT_EQ(t.window.dialogsRun.front(), IDD_PLAYER_NAME);
    EXPECT_FALSE(undoAtTheName);
    EXPECT_TRUE(t.State().gameIdle);
    EXPECT_FALSE(t.Enabled(ID_UNDO));
}

// A game with an undo ends as a hinted one does, with its own text unless a hint was shown too.
TEST(Undo, AGameWithAnUndoEntersNoTable) {
    for (bool hint : {false, true}) {
        UndoGame t(OPEN_BOARD);
        RecordsOf(*t.g).hintShown = hint;
        t.StepAnyBall();
        t.Command(ID_UNDO);
        t.Command(ID_REDO);
        EndTheGame(*t.g);
        EXPECT_TRUE(t.window.dialogsRun.empty()) << "no name asked, no table shown";
        ASSERT_EQ(t.window.messages.size(), 1u);
        EXPECT_EQ(t.window.messages[0].text,
                  hint ? "A hint was used in this game: you can not get in the best players table"
                       : "An undo was used in this game: you can not get in the best players "
                         "table");
        EXPECT_EQ(t.window.messages[0].caption, "Game Over");
        EXPECT_EQ(t.window.messages[0].icon, MsgIcon::Information);
        t.window.answers = {IDYES};
        t.Command(ID_NEW_GAME);
        EXPECT_FALSE(RecordsOf(*t.g).undoUsed) << "a new game has no undo";
    }
}

constexpr const char* HINT_HEX = "68696e74 01000000";
constexpr const char* UNDO_HEX = "756e646f 01000000";

// Each road out writes the record with the marks' tails behind it, hint first; each road in
// takes them in either order. An unmarked game's files hold the record alone.
TEST(Undo, TheMarksTravelThroughEveryFile) {
    const struct {
        bool hint, undo;
        Bytes tails;
    } marks[] = {
        {false, false, {}},
        {true, false, Hex(HINT_HEX)},
        {false, true, Hex(UNDO_HEX)},
        {true, true, Concat({Hex(HINT_HEX), Hex(UNDO_HEX)})},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(std::string(m.hint ? "hint " : "") + (m.undo ? "undo" : ""));
        UndoGame t(OPEN_BOARD);
        RecordsOf(*t.g).hintShown = m.hint;
        RecordsOf(*t.g).undoUsed = m.undo;
        const Bytes record = EncodeSavedGame(t.State(), ForFile(RecordsOf(*t.g).animation),
                                             RecordsOf(*t.g).options.difficulty);
        ASSERT_EQ(record.size(), SAVED_GAME_RECORD_BYTES);
        const Bytes file = Concat({record, m.tails});
        t.Command(ID_QUICK_SAVE);
        EXPECT_EQ(t.folder.Read("velmo.vsv"), file);
        t.window.fileResults.push_back({true, t.folder / "mine.vsv", "mine.vsv"});
        t.Command(ID_SAVE_AS);
        EXPECT_EQ(t.folder.Read("mine.vsv"), file);
        Handlers(t.g).OnDestroy();
        EXPECT_EQ(t.folder.Read(KEPT_GAME_FILE), file);
    }
    const struct {
        const char* name;
        Bytes tails;
        bool hint, undo;
    } readings[] = {
        {"hint then undo", Concat({Hex(HINT_HEX), Hex(UNDO_HEX)}), true, true},
        {"undo then hint", Concat({Hex(UNDO_HEX), Hex(HINT_HEX)}), true, true},
        {"undo", Hex(UNDO_HEX), false, true},
        {"none", {}, false, false},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.name);
        UndoGame t(OPEN_BOARD);
        const Bytes file = Concat({EncodeSavedGame(t.State(), ForFile(RecordsOf(*t.g).animation),
                                                   RecordsOf(*t.g).options.difficulty),
                                   r.tails});
        const auto expectMarks = [&](CGameDialog& game, const char* road) {
            EXPECT_EQ(RecordsOf(game).hintShown, r.hint) << road;
            EXPECT_EQ(RecordsOf(game).undoUsed, r.undo) << road;
        };
        RecordsOf(*t.g).hintShown = RecordsOf(*t.g).undoUsed = !r.undo;
        t.folder.Write("velmo.vsv", file);
        t.window.answers = {IDYES};
        t.Command(ID_QUICK_LOAD);
        expectMarks(*t.g, "quick load");
        RecordsOf(*t.g).hintShown = RecordsOf(*t.g).undoUsed = !r.undo;
        t.folder.Write("other.vsv", file);
        t.window.fileResults.push_back({true, t.folder / "other.vsv", "other.vsv"});
        t.window.answers = {IDYES};
        t.Command(ID_LOAD);
        expectMarks(*t.g, "load");
        t.game.reset();  // the folder is free for the next start
        t.folder.Write(KEPT_GAME_FILE, file);
        FakeWindow window;
        FakeMedia media;
        CGameDialog next{window, media};
        Handlers(next).OnInitDialog();
        expectMarks(next, "kept game");
    }
}

// The kept game follows an undo at once: a kill right after it brings back the game undone.
TEST(Undo, AKillRightAfterAnUndoBringsBackTheGameUndone) {
    UndoGame t(OPEN_BOARD);
    const GameState start = t.State();
    t.StepAnyBall();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        t.Command(ID_UNDO);
        const GameRecords& r = RecordsOf(*t.g);
        const Bytes undone = EncodeSavedGame(t.State(), ForFile(r.animation), r.options.difficulty,
                                             false, r.undoUsed);
        if (::write(fds[1], undone.data(), undone.size()) != ssize_t(undone.size())) ::_exit(1);
        ::raise(SIGKILL);
    }
    ::close(fds[1]);
    Bytes undone(SAVED_GAME_RECORD_BYTES + 9);
    const ssize_t n = ::read(fds[0], undone.data(), undone.size());
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(n, ssize_t(SAVED_GAME_RECORD_BYTES + 8)) << "the undo's mark behind the record";
    undone.resize(size_t(n));
    EXPECT_EQ(t.folder.Read(KEPT_GAME_FILE), undone);
    t.game.reset();

    FakeWindow window;
    FakeMedia media;
    CGameDialog next{window, media};
    Handlers(next).OnInitDialog();
    ExpectShowsAsBefore(RecordsOf(next).state, start);
    EXPECT_TRUE(RecordsOf(next).undoUsed);
    EXPECT_FALSE(Handlers(next).CommandEnabled(ID_UNDO)) << "the history is the program's own";
}

}  // namespace
