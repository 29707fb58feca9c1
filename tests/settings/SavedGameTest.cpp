// Saved games: the record byte for byte, the four commands with every refusal and message, and
// damaged files that must leave the running game as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/AnimationInFile.h"
#include "app/GameCommands.h"
#include "app/KeptGame.h"
#include "fakes/GameFixture.h"
#include "settings/SavedGame.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Asked before a loaded game replaces a running one. The tests compare the whole text, including
// the blank before the question mark.
constexpr const char* CANCEL_QUESTION = "Do you want to cancel current game ?";

// Lower-case hex of `n` bytes from `offset`, for comparing with hand-written values.
std::string HexAt(const Bytes& b, size_t offset, size_t n = 4) {
    std::string out;
    // Room for two hex digits and the terminating zero.
    char digits[3];
    // Stops at the end of the bytes, so a record that is too short gives a shorter text and a
    // failed comparison, not a read past the end.
    for (size_t i = offset; i < offset + n && i < b.size(); ++i) {
        std::snprintf(digits, sizeof digits, "%02x", b[i]);
        out += digits;
    }
    return out;
}

// Overwrites four bytes in place, low byte first, and leaves the length as it is. The offset plus
// 4 must lie within the bytes.
void Patch(Bytes& b, size_t offset, int32_t value) {
    Bytes v = Int32(value);
    std::copy(v.begin(), v.end(), b.begin() + std::ptrdiff_t(offset));
}

// A game in force, its animation beside the rules' state.
struct Game {
    GameState state;
    AnimationState animation;
};

// Returns copies, so the result is a snapshot that stays the same while the records go on
// changing.
Game GameOf(const GameRecords& r) {
    return {r.state, r.animation};
}

// Compares field by field, so a failure names the field that differs. The board comes first as
// text, which is easier to read in the output than the array compared after it.
void ExpectSameGame(const Game& x, const Game& y) {
    const GameState &a = x.state, &b = y.state;
    const AnimationState &aa = x.animation, &ab = y.animation;
    EXPECT_EQ(BoardText(a), BoardText(b));
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.jumpMarks, b.jumpMarks);
    EXPECT_EQ(a.gameIdle, b.gameIdle);
    EXPECT_EQ(a.selCol, b.selCol);
    EXPECT_EQ(a.selRow, b.selRow);
    EXPECT_EQ(a.ballSelected, b.ballSelected);
    EXPECT_EQ(aa.bounceLastTick, ab.bounceLastTick);
    EXPECT_EQ(aa.bounceCheckTick, ab.bounceCheckTick);
    EXPECT_EQ(aa.bounceFrame, ab.bounceFrame);
    EXPECT_EQ(aa.appActive, ab.appActive);
    EXPECT_EQ(a.waypointCount, b.waypointCount);
    EXPECT_EQ(a.waypointCol, b.waypointCol);
    EXPECT_EQ(a.waypointRow, b.waypointRow);
    EXPECT_EQ(a.jumpColor, b.jumpColor);
    EXPECT_EQ(aa.crossLastTick, ab.crossLastTick);
    EXPECT_EQ(aa.crossCheckTick, ab.crossCheckTick);
    EXPECT_EQ(aa.crossFrame, ab.crossFrame);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.bestShot, b.bestShot);
    EXPECT_EQ(a.nextColor, b.nextColor);
    EXPECT_EQ(a.nextCol, b.nextCol);
    EXPECT_EQ(a.nextRow, b.nextRow);
    EXPECT_EQ(a.curColorCount, b.curColorCount);
    EXPECT_EQ(a.curBallsPerTurn, b.curBallsPerTurn);
    EXPECT_EQ(a.curInitialBallCount, b.curInitialBallCount);
    EXPECT_EQ(a.curMinJumpBalls, b.curMinJumpBalls);
}

// A game with a ball selected at (0, 4) and a route (4, 4), (4, 7) that jumps the colour-2
// balls at (2, 4) and (4, 6); three coming balls on row 0.
void SetKnownGame(GameState& s, AnimationState& a) {
    // A digit is the colour of a ball and a dot is an empty cell. Positions are given as column
    // and row: the 0 at the start of the fifth text is the selected ball at (0, 4), and the 2
    // after it lies at (2, 4).
    SetBoard(s, {"3.......4", ".........", "..5......", ".........", "0.2......", ".........",
                 "....2....", ".........", "6.......1"});
    // All marks are cleared first, so exactly the two balls the route jumps over are marked.
    s.jumpMarks.fill(MARK_NONE);
    s.Mark(2, 4) = s.Mark(4, 6) = MARK_JUMPED;
    s.ballSelected = 1;
    s.selCol = 0;
    s.selRow = 4;
    a.bounceLastTick = 5000;
    a.bounceCheckTick = 5050;
    a.bounceFrame = 7;
    // Two points are in use. Each segment runs along a single row or column: from (0, 4) to (4,
    // 4), then down to (4, 7).
    s.waypointCount = 2;
    s.waypointCol[0] = 4, s.waypointRow[0] = 4;
    s.waypointCol[1] = 4, s.waypointRow[1] = 7;
    s.jumpColor = 2;
    a.crossLastTick = 5100;
    a.crossCheckTick = 5150;
    a.crossFrame = 2;
    s.score = 21;
    s.bestShot = 6;
    // The first three entries belong together by index: colours 1, 5 and 3 are meant for (5, 0),
    // (6, 0) and (7, 0), which are empty on the board. The 99 marks an entry without a ball.
    s.nextColor = {1, 5, 3, 99, 99, 99, 99};
    s.nextCol = {5, 6, 7, 99, 99, 99, 99};
    s.nextRow = {0, 0, 0, 99, 99, 99, 99};
}

struct SavedGames : ::testing::Test {
    GameFixture f;
    // Null until StartKnownGame has run; tests that need an idle program call f.Start()
    // themselves.
    CGameDialog* g = nullptr;

    // A running game in the known position; the fixture's messages start empty.
    CGameDialog& StartKnownGame() {
        g = &f.Start();
        // The order matters: New Game makes a game run, which saving requires, and the known
        // position then replaces its board. Messages are cleared last, so tests count only their
        // own.
        Handlers(g).OnCommand(ID_NEW_GAME);
        SetKnownGame(RecordsOf(*g).state, RecordsOf(*g).animation);
        f.window.messages.clear();
        return *g;
    }
    // Quick Save and Quick Load use this one fixed file in the game folder and open no file
    // dialog.
    std::string QuickPath() const { return f.folder.Path() + "velmo.vsv"; }
    // Queues the answer of one confirmed file dialog and has to come before the command. The last
    // value names no file that the tests use, so a command must work with the full path to pass.
    void ChooseFile(const std::string& path) {
        f.window.fileResults.push_back({true, path, "x.vsv"});
    }
};

}  // namespace

TEST(SavedGameRecord, WritesMagicVersionAndEveryFieldAtItsOffset) {
    GameState s;
    s.curColorCount = 5;
    s.curBallsPerTurn = 4;
    s.curInitialBallCount = 8;
    // The four numbers of the game differ from each other, so a swap between them would show in
    // the header.
    s.curMinJumpBalls = 3;
    s.Cell(2, 1) = 6;
    s.Mark(2, 1) = 1;
    s.Cell(8, 8) = 3;
    s.Mark(8, 8) = 0;
    s.gameIdle = 0;
    s.selCol = 7;
    s.selRow = 2;
    s.ballSelected = 1;
    // The animation goes into the record as a type of its own. A running game's AnimationState is
    // converted with ForFile first.
    SavedAnimation a;
    // Above the largest signed 32-bit value, so a conversion that clips would be seen. The next
    // reading has four different bytes, which shows their order: 0x01020304 becomes 04 03 02 01.
    a.bounceLastTick = 0xFFFFFFF0u;
    a.bounceCheckTick = 0x01020304u;
    a.bounceFrame = 11;
    a.appActive = 1;
    s.waypointCount = 1;
    s.waypointCol[0] = 7, s.waypointRow[0] = 5;
    s.waypointCol[99] = 8, s.waypointRow[99] = 6;  // written though unused
    s.jumpColor = 6;
    a.crossLastTick = 70000;
    a.crossCheckTick = 70050;
    a.crossFrame = 3;
    s.score = 1234;
    s.bestShot = 21;
    s.nextColor[0] = 4, s.nextCol[0] = 0, s.nextRow[0] = 8;
    s.nextColor[6] = 2, s.nextCol[6] = 5, s.nextRow[6] = 1;

    // The level is a separate argument because it belongs to the options and not to the game's
    // state; 4 is Custom.
    Bytes b = EncodeSavedGame(s, a, 4);
    ASSERT_EQ(b.size(), 1632u);
    // The header takes 40 bytes: 16 for the name with its length byte, 4 for the version, 16 for
    // the four numbers and 4 for the level.
    EXPECT_EQ(HexAt(b, 0, 40),
              "0f56454c4d4f5f534156455f46494c45"  // 15, "VELMO_SAVE_FILE"
              "64000000"                          // version 100
              "05000000040000000800000003000000"  // colours, per turn, initial, minimum
              "04000000");                        // Custom
    // The offsets follow from the sizes. The board has 81 cells of 8 bytes and runs from 40 to
    // 688, the route has 100 points of 8 bytes from 724 to 1524, and seven coming balls of 12
    // bytes run from 1548 to the end at 1632. A cell's colour stands before its mark.
    struct Expect {
        size_t offset;
        const char* hex;
    } expects[] = {
        {40, "6300000063000000"},            // cell (0, 0): empty, unmarked
        {48, "6300000063000000"},            // cell (1, 0): the inner loop runs over the columns
        {128, "0600000001000000"},           // cell (2, 1) at 40 + 8 * (9 * 1 + 2)
        {680, "0300000000000000"},           // cell (8, 8), the last pair
        {688, "00000000"},                   // gameIdle
        {692, "070000000200000001000000"},   // selCol, selRow, ballSelected
        {704, "f0ffffff04030201"},           // the bounce clock, unsigned readings stored raw
        {712, "0b000000"},                   // bounceFrame 11
        {716, "01000000"},                   // appActive
        {720, "01000000"},                   // waypointCount
        {724, "0700000005000000"},           // route point 0
        {732, "0000000000000000"},           // route point 1, unused
        {1516, "0800000006000000"},          // route point 99
        {1524, "06000000"},                  // jumpColor
        {1528, "70110100a2110100"},          // crossLastTick 70000, crossCheckTick 70050
        {1536, "03000000d204000015000000"},  // crossFrame, score 1234, bestShot 21
        {1548, "040000000000000008000000"},  // coming ball 0: colour 4 for (0, 8)
        {1560, "630000006300000063000000"},  // coming ball 1: none
        {1620, "020000000500000001000000"},  // coming ball 6, the last triple
    };
    for (const Expect& e : expects) {
        std::string hex = e.hex;
        // Two hex digits stand for one byte, so each row compares as many bytes as it spells out.
        EXPECT_EQ(HexAt(b, e.offset, hex.size() / 2), hex) << "offset " << e.offset;
    }
}

// The marks' tails: "hint" and 1, then "undo" and 1, behind the record, each written only for a
// game it marks. A reader takes the known tails right behind the record in either order and
// looks at nothing else behind it.
TEST(SavedGameRecord, MarksAddTheirTailsAndReadersTakeTheRecordWhateverFollows) {
    GameState s;
    s.gameIdle = false;
    // Without the last two arguments no mark is set, and the record stands alone.
    const Bytes plain = EncodeSavedGame(s, {}, 2);
    const Bytes hinted = EncodeSavedGame(s, {}, 2, true);
    const Bytes undone = EncodeSavedGame(s, {}, 2, false, true);
    const Bytes both = EncodeSavedGame(s, {}, 2, true, true);
    ASSERT_EQ(plain.size(), 1632u);
    // A tail takes 8 bytes, four letters and a 32-bit 1, so two of them make 16.
    ASSERT_EQ(hinted.size(), 1640u);
    ASSERT_EQ(undone.size(), 1640u);
    ASSERT_EQ(both.size(), 1648u);
    // Marks only add bytes at the end. The record in front must be the same in all cases, as a
    // reader may ignore the tails altogether.
    for (const Bytes* marked : {&hinted, &undone, &both})
        EXPECT_EQ(Bytes(marked->begin(), marked->begin() + 1632), plain);
    EXPECT_EQ(HexAt(hinted, 1632, 8), "68696e7401000000");
    EXPECT_EQ(HexAt(undone, 1632, 8), "756e646f01000000");
    EXPECT_EQ(HexAt(both, 1632, 16), "68696e7401000000756e646f01000000");

    // A tail counts once, and reading stops at the first thing that is not a new known tail. After
    // the undo twice, the second undo ends the search, so the hint behind it is not found; junk
    // between two tails has the same effect.
    const struct {
        const char* name;
        Bytes behind;
        bool hint, undo;
    } tails[] = {
        {"nothing", {}, false, false},
        {"the hint", Hex("68696e74 01000000"), true, false},
        {"the hint and more", Hex("68696e74 01000000 ff"), true, false},
        {"the hint cut short", Hex("68696e74 010000"), false, false},
        {"another mark", Hex("68696e74 02000000"), false, false},
        {"another word", Hex("48494e54 01000000"), false, false},
        {"junk", Text("notes"), false, false},
        {"the undo", Hex("756e646f 01000000"), false, true},
        {"the undo cut short", Hex("756e646f 0100"), false, false},
        {"another undo mark", Hex("756e646f 00000000"), false, false},
        {"hint then undo", Hex("68696e74 01000000 756e646f 01000000"), true, true},
        {"undo then hint", Hex("756e646f 01000000 68696e74 01000000"), true, true},
        {"both and more", Hex("756e646f 01000000 68696e74 01000000 00"), true, true},
        {"the undo twice, then the hint",
         Hex("756e646f 01000000 756e646f 01000000 68696e74 01000000"), false, true},
        {"junk, then the undo", Concat({Text("notes..."), Hex("756e646f 01000000")}), false, false},
        {"the hint, junk, then the undo",
         Concat({Hex("68696e74 01000000"), Text("notes..."), Hex("756e646f 01000000")}), true,
         false},
    };
    for (const auto& t : tails) {
        std::optional<SavedGame> saved = DecodeSavedGame(Concat({plain, t.behind}));
        // Whatever follows the record, it never makes the file invalid; at most a mark is not
        // recognised.
        ASSERT_TRUE(saved) << t.name;
        EXPECT_EQ(saved->hintShown, t.hint) << t.name;
        EXPECT_EQ(saved->undoUsed, t.undo) << t.name;
        EXPECT_EQ(saved->state.board, s.board) << t.name;
    }
}

TEST_F(SavedGames, SavePlayOnAndLoadGivesBackTheSameGame) {
    // Both ways to save and load run through the same steps, starting again from the known game
    // each time.
    for (bool quick : {true, false}) {
        SCOPED_TRACE(quick ? "quick" : "named");
        CGameDialog& game = StartKnownGame();
        // These numbers and the level differ from the settings in the options file. They can
        // therefore only return from the saved record.
        RecordsOf(game).state.curColorCount = 5;
        RecordsOf(game).state.curMinJumpBalls = 3;
        RecordsOf(game).options.difficulty = DIFFICULTY_CUSTOM;
        const Game saved = GameOf(RecordsOf(game));
        // Kept to show that loading a game changes the level in memory but does not write the
        // options.
        const Bytes optionsFile = f.folder.Read("velmo.dat");
        std::string path = quick ? QuickPath() : f.folder / "mine.vsv";
        if (quick) {
            Handlers(game).OnCommand(ID_QUICK_SAVE);
        } else {
            ChooseFile(path);
            Handlers(game).OnCommand(ID_SAVE_AS);
        }
        EXPECT_TRUE(f.window.messages.empty());
        ASSERT_EQ(f.folder.Read(quick ? "velmo.vsv" : "mine.vsv").size(), 1632u);

        // Play on: a move, points, new coming balls, another level in memory.
        RecordsOf(game).state.Cell(0, 4) = EMPTY_CELL;
        RecordsOf(game).state.Cell(4, 4) = 0;
        ClearSelectionAndRoute(RecordsOf(game).state);
        StopAnimations(RecordsOf(game).animation);
        RecordsOf(game).state.score = 99;
        RecordsOf(game).state.bestShot = 9;
        RecordsOf(game).state.nextColor.fill(4);
        RecordsOf(game).state.curColorCount = 7;
        RecordsOf(game).options.difficulty = DIFFICULTY_EASY;
        f.window.presents.clear();

        // A game is running, so loading will ask first. The answer must be queued before the
        // command.
        f.window.answers = {IDYES};
        if (quick) {
            Handlers(game).OnCommand(ID_QUICK_LOAD);
        } else {
            ChooseFile(path);
            Handlers(game).OnCommand(ID_LOAD);
        }
        EXPECT_EQ(f.window.MessageTexts(), std::vector<std::string>{CANCEL_QUESTION});
        ExpectSameGame(GameOf(RecordsOf(game)), saved);
        EXPECT_EQ(RecordsOf(game).options.difficulty, DIFFICULTY_CUSTOM);
        EXPECT_EQ(f.folder.Read("velmo.dat"), optionsFile)
            << "the level reaches the file only with a save";
        EXPECT_FALSE(f.window.presents.empty()) << "redrawn";
    }
}

TEST_F(SavedGames, QuickLoadWhileIdleLoadsWithoutAQuestion) {
    CGameDialog& game = StartKnownGame();
    Handlers(game).OnCommand(ID_QUICK_SAVE);
    const Game saved = GameOf(RecordsOf(game));
    // Puts the program into the state after the end of a game by hand: the idle flag, the idle
    // picture, an empty state and no animation.
    RecordsOf(game).state.gameIdle = 1;  // the game has ended
    WriteIdlePicture(RecordsOf(game).state);
    ResetGameState(RecordsOf(game).state);
    RecordsOf(game).animation = AnimationState{};
    Handlers(game).OnCommand(ID_QUICK_LOAD);
    // Nothing would be lost by loading now, so the question about the current game is left out.
    EXPECT_TRUE(f.window.messages.empty());
    ExpectSameGame(GameOf(RecordsOf(game)), saved);
    // The loaded game runs, as the idle flag comes from the record too.
    EXPECT_EQ(RecordsOf(game).state.gameIdle, 0);
}

TEST_F(SavedGames, SavingIsRefusedWhileNoGameRuns) {
    // Started without New Game, so no game is running yet.
    CGameDialog& game = f.Start();
    Handlers(game).OnCommand(ID_QUICK_SAVE);
    Handlers(game).OnCommand(ID_SAVE_AS);
    ASSERT_EQ(f.window.messages.size(), 2u);
    EXPECT_EQ(f.window.messages[0].text, "Quick Save available only during the game");
    EXPECT_EQ(f.window.messages[1].text, "Saving game available only during the game");
    for (const MessageBoxRequest& m : f.window.messages) {
        EXPECT_EQ(m.caption, "Attention");
        EXPECT_EQ(m.icon, MsgIcon::Information);
    }
    // Save As refuses before it opens the file dialog, so the user does not pick a name in vain.
    EXPECT_TRUE(f.window.fileRequests.empty());
    EXPECT_FALSE(f.folder.Exists("velmo.vsv"));
}

TEST_F(SavedGames, FileDialogsAskForSavedGamesInTheGameFolder) {
    CGameDialog& game = StartKnownGame();
    Handlers(game).OnCommand(ID_SAVE_AS);  // cancelled: nothing written
    Handlers(game).OnCommand(ID_LOAD);     // cancelled: nothing asked, nothing changed
    ASSERT_EQ(f.window.fileRequests.size(), 2u);
    // The two requests are in the order of the commands: index 0 is Save As and index 1 is Load.
    // Apart from the direction and the caption they must be alike.
    for (int i = 0; i < 2; ++i) {
        const FileDialogRequest& r = f.window.fileRequests[size_t(i)];
        EXPECT_EQ(r.save, i == 0);
        EXPECT_EQ(r.defaultExt, "vsv");
        EXPECT_EQ(r.initialName, "untitled");
        EXPECT_EQ(r.filter, "Velmo Save Files (*.vsv)|*.vsv|All Files (*.*)|*.*||");
        EXPECT_EQ(r.initialFolder, f.folder.Path());
        EXPECT_EQ(r.caption, i == 0 ? "Save Game As" : "Load Game");
    }
    EXPECT_TRUE(f.window.messages.empty());
    // KEPT_GAME_FILE is passed over, because it can be in the folder without any file dialog
    // having written it.
    for (const auto& entry : std::filesystem::directory_iterator(f.folder.Path()))
        if (entry.path().filename() != KEPT_GAME_FILE) {
            EXPECT_NE(entry.path().extension(), ".vsv") << "a cancelled dialog saves nothing";
        }
}

TEST_F(SavedGames, QuickSaveReplacesItsFileWithoutAQuestion) {
    CGameDialog& game = StartKnownGame();
    // The old content is not a valid saved game, which shows that Quick Save replaces the file
    // without looking at it.
    f.folder.Write("velmo.vsv", "an older save");
    Handlers(game).OnCommand(ID_QUICK_SAVE);
    EXPECT_TRUE(f.window.messages.empty());
    Bytes written = f.folder.Read("velmo.vsv");
    ASSERT_EQ(written.size(), 1632u);
    // Offset 1540 holds the score, and hex 15 is 21, so the file has the known game and not just
    // the right size.
    EXPECT_EQ(HexAt(written, 1540), "15000000");  // score 21
}

TEST_F(SavedGames, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    CGameDialog& game = StartKnownGame();
    // The folder does not exist, so the file cannot be created. The message has to name the full
    // path that was chosen.
    std::string missingFolder = f.folder / "gone/mine.vsv";
    ChooseFile(missingFolder);
    Handlers(game).OnCommand(ID_SAVE_AS);
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, "I/O Error accessing file " + missingFolder);
    EXPECT_EQ(f.window.messages[0].caption, "Warning");
    EXPECT_EQ(f.window.messages[0].icon, MsgIcon::Warning);

    // A disk that fills up during the quick save: the earlier save stays whole.
    f.folder.Write("velmo.vsv", "the earlier save");
    // The limit on file size is set in a child process, so the parent can still write files and
    // check the result afterwards.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes are far fewer than the 1632 of a record, so the write breaks off in the
        // middle.
        struct rlimit limit {
            100, 100
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child begins with a copy of the parent's messages, including the refusal from the
        // first half of the test. Clearing them here leaves the parent's list untouched.
        f.window.messages.clear();
        Handlers(game).OnCommand(ID_QUICK_SAVE);
        // A failed expectation in the child would not reach the parent's results, so the outcome
        // is reduced to one value and handed over as the exit code.
        bool reported = f.window.messages.size() == 1 &&
                        f.window.messages[0].text == "I/O Error accessing file " + QuickPath() &&
                        f.window.messages[0].caption == "Warning";
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code to judge, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was not reported";
    EXPECT_EQ(f.folder.Read("velmo.vsv"), Text("the earlier save"));
}

TEST_F(SavedGames, LoadRefusalsLeaveTheGameAsItWas) {
    CGameDialog& game = StartKnownGame();
    const Game running = GameOf(RecordsOf(game));
    // Built directly from the running game, with level 2 for Normal; the other two files are
    // copies with a single change each.
    Bytes good = EncodeSavedGame(running.state, ForFile(running.animation), 2);
    Bytes foreign = good;
    foreign[1] = 'v';  // "vELMO_SAVE_FILE": the magic is case-sensitive
    Bytes newer = good;
    // Offset 16 is the version, right after the name and its length byte.
    Patch(newer, 16, 101);
    const std::string notSave = "File " + QuickPath() + " is not Velmo save file";

    // The texts show the order of the checks. Quick Load examines the file first and asks only
    // when it is valid, so a bad file brings no question. Load asks before it opens anything, so
    // after No even a foreign file brings no warning.
    struct Case {
        const char* name;
        bool quick;
        const Bytes* file;  // nullptr: no file
        std::deque<int> answers;
        std::vector<std::string> texts;
    } cases[] = {
        {"quick, no file", true, nullptr, {}, {"Save game is absent"}},
        {"quick, foreign magic", true, &foreign, {IDYES}, {notSave}},
        {"quick, version 101", true, &newer, {IDYES}, {notSave}},
        {"quick, valid, No", true, &good, {IDNO}, {CANCEL_QUESTION}},
        {"named, No before opening", false, &foreign, {IDNO}, {CANCEL_QUESTION}},
        {"named, Yes, foreign", false, &foreign, {IDYES}, {CANCEL_QUESTION, notSave}},
        {"named, Yes, no file", false, nullptr, {IDYES}, {CANCEL_QUESTION, "Save game is absent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there is no error, so this also works after the cases
        // without a file.
        std::filesystem::remove(QuickPath());
        if (c.file) f.folder.Write("velmo.vsv", *c.file);
        f.window.messages.clear();
        // Replaces the whole queue. An answer that the previous case did not use up, such as the
        // Yes for a foreign file, cannot slip into this one.
        f.window.answers = c.answers;
        if (c.quick) {
            Handlers(game).OnCommand(ID_QUICK_LOAD);
        } else {
            // The named load picks the same path as Quick Load, so both kinds of case expect the
            // same warning text.
            ChooseFile(QuickPath());
            Handlers(game).OnCommand(ID_LOAD);
        }
        EXPECT_EQ(f.window.MessageTexts(), c.texts);
        for (const MessageBoxRequest& m : f.window.messages) {
            // Caption and icon follow from the text: the warning about a foreign file has its own,
            // while the question and the note about a missing file share a caption but not an
            // icon.
            bool warning = m.text == notSave, question = m.text == CANCEL_QUESTION;
            EXPECT_EQ(m.caption, warning ? "Warning" : "Attention") << m.text;
            EXPECT_EQ(m.icon, warning    ? MsgIcon::Warning
                              : question ? MsgIcon::Question
                                         : MsgIcon::Information);
        }
        ExpectSameGame(GameOf(RecordsOf(game)), running);
        EXPECT_EQ(RecordsOf(game).options.difficulty, DIFFICULTY_NORMAL);
    }
}

TEST_F(SavedGames, DamagedFilesAreNotSaveFilesAndChangeNothing) {
    CGameDialog& game = StartKnownGame();
    Handlers(game).OnCommand(ID_QUICK_SAVE);
    const Bytes good = f.folder.Read("velmo.vsv");
    ASSERT_EQ(good.size(), 1632u);
    // Without this change the running game would equal the saved one, and a load that went through
    // by mistake could not be told from a refusal.
    RecordsOf(game).state.score = 500;  // the running game differs from the file
    const Game running = GameOf(RecordsOf(game));

    // Each row replaces one 32-bit value in an otherwise valid file. Many of the values lie just
    // outside what is allowed, such as 1 and 8 for 2 to 7 colours. Offset 280 is cell (3, 3), from
    // 40 + 8 * (9 * 3 + 3), which is empty in the known game, and 284 is its mark. Offset 1564 is
    // the column of coming ball 1 and 1580 the row of coming ball 2.
    struct Damage {
        const char* name;
        size_t offset;
        int32_t value;
    } damages[] = {
        {"one colour", 20, 1},
        {"eight colours", 20, 8},
        {"no balls per turn", 24, 0},
        {"eight balls per turn", 24, 8},
        {"colour 7 on the board", 280, 7},
        {"a new ball waiting", 280, 100},
        {"negative cell", 280, -1},
        {"mark 2", 284, 2},
        {"idle flag 2", 688, 2},
        {"idle flag -1", 688, -1},
        {"selected flag 2", 700, 2},
        {"active flag 2", 716, 2},
        {"selected column 9", 692, 9},
        {"selected row -1", 696, -1},
        {"bounce frame 12", 712, 12},
        {"101 route points", 720, 101},
        {"negative route points", 720, -1},
        {"route point off the board", 724, 9},
        {"route point on a ball", 724, 2},  // (2, 4) holds the jumped ball
        {"diagonal segment", 732, 5},       // (4, 4) to (5, 7)
        {"segment of no length", 736, 4},   // (4, 4) to (4, 4)
        {"cross frame 4", 1536, 4},
        {"coming colour 7", 1548, 7},
        {"coming colour -1", 1548, -1},
        {"coming column without row", 1564, 99},
        {"coming row 9", 1580, 9},
    };
    auto expectRefused = [&](const Bytes& file, const std::string& name) {
        SCOPED_TRACE(name);
        f.folder.Write("velmo.vsv", file);
        f.window.messages.clear();
        // A Yes lies ready, so a damaged file taken for valid would really be loaded and change
        // the score. The expected texts hold the warning alone, without the question.
        f.window.answers = {IDYES};
        Handlers(game).OnCommand(ID_QUICK_LOAD);
        EXPECT_EQ(f.window.MessageTexts(),
                  std::vector<std::string>{"File " + QuickPath() + " is not Velmo save file"});
        ExpectSameGame(GameOf(RecordsOf(game)), running);
    };
    for (const Damage& d : damages) {
        // Starts from the good bytes each time, so a refusal can only be due to the one value
        // patched in.
        Bytes file = good;
        Patch(file, d.offset, d.value);
        expectRefused(file, d.name);
    }
    // The cuts fall on an empty file, inside the name, right after the version, right after the
    // board, and one byte before the end of the record.
    for (size_t size : {0, 15, 20, 688, 1631})
        expectRefused(Bytes(good.begin(), good.begin() + std::ptrdiff_t(size)),
                      "cut to " + std::to_string(size) + " bytes");
}

TEST_F(SavedGames, ValuesTheGameNeverUsesAreNotChecked) {
    CGameDialog& game = StartKnownGame();
    Handlers(game).OnCommand(ID_QUICK_SAVE);
    Bytes file = f.folder.Read("velmo.vsv");
    // A route point has 8 bytes, so this is the column of point 50, at offset 1124. The route
    // counts two points, and those behind them are not checked.
    Patch(file, 724 + 8 * 50, 12345);  // route point 50, beyond the two in use
    Patch(file, 1548 + 12 * 6, EMPTY_CELL);
    file.push_back(0x7f);  // a byte after the record
    f.folder.Write("velmo.vsv", file);
    // Differs from the 21 in the file, so the score below proves that the game was loaded and not
    // merely left alone.
    RecordsOf(game).state.score = 1;
    f.window.answers = {IDYES};
    Handlers(game).OnCommand(ID_QUICK_LOAD);
    EXPECT_EQ(f.window.MessageTexts(), std::vector<std::string>{CANCEL_QUESTION});
    EXPECT_EQ(RecordsOf(game).state.score, 21);
    // The unused point arrives in memory as it stood in the file, neither corrected nor cleared.
    // Code that walks the route must therefore stop at waypointCount.
    EXPECT_EQ(RecordsOf(game).state.waypointCol[50], 12345);
}
