// Saves that fail or are cut short on the real file code: a folder the game may not write,
// read-only files, a read-only file system, a full disk, a file-size limit, and the program
// killed while it saves. Whatever happens, the player is told and every file already saved
// stays whole; a locked folder's files are written in place, and the next start removes what
// killed saves left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/AnimationInFile.h"
#include "app/GameCommands.h"
#include "app/KeptGame.h"
#include "fakes/FaultyChild.h"
#include "platform/FileIo.h"
#include "scores/BestPlayersFile.h"
#include "scores/BestPlayersTemplate.h"
#include "scores/PlayerNameTemplate.h"
#include "settings/OptionsFile.h"
#include "settings/OptionsTemplate.h"
#include "settings/SavedGame.h"
#include "skins/SkinWizardDialog.h"
#include "skins/SkinWizardTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// The last message shown, after `before` others (a question, say).
struct Expected {
    std::string text;
    std::string caption;
    bool quits = false;
    size_t before = 0;
};

// One save the player can make: what the folder holds before, the save, and its message.
struct SaveCase {
    const char* name;
    std::function<void(GameFixture&)> prepare;  // runs in the test, with the fault not yet made
    std::function<void(GameFixture&)> save;     // runs in the child, under the fault
    std::function<Expected(const GameFixture&)> expected;
    const char* rewrites = nullptr;  // the file it writes over; none when it creates a new one
    bool keepsBackup = false;        // the file written over is kept as "<name>.bak" first
};

// A game folder with settings, best players, a quick save and a skin source folder of the
// player's own, and a game running.
void PlayerFolder(GameFixture& f) {
    GameOptions mine;
    mine.ballsAnimationDelay = 250;
    mine.gameMusic = 0;
    ASSERT_EQ(SaveOptions(f.folder.Path(), mine), 1);
    BestPlayersTables best;
    best.Of(DIFFICULTY_NORMAL)[0] = {"Kept", 50, 5};
    best.Of(DIFFICULTY_EASY)[0] = {"Shown", 40, 4};  // the table the dialog opens on
    ASSERT_EQ(SaveTables(f.folder.Path(), best), 1);
    WriteTestSkin(f.folder, "autumn.vsn", "autumn");
    std::filesystem::remove(f.folder / "autumn.vsn");
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    Handlers(g).OnCommand(ID_QUICK_SAVE);
    RecordsOf(g).state.score = 99;  // played on since: a save that got through would differ
    ASSERT_TRUE(f.window.messages.empty());
}

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

const SaveCase SAVE_CASES[] = {
    {"OptionsConfirmed", PlayerFolder,
     [](GameFixture& f) {
         f.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& h) {
             h.Type(IDC_BALLS_DELAY, "300");
             h.PressEnter();
         });
         Handlers(f.game).OnCommand(ID_OPTIONS);
     },
     [](const GameFixture&) {
         return Expected{"I/O Error accessing velmo.dat", "Error", true};
     },
     "velmo.dat"},
    {"QuickSave", PlayerFolder, [](GameFixture& f) { Handlers(f.game).OnCommand(ID_QUICK_SAVE); },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing file " + f.folder.Path() + "velmo.vsv", "Warning"};
     },
     "velmo.vsv"},
    {"SaveAsNewFile", PlayerFolder,
     [](GameFixture& f) {
         f.window.fileResults.push_back({true, f.folder / "mine.vsv", "mine.vsv"});
         Handlers(f.game).OnCommand(ID_SAVE_AS);
     },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing file " + f.folder.Path() + "mine.vsv", "Warning"};
     }},
    // Without a kept game, whose removal at game over would give a full disk room again.
    {"GameOverResult",
     [](GameFixture& f) {
         PlayerFolder(f);
         std::filesystem::remove(f.folder / KEPT_GAME_FILE);
     },
     [](GameFixture& f) {
         GameState& s = RecordsOf(*f.game).state;
         s.curColorCount = 6, s.curBallsPerTurn = 3, s.curMinJumpBalls = 2;  // Normal
         s.score = 70;
         f.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& h) {
             h.Type(IDC_PLAYER_NAME, "Ann");
             h.Click(IDOK);
         });
         EndTheGame(*f.game);
     },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing file " + f.folder.Path() + "velmot.dat", "Warning"};
     },
     "velmot.dat"},
    {"ClearTable", PlayerFolder,
     [](GameFixture& f) {
         f.window.answers.push_back(IDYES);
         f.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& h) { h.Click(IDC_CLEAR); });
         Handlers(f.game).OnCommand(ID_BEST_SCORES);
     },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing file " + f.folder.Path() + "velmot.dat", "Warning",
                         false, 1};
     },
     "velmot.dat"},
    {"SkinWizard", PlayerFolder,
     [](GameFixture& f) {
         f.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& h) {
             h.Type(IDC_WIZARD_SOURCE, "autumn");
             h.Type(IDC_WIZARD_NAME, "Autumn");
             h.Type(IDC_WIZARD_AUTHOR, "Leaf");
             h.Type(IDC_WIZARD_OUTPUT, "autumn");
             h.Click(IDC_WIZARD_CREATE);
         });
         Handlers(f.game).OnCommand(ID_SKIN_WIZARD);
     },
     [](const GameFixture&) {
         return Expected{"I/O Error accessing fileautumn.vsn", "Warning"};
     }},
    {"StartOverForeignOptions",
     [](GameFixture& f) {
         WriteTestSkin(f.folder);
         f.folder.Write("velmo.dat", "notes of the player, not settings");
         f.folder.Write("velmo.vsv", EncodeSavedGame(GameState{}, {}, 2));
     },
     [](GameFixture& f) { f.Start(); },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing " + f.folder.Path() + "velmo.dat", "Error", true};
     },
     "velmo.dat", true},
};

const Fault FAULTS[] = {Fault::FolderNotWritable, Fault::FilesReadOnly, Fault::ReadOnlyFileSystem,
                        Fault::DiskFull, Fault::FileSizeLimit};

}  // namespace

namespace velmo::test {
void PrintTo(Fault fault, std::ostream* os) {
    *os << FaultName(fault);
}
}  // namespace velmo::test

namespace {

class FailedSave : public ::testing::TestWithParam<std::tuple<SaveCase, Fault>> {};

// A folder that takes no new file still lets the player write the files in it: only the saves
// that create a file fail there. Read-only files in a writable folder fail only the saves that
// write over them.
bool Fails(const SaveCase& c, Fault fault) {
    if (fault == Fault::FolderNotWritable) return !c.rewrites;
    if (fault == Fault::FilesReadOnly) return c.rewrites;
    return true;
}

std::vector<std::tuple<SaveCase, Fault>> FailingSaves() {
    std::vector<std::tuple<SaveCase, Fault>> saves;
    for (const SaveCase& c : SAVE_CASES)
        for (Fault fault : FAULTS)
            if (Fails(c, fault)) saves.emplace_back(c, fault);
    return saves;
}

std::vector<SaveCase> RewritingSaves() {
    std::vector<SaveCase> saves;
    for (const SaveCase& c : SAVE_CASES)
        if (c.rewrites) saves.push_back(c);
    return saves;
}

// Where the fault still lets a file get a second name, a file about to be written over is kept.
bool BackupPossible(Fault fault) {
    return fault != Fault::FolderNotWritable && fault != Fault::ReadOnlyFileSystem;
}

}  // namespace

TEST_P(FailedSave, IsReportedAndLosesNothing) {
    const auto& [c, fault] = GetParam();
    GameFixture f;
    c.prepare(f);
    f.window.messages.clear();
    const std::map<std::string, Bytes> before = FolderFiles(f.folder.Path());

    ChildReport r = RunWithFault(fault, f, [&] { c.save(f); });
    if (!r.notMade.empty()) GTEST_SKIP() << "cannot make the fault here: " << r.notMade;

    Expected e = c.expected(f);
    ASSERT_EQ(r.messages.size(), e.before + 1);
    EXPECT_EQ(r.messages.back().text, e.text);
    EXPECT_EQ(r.messages.back().caption, e.caption);
    EXPECT_EQ(r.messages.back().icon, MsgIcon::Warning);
    EXPECT_EQ(r.quitRequested, e.quits);
    // Byte for byte as before, and no temporary file left behind: seen from inside the fault
    // and in the folder itself (a full disk's file system ends with the child).
    std::map<std::string, Bytes> expected = before;
    if (c.keepsBackup && BackupPossible(fault)) {
        expected[std::string(c.rewrites) + ".bak"] = before.at(c.rewrites);
        if (fault != Fault::FilesReadOnly) expected.erase(c.rewrites);  // moved, not copied
    }
    EXPECT_EQ(r.files, expected);
    EXPECT_EQ(FolderFiles(f.folder.Path()), fault == Fault::DiskFull ? before : expected);
}

INSTANTIATE_TEST_SUITE_P(EveryFileAndFault, FailedSave, ::testing::ValuesIn(FailingSaves()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    FaultName(std::get<1>(info.param));
                         });

namespace {

class SaveInLockedFolder : public ::testing::TestWithParam<SaveCase> {};

}  // namespace

// A shared folder the player may not write into, holding files the player may write: the save
// goes into the file itself, nothing else changes and nothing is left beside it.
TEST_P(SaveInLockedFolder, WritesTheFileInPlace) {
    const SaveCase& c = GetParam();
    GameFixture f;
    c.prepare(f);
    f.window.messages.clear();
    const std::map<std::string, Bytes> before = FolderFiles(f.folder.Path());

    ChildReport r = RunWithFault(Fault::FolderNotWritable, f, [&] { c.save(f); });
    if (!r.notMade.empty()) GTEST_SKIP() << "cannot make the fault here: " << r.notMade;

    EXPECT_EQ(r.messages.size(), c.expected(f).before);  // only the question before the save
    EXPECT_FALSE(r.quitRequested);
    std::map<std::string, Bytes> after = r.files;
    EXPECT_NE(after[c.rewrites], before.at(c.rewrites));
    after[c.rewrites] = before.at(c.rewrites);
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(EveryRewrittenFile, SaveInLockedFolder,
                         ::testing::ValuesIn(RewritingSaves()),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A file the game writes over again: its two versions, and the save of one of them.
struct Rewritten {
    std::string name;
    Bytes versions[2];
    std::function<void(int version)> save;
};

// What the game leaves of a save cut short: a file beside the game's own and the skins.
bool IsLeftOver(const std::string& name) {
    return name != "velmo.dat" && name != "velmo.vsv" && name != "velmot.dat" &&
           name != KEPT_GAME_FILE && name != "standart.vsn" && name != "skins" && name[0] != 'k';
}

// Leftovers in the folder; with `age`, each is made that much older, as if the next start
// came later.
int CountLeftOvers(const std::string& folder, std::chrono::seconds age = {}) {
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!IsLeftOver(entry.path().filename().string())) continue;
        ++leftovers;
        if (age.count() != 0)
            std::filesystem::last_write_time(entry.path(),
                                             std::filesystem::last_write_time(entry.path()) - age);
    }
    return leftovers;
}

}  // namespace

// A child saves the settings, the quick save and the best players over and over, alternating
// two versions of each, and creates skins with the wizard, until it is killed at a random
// moment; hundreds of times. After every kill each file must be one version or the other,
// whole, every skin file whole, and the game must start and load from what is left.
TEST(KilledWhileSaving, EveryFileIsTheOldOrTheNewVersionWhole) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    WriteTestSkin(f.folder, "autumn.vsn", "autumn");
    std::filesystem::remove(f.folder / "autumn.vsn");
    const std::string folder = f.folder.Path();

    GameOptions optionsB = RecordsOf(g).options;
    optionsB.ballsAnimationDelay = 777;
    optionsB.selectBallSound = 0;
    GameState gameB = RecordsOf(g).state;
    gameB.curMinJumpBalls = 3;
    gameB.score = 4321;
    gameB.bestShot = 7;
    BestPlayersTables tablesB;
    tablesB.Of(DIFFICULTY_EASY)[0] = {"Ann", 90, 6};
    tablesB.Of(DIFFICULTY_HARD)[9] = {"Bob", 3, 3};
    const GameOptions options[2] = {RecordsOf(g).options, optionsB};
    const GameState games[2] = {RecordsOf(g).state, gameB};
    const BestPlayersTables tables[2] = {BestPlayersTables{}, tablesB};
    const int32_t difficulty = RecordsOf(g).options.difficulty;
    const SavedAnimation animation = ForFile(RecordsOf(g).animation);
    std::vector<Rewritten> files = {
        {"velmo.dat",
         {EncodeOptions(options[0]), EncodeOptions(options[1])},
         [&](int v) {
             RecordsOf(g).options = options[v];
             velmo::SaveOptions(RecordsOf(g).gameFolder, RecordsOf(g).options);
         }},
        {"velmo.vsv",
         {EncodeSavedGame(games[0], animation, difficulty),
          EncodeSavedGame(games[1], animation, difficulty)},
         [&](int v) {
             RecordsOf(g).state = games[v];
             Handlers(g).OnCommand(ID_QUICK_SAVE);
         }},
        {"velmot.dat",
         {EncodeTables(tables[0]), EncodeTables(tables[1])},
         [&](int v) { SaveTables(folder, tables[v]); }},
    };
    for (Rewritten& file : files) file.save(0);
    const Bytes skinFile = EncodeWizardSkinFile("Autumn", "Leaf", "autumn");
    auto createSkin = [&](const std::string& output) {
        f.window.dialogScripts.push_back([output](CDialog&, FakeDialogHost& h) {
            h.Type(IDC_WIZARD_SOURCE, "autumn");
            h.Type(IDC_WIZARD_NAME, "Autumn");
            h.Type(IDC_WIZARD_AUTHOR, "Leaf");
            h.Type(IDC_WIZARD_OUTPUT, output);
            h.Click(IDC_WIZARD_CREATE);
        });
        Handlers(g).OnCommand(ID_SKIN_WIZARD);
    };
    ASSERT_TRUE(f.window.messages.empty());

    constexpr int KILLS = 300;
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    std::vector<int> replaced(files.size());
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i) {
                for (Rewritten& file : files) file.save(i % 2);
                createSkin("k" + std::to_string(kill) + "-" + std::to_string(i));
            }
        }
        ::usleep(useconds_t(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
        for (size_t k = 0; k < files.size(); ++k) {
            Bytes now = f.folder.Read(files[k].name);
            int version = now == files[k].versions[0] ? 0 : now == files[k].versions[1] ? 1 : -1;
            ASSERT_NE(version, -1) << files[k].name << " is neither version after kill " << kill
                                   << " (" << now.size() << " bytes)";
            replaced[k] += version;
        }
    }

    // Each killed save can leave its temporary file: never read by the game, never listed as a
    // skin or saved game, and no more of them than kills. The next start, a few minutes later,
    // removes them all.
    const int leftovers = CountLeftOvers(folder, std::chrono::minutes(2));
    int skins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name[0] == 'k') {
            ++skins;
            EXPECT_EQ(f.folder.Read(name), skinFile) << name;
        }
    }
    for (size_t k = 0; k < files.size(); ++k)
        EXPECT_GT(replaced[k], 0) << files[k].name << ": no save got through before a kill";
    EXPECT_GT(skins, 0);
    EXPECT_LE(leftovers, KILLS);

    // The next run of the game starts and loads from what the kills left.
    FakeWindow window;
    FakeMedia media;
    media.seconds = std::time(nullptr) + 120;
    CGameDialog next(window, media);
    Handlers(next).OnInitDialog();
    const int leftAfterStart = CountLeftOvers(folder);
    EXPECT_EQ(leftAfterStart, 0);
    std::cout << KILLS << " kills; " << leftovers << " temporary files left, " << leftAfterStart
              << " after the next start; the second version found " << replaced[0] << ", "
              << replaced[1] << " and " << replaced[2]
              << " times (settings, quick save, best players); " << skins << " skins created\n";
    Handlers(next).OnCommand(ID_QUICK_LOAD);
    window.fileResults.push_back({true, folder + "k0-1.vsn", "k0-1.vsn"});
    if (std::filesystem::exists(folder + "k0-1.vsn")) Handlers(next).OnCommand(ID_SKIN);
    // Only what a second copy is told: the one that made the first versions runs on.
    EXPECT_EQ(window.MessageTexts(),
              std::vector<std::string>{
                  "Another copy of the game is running: this game will not be kept."});
    EXPECT_TRUE(RecordsOf(next).options.ballsAnimationDelay == 100 ||
                RecordsOf(next).options.ballsAnimationDelay == 777);
    EXPECT_TRUE(RecordsOf(next).state.score == games[0].score ||
                RecordsOf(next).state.score == games[1].score);
    BestPlayersTables read;
    EXPECT_EQ(LoadTables(folder, read), 1);
    EXPECT_TRUE(read == tables[0] || read == tables[1]);
}

// A child writes damaged settings and best players and sets them aside, over and over until it
// is killed at a random moment; hundreds of times. After every kill the file is whole under its
// own name, its backup's or both, and no file has two names, so that the next save replaces it
// whole.
TEST(KilledWhileKeepingABackup, TheFileNeverHasASecondName) {
    TempFolder dir;
    const std::string folder = dir.Path();
    const std::map<std::string, Bytes> damaged = {
        {"velmo.dat", Bytes(300, 0xEE)}, {"velmot.dat", Text("notes of the player, not tables")}};
    for (const auto& [name, bytes] : damaged) dir.Write(name, bytes);

    constexpr int KILLS = 300;
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int backups = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                for (const auto& [name, bytes] : damaged) SaveFile(folder + name, bytes);
                GameOptions options;
                LoadOptions(folder, options);
                KeepBackup(folder + "velmot.dat");
            }
        }
        ::usleep(useconds_t(delayUs(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (const auto& [name, bytes] : damaged) {
            int whole = 0;
            for (const std::string& under : {name, name + ".bak"}) {
                struct stat st {};
                if (::lstat((dir / under).c_str(), &st) != 0) continue;
                ASSERT_EQ(st.st_nlink, 1u) << under << " has a second name after kill " << kill;
                ASSERT_EQ(dir.Read(under), bytes) << under << " after kill " << kill;
                ++whole;
            }
            ASSERT_GE(whole, 1) << name << " is gone after kill " << kill;
            backups += dir.Exists(name + ".bak");
        }
    }
    EXPECT_GT(backups, 0);

    // The next start removes every temporary the kills left, and no backup.
    const int kept = int(dir.Exists("velmo.dat.bak")) + int(dir.Exists("velmot.dat.bak"));
    const int leftovers = CountLeftOvers(folder, std::chrono::minutes(2));
    EXPECT_EQ(RemoveStaleTemporaries(folder, std::time(nullptr) + 120), leftovers - kept);
    EXPECT_EQ(CountLeftOvers(folder), kept);
    EXPECT_TRUE(SaveOptions(folder, GameOptions{}));
    EXPECT_EQ(dir.Read("velmo.dat.bak"), damaged.at("velmo.dat"));
}
