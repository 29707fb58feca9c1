// The kept game: every end of the program keeps the game in play and the next start goes on
// with it; a turn is kept as soon as it is over; game over and an idle end leave nothing; a
// damaged kept file is set aside by its name, whatever its size, and anything else under the
// name too, never followed; a game that cannot be kept, and a second copy of the game that
// keeps nothing, say so once; a kill never leaves half a record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "app/AnimationInFile.h"
#include "app/GameCommands.h"
#include "app/KeptGame.h"
#include "fakes/AsPlayer.h"
#include "fakes/FaultyChild.h"
#include "fakes/GameFixture.h"
#include "platform/KeyCodes.h"
#include "scores/PlayerNameTemplate.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// The next start of the game in the current folder, on a platform of its own.
struct NextStart {
    FakeWindow window;
    FakeMedia media;
    CGameDialog game{window, media};
    NextStart() { Handlers(game).OnInitDialog(); }
    const GameState& State() { return RecordsOf(game).state; }
};

// A game in progress: a ball selected at (0, 0), a route to (4, 0) over the ball at (2, 0), 12
// points, three coming balls.
void SetGameInProgress(CGameDialog& g) {
    Handlers(g).OnCommand(ID_NEW_GAME);
    GameState& s = RecordsOf(g).state;
    SetBoard(s, {"0.2....5.", ".........", "...3.....", ".........", "....4....", ".........",
                 ".........", "1........", "........6"});
    s.jumpMarks.fill(MARK_NONE);
    s.Mark(2, 0) = MARK_JUMPED;
    s.ballSelected = true;
    s.selCol = s.selRow = 0;
    RecordsOf(g).animation.bounceFrame = 3;
    s.waypointCount = 1;
    s.waypointCol[0] = 4, s.waypointRow[0] = 0;
    s.jumpColor = 2;
    RecordsOf(g).animation.crossFrame = 1;
    s.score = 12;
    s.bestShot = 3;
    s.nextColor = {1, 5, 3, 99, 99, 99, 99};
    s.nextCol = {5, 6, 7, 99, 99, 99, 99};
    s.nextRow = {8, 8, 8, 99, 99, 99, 99};
}

// What the window does after a handler asked to end: the game is destroyed.
void EndProgram(GameFixture& f) {
    ASSERT_TRUE(f.window.quitRequested);
    Handlers(f.game).OnDestroy();
    f.game.reset();
}

void TouchFile(const std::string& path) {
    ::close(::open(path.c_str(), O_WRONLY | O_CREAT, 0644));
}

// What the player is told when the start found something else under the kept game's name.
std::string SetAsideText(const GameFixture& f) {
    return std::string("velmo-kept.vsv in ") + f.folder.Path() +
           " was not a file: it has been renamed velmo-kept.vsv.bak, and the game is kept again "
           "from the next turn.";
}

void Press(CGameDialog& g, int col, int row) {
    Rect cell = RecordsOf(g).layout.CellRect(col, row);
    Handlers(g).OnLButtonDown(cell.left + 1, cell.top + 1);
}

}  // namespace

TEST(KeptGame, EveryRoadOutKeepsTheGameAndTheNextStartGoesOnWithIt) {
    const struct {
        const char* name;
        void (*leave)(IGameHandlers&);
    } roads[] = {
        {"Escape", [](IGameHandlers& h) { h.OnKeyDown(VK_ESCAPE); }},
        {"Ctrl+Q", [](IGameHandlers& h) { h.OnKeyDown(KeyPress(VK_Q, false, false, true)); }},
        {"Exit item", [](IGameHandlers& h) { h.OnCommand(ID_EXIT); }},
        {"Exit button",
         [](IGameHandlers& h) {
             h.OnLButtonDown(310, 410);
             h.OnLButtonUp(310, 410);
         }},
        {"close box", [](IGameHandlers& h) { h.OnCancel(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        GameFixture f;
        GameOptions options;
        options.difficulty = DIFFICULTY_HARD;  // the level chosen for the next games
        ASSERT_EQ(SaveOptions(f.folder.Path(), options), 1);
        CGameDialog& g = f.Start();
        SetGameInProgress(g);
        RecordsOf(g).options.difficulty = DIFFICULTY_CUSTOM;  // as a loaded game had it
        const GameState played = RecordsOf(g).state;
        road.leave(Handlers(g));
        EndProgram(f);
        ASSERT_EQ(f.folder.Read(KEPT_GAME_FILE).size(), SAVED_GAME_RECORD_BYTES);

        NextStart next;
        EXPECT_EQ(next.State(), played);
        EXPECT_EQ(RecordsOf(next.game).options.difficulty, DIFFICULTY_CUSTOM);
        EXPECT_TRUE(next.window.messages.empty()) << "taken up without a question";
        EXPECT_TRUE(RecordsOf(next.game).music.musicPlaying) << "the game music starts";
        EXPECT_EQ(next.window.timerPeriod, ANIMATION_TIMER_PERIOD_MS);
        EXPECT_FALSE(f.folder.Exists("velmo.vsv")) << "the player's quick save is not touched";
    }
}

// Each turn is on disk once its new balls have come, so a kill right after it keeps it; a
// selection is no turn and writes nothing.
TEST(KeptGame, AKillRightAfterATurnKeepsThatTurn) {
    GameFixture f;
    CGameDialog& g = f.Start();
    SetGameInProgress(g);
    Handlers(g).OnCommand(ID_QUICK_SAVE);  // a save of the player's, not a road out
    const Bytes atNewGame = f.folder.Read(KEPT_GAME_FILE);
    Press(g, 0, 0);  // selects the selected ball again: its route starts over
    ASSERT_EQ(f.folder.Read(KEPT_GAME_FILE), atNewGame);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Press(g, 1, 1);  // a step beside the ball: the move, then the coming balls
        const GameRecords& r = RecordsOf(g);
        const Bytes after = EncodeSavedGame(r.state, ForFile(r.animation), r.options.difficulty);
        if (::write(fds[1], after.data(), after.size()) != ssize_t(after.size())) ::_exit(1);
        ::raise(SIGKILL);
    }
    ::close(fds[1]);
    Bytes afterTurn(SAVED_GAME_RECORD_BYTES + 1);
    const ssize_t n = ::read(fds[0], afterTurn.data(), afterTurn.size());
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(n, ssize_t(SAVED_GAME_RECORD_BYTES));
    afterTurn.resize(SAVED_GAME_RECORD_BYTES);
    ASSERT_NE(afterTurn, atNewGame) << "the turn was played";
    EXPECT_EQ(f.folder.Read(KEPT_GAME_FILE), afterTurn);
    f.game.reset();  // the killed program holds the folder no longer

    NextStart next;
    const GameRecords& r = RecordsOf(next.game);
    EXPECT_EQ(EncodeSavedGame(r.state, ForFile(r.animation), r.options.difficulty), afterTurn);
}

TEST(KeptGame, GameOverForgetsItBeforeTheNameIsAskedAndAnIdleEndLeavesNothing) {
    GameFixture f;
    CGameDialog& g = f.Start();
    EXPECT_FALSE(f.folder.Exists(KEPT_GAME_FILE)) << "nothing kept while idle";
    Handlers(g).OnCommand(ID_NEW_GAME);
    ASSERT_TRUE(f.folder.Exists(KEPT_GAME_FILE)) << "a new game is kept at once";
    bool keptDuringNameEntry = true;
    f.window.dialogScripts.push_back(
        [&](CDialog&, FakeDialogHost&) { keptDuringNameEntry = f.folder.Exists(KEPT_GAME_FILE); });
    EndTheGame(g);
    ASSERT_EQ(f.window.dialogsRun.front(), IDD_PLAYER_NAME);
    EXPECT_FALSE(keptDuringNameEntry);
    ASSERT_TRUE(RecordsOf(g).state.gameIdle);
    Handlers(g).OnKeyDown(VK_ESCAPE);
    EndProgram(f);
    EXPECT_FALSE(f.folder.Exists(KEPT_GAME_FILE));

    NextStart next;
    EXPECT_TRUE(next.State().gameIdle);
}

TEST(KeptGame, AnIdleEndForgetsAGameKeptBefore) {
    GameFixture f;
    SetGameInProgress(f.Start());
    f.game.reset();  // killed: the game stays kept
    {
        NextStart next;
        ASSERT_FALSE(next.State().gameIdle);
        EndTheGame(next.game);  // the game taken up ends, the program goes on idle
        Handlers(next.game).OnCommand(ID_EXIT);
        Handlers(next.game).OnDestroy();
    }
    EXPECT_FALSE(f.folder.Exists(KEPT_GAME_FILE));
}

// Whatever lies under the kept game's name and does not read as a saved game is set aside as
// it was, and the game starts idle without a word.
TEST(KeptGame, ADamagedOrForeignKeptFileGivesTheIdleStartAndABackup) {
    GameState inProgress;
    inProgress.gameIdle = false;
    Bytes good = EncodeSavedGame(inProgress, {}, 2);
    Bytes badColour = good;
    badColour[40] = 7;
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {
        {"empty", {}},
        {"cut short", Bytes(good.begin(), good.begin() + 1000)},
        {"a colour the board has not", badColour},
        {"a quick save of another game", Concat({Hex("0f"), Text("VELMO_SAVE_FILX"), Int32(100)})},
        {"the player's notes", Text("a shopping list")},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        GameFixture f;
        f.folder.Write(KEPT_GAME_FILE, file.bytes);
        CGameDialog& g = f.Start();
        EXPECT_TRUE(RecordsOf(g).state.gameIdle);
        EXPECT_TRUE(f.window.messages.empty());
        EXPECT_EQ(f.folder.Read(std::string(KEPT_GAME_FILE) + ".bak"), file.bytes);
        EXPECT_FALSE(f.folder.Exists(KEPT_GAME_FILE));
        Handlers(g).OnCommand(ID_NEW_GAME);
        EXPECT_TRUE(f.folder.Exists(KEPT_GAME_FILE)) << "the next game is kept";
    }
}

// A huge damaged kept file and settings file, sparse as a crash or a stray program leaves
// them: each is set aside by its name alone, no byte of it copied, however big.
TEST(KeptGame, AHugeDamagedFileIsRenamedNotCopied) {
    GameFixture f;
    std::map<std::string, ino_t> inodes;
    for (const char* name : {KEPT_GAME_FILE, "velmo.dat"}) {
        TouchFile(f.folder / name);
        ASSERT_EQ(::truncate((f.folder / name).c_str(), off_t(1) << 30), 0);
        inodes[name] = StatOf(f.folder / name).st_ino;
    }
    CGameDialog& g = f.Start();
    EXPECT_TRUE(RecordsOf(g).state.gameIdle);
    EXPECT_TRUE(f.window.messages.empty());
    for (const auto& [name, inode] : inodes) {
        SCOPED_TRACE(name);
        const struct stat backup = StatOf(f.folder / (name + ".bak"));
        EXPECT_EQ(backup.st_ino, inode);
        EXPECT_EQ(backup.st_size, off_t(1) << 30);
        EXPECT_EQ(backup.st_blocks, 0) << "bytes were written";
    }
    EXPECT_FALSE(f.folder.Exists(KEPT_GAME_FILE));
    EXPECT_EQ(f.folder.Read("velmo.dat"), EncodeOptions(GameOptions{})) << "written anew";
}

// Whatever else holds the name is renamed itself, never opened or followed, the player is
// told once, and the game is kept again from the next turn; a link's target, in a folder the
// player may not write, stays as it was.
TEST(KeptGame, WhatIsNoFileUnderItsNameIsRenamedSaidOnceAndTheGameKeptAgain) {
    TempFolder outside;
    outside.Write("victim.txt", "the player's letter");
    ::chmod((outside / "victim.txt").c_str(), 0444);
    ::chmod(outside.Path().c_str(), 0555);
    const struct stat victimBefore = StatOf(outside / "victim.txt");
    int socketFd = -1;
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        mode_t kind;
    } cases[] = {
        {"a pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, S_IFIFO},
        {"a socket",
         [&](const std::string& p) {
             socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             p.copy(address.sun_path, sizeof address.sun_path - 1);
             ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         },
         S_IFSOCK},
        {"a folder",
         [](const std::string& p) {
             std::filesystem::create_directory(p);
             TouchFile(p + "/inside");
         },
         S_IFDIR},
        {"a link to nothing", [](const std::string& p) { ::symlink("gone.vsv", p.c_str()); },
         S_IFLNK},
        {"a looping link", [](const std::string& p) { ::symlink(KEPT_GAME_FILE, p.c_str()); },
         S_IFLNK},
        {"a link to a device", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); },
         S_IFLNK},
        {"a link out of the folder",
         [&](const std::string& p) { ::symlink((outside / "victim.txt").c_str(), p.c_str()); },
         S_IFLNK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        c.make(f.folder / KEPT_GAME_FILE);
        ASSERT_EQ(StatOf(f.folder / KEPT_GAME_FILE).st_mode & S_IFMT, c.kind);
        CGameDialog& g = f.Start();
        EXPECT_TRUE(RecordsOf(g).state.gameIdle);
        EXPECT_EQ(f.window.MessageTexts(), std::vector<std::string>{SetAsideText(f)});
        EXPECT_EQ(f.window.messages.at(0).caption, "Warning");
        EXPECT_EQ(StatOf(f.folder / (std::string(KEPT_GAME_FILE) + ".bak")).st_mode & S_IFMT,
                  c.kind);
        Handlers(g).OnCommand(ID_NEW_GAME);
        Press(g, 4, 4);
        Handlers(g).OnKeyDown(VK_ESCAPE);
        EndProgram(f);
        EXPECT_EQ(f.window.messages.size(), 1u);
        EXPECT_EQ(f.folder.Read(KEPT_GAME_FILE).size(), SAVED_GAME_RECORD_BYTES);
        if (socketFd >= 0) ::close(std::exchange(socketFd, -1));
    }
    const struct stat victimAfter = StatOf(outside / "victim.txt");
    EXPECT_EQ(outside.Read("victim.txt"), Text("the player's letter"));
    EXPECT_EQ(victimAfter.st_ino, victimBefore.st_ino);
    EXPECT_EQ(victimAfter.st_ctim.tv_nsec, victimBefore.st_ctim.tv_nsec);
    EXPECT_EQ(NamesIn(outside.Path()), std::set<std::string>{"victim.txt"});
    ::chmod(outside.Path().c_str(), 0755);
}

// A link put in the kept file's place during play is renamed before the next keep, and what it
// leads to is never opened.
TEST(KeptGame, ALinkThatTakesTheNameDuringPlayIsRenamedNotFollowed) {
    TempFolder outside;
    outside.Write("victim.txt", "the player's letter");
    ::chmod(outside.Path().c_str(), 0555);
    GameFixture f;
    CGameDialog& g = f.Start();
    SetGameInProgress(g);
    std::filesystem::remove(f.folder / KEPT_GAME_FILE);
    ASSERT_EQ(::symlink((outside / "victim.txt").c_str(), (f.folder / KEPT_GAME_FILE).c_str()), 0);
    const struct stat before = StatOf(outside / "victim.txt");
    Press(g, 1, 1);  // a turn: the selected ball steps
    EXPECT_EQ(f.window.MessageTexts(), std::vector<std::string>{SetAsideText(f)});
    Handlers(g).OnKeyDown(VK_ESCAPE);
    EndProgram(f);
    EXPECT_TRUE(std::filesystem::is_symlink(f.folder / (std::string(KEPT_GAME_FILE) + ".bak")));
    EXPECT_EQ(f.folder.Read(KEPT_GAME_FILE).size(), SAVED_GAME_RECORD_BYTES);
    EXPECT_EQ(StatOf(outside / "victim.txt").st_atim.tv_nsec, before.st_atim.tv_nsec)
        << "it was opened";
    EXPECT_EQ(outside.Read("victim.txt"), Text("the player's letter"));
    EXPECT_EQ(NamesIn(outside.Path()), std::set<std::string>{"victim.txt"});
    ::chmod(outside.Path().c_str(), 0755);
}

// A kept file that cannot be written (read-only, on a full disk, another user's) is said once,
// at the first keep that fails, and stays as it was: the player knows the game is not kept.
TEST(KeptGame, AKeptFileThatCannotBeWrittenIsSaidOnceAndLeftAsItWas) {
    for (Fault fault : {Fault::FilesReadOnly, Fault::DiskFull}) {
        SCOPED_TRACE(FaultName(fault));
        GameFixture f;
        CGameDialog& g = f.Start();
        SetGameInProgress(g);
        const Bytes kept = f.folder.Read(KEPT_GAME_FILE);
        ChildReport r = RunWithFault(fault, f, [&] {
            Press(g, 1, 1);
            f.window.answers = {IDYES, IDYES};
            Handlers(g).OnCommand(ID_NEW_GAME);
            Handlers(g).OnCommand(ID_NEW_GAME);
        });
        if (!r.notMade.empty()) {
            std::cout << "  " << FaultName(fault) << " cannot be made here: " << r.notMade << "\n";
            continue;
        }
        std::vector<MessageBoxRequest> warnings;
        for (const MessageBoxRequest& m : r.messages)
            if (m.caption == "Warning") warnings.push_back(m);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].text, "Your game cannot be kept in " + f.folder.Path() + ": " +
                                        (fault == Fault::DiskFull ? "the disk is full"
                                                                  : std::string(KEPT_GAME_FILE) +
                                                                        " may not be written") +
                                        ". It will be lost when the program ends.");
        EXPECT_EQ(r.files.at(KEPT_GAME_FILE), kept);
    }

    TempFolder dir;  // another user's kept file, in the player's folder
    {
        GameFixture f;
        f.Start();
        SetGameInProgress(*f.game);
        f.game.reset();
        std::filesystem::copy(f.folder.Path(), dir.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        GiveToPlayer(entry.path());
    GiveToPlayer(dir.Path());
    const std::string keptPath = dir / KEPT_GAME_FILE;
    if (::geteuid() == 0) ::lchown(keptPath.c_str(), 0, 0);
    ::chmod(keptPath.c_str(), ::geteuid() == 0 ? 0644 : 0444);
    const Bytes kept = dir.Read(KEPT_GAME_FILE);
    const int shown = AsPlayer([&] {
        if (::chdir(dir.Path().c_str()) != 0) return false;
        NextStart next;
        if (next.State().gameIdle) return false;
        Press(next.game, 1, 1);
        next.window.answers = {IDYES};
        Handlers(next.game).OnCommand(ID_NEW_GAME);
        std::vector<std::string> texts;
        for (const MessageBoxRequest& m : next.window.messages)
            if (m.caption == "Warning") texts.push_back(m.text);
        return texts == std::vector<std::string>{"Your game cannot be kept in " + dir.Path() +
                                                 ": velmo-kept.vsv may not be written. It "
                                                 "will be lost when the program ends."};
    });
    EXPECT_EQ(shown, 1) << "-1: could not become a player; 0: not said once";
    EXPECT_EQ(dir.Read(KEPT_GAME_FILE), kept);
}

TEST(KeptGame, ASecondCopyOfTheGameStartsIdleAndKeepsNothing) {
    GameFixture f;
    CGameDialog& first = f.Start();
    SetGameInProgress(first);
    Handlers(first).OnKeyDown(VK_ESCAPE);
    EndProgram(f);
    const Bytes kept = f.folder.Read(KEPT_GAME_FILE);
    {
        FakeWindow window;
        FakeMedia media;
        CGameDialog holder(window, media);  // the copy that runs on
        Handlers(holder).OnInitDialog();
        ASSERT_FALSE(RecordsOf(holder).state.gameIdle);

        NextStart second;
        EXPECT_TRUE(second.State().gameIdle);
        EXPECT_EQ(second.window.MessageTexts(),
                  std::vector<std::string>{
                      "Another copy of the game is running: this game will not be kept."});
        Handlers(second.game).OnCommand(ID_NEW_GAME);
        Press(second.game, 4, 4);
        Handlers(second.game).OnKeyDown(VK_ESCAPE);
        Handlers(second.game).OnDestroy();
        EXPECT_EQ(second.window.messages.size(), 1u);
        EXPECT_TRUE(window.messages.empty());
        EXPECT_EQ(f.folder.Read(KEPT_GAME_FILE), kept);
    }
    NextStart afterBoth;  // the holder ended without a destroy, as a killed copy does
    EXPECT_FALSE(afterBoth.State().gameIdle);
}

TEST(KeptGame, LoadsAreKeptAndTheHintMarkGoesWithTheGame) {
    GameFixture f;
    CGameDialog& g = f.Start();
    SetGameInProgress(g);
    RecordsOf(g).hintShown = true;
    Handlers(g).OnCommand(ID_QUICK_SAVE);
    const Bytes quick = f.folder.Read("velmo.vsv");
    ASSERT_EQ(quick.size(), SAVED_GAME_RECORD_BYTES + 8);
    EXPECT_EQ(Bytes(quick.end() - 8, quick.end()), Hex("68696e74 01000000"));

    f.window.answers = {IDYES};
    Handlers(g).OnCommand(ID_NEW_GAME);
    ASSERT_FALSE(RecordsOf(g).hintShown) << "a new game has shown no hint";
    EXPECT_EQ(f.folder.Read(KEPT_GAME_FILE).size(), SAVED_GAME_RECORD_BYTES);

    RecordsOf(g).state.gameIdle = true;  // between games: loads ask nothing
    Handlers(g).OnCommand(ID_QUICK_LOAD);
    EXPECT_TRUE(RecordsOf(g).hintShown);
    EXPECT_EQ(f.folder.Read(KEPT_GAME_FILE), quick);

    f.folder.Write("other.vsv", Bytes(quick.begin(), quick.end() - 8));
    f.window.fileResults.push_back({true, f.folder / "other.vsv", "other.vsv"});
    f.window.answers = {IDYES};
    f.window.messages.clear();
    Handlers(g).OnCommand(ID_LOAD);
    EXPECT_FALSE(RecordsOf(g).hintShown);
    EXPECT_EQ(f.folder.Read(KEPT_GAME_FILE), f.folder.Read("other.vsv"));
    EXPECT_EQ(f.window.MessageTexts().size(), 1u) << "only the question";
}

// A child keeps two games by turns until it is killed at a random moment: the kept file is
// always one of the two records, whole.
TEST(KeptGame, AKillDuringTheWriteLeavesTheOldOrTheNewRecord) {
    TempFolder folder;
    GameState a, b;
    a.gameIdle = b.gameIdle = false;
    b.score = 4321;
    const Bytes records[2] = {EncodeSavedGame(a, {}, 2), EncodeSavedGame(b, {}, 2, true)};
    folder.Write(KEPT_GAME_FILE, records[0]);

    constexpr int KILLS = 100;
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayUs(0, 5000);
    int second = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CKeptGame kept;
            kept.TakeUp(folder.Path());
            for (int i = 1;; ++i) kept.Keep(records[i % 2]);
        }
        ::usleep(useconds_t(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Bytes now = folder.Read(KEPT_GAME_FILE);
        ASSERT_TRUE(now == records[0] || now == records[1])
            << "kill " << kill << " left " << now.size() << " bytes";
        second += now == records[1];
    }
    EXPECT_GT(second, 0) << "no write got through before a kill";
}
