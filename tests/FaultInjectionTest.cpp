// Saves that fail or are cut short on the real file code: a folder the game may not write, a
// read-only file system, a full disk, a file-size limit, and the program killed while it saves.
// Whatever happens, the player is told and every file already saved stays whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "fakes/FaultyChild.h"
#include "resources/OptionsTemplate.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"

using namespace velmo;
using namespace velmo::test;

namespace {

struct Expected {
    std::string text;
    std::string caption;
    bool quits = false;
};

// One save the player can make: what the folder holds before, the save, and its message.
struct SaveCase {
    const char* name;
    std::function<void(GameFixture&)> prepare;  // runs in the test, with the fault not yet made
    std::function<void(GameFixture&)> save;     // runs in the child, under the fault
    std::function<Expected(const GameFixture&)> expected;
};

// A game folder with settings and a quick save of the player's own, and a game running.
void PlayerFolder(GameFixture& f) {
    GameOptions mine;
    mine.ballsAnimationDelay = 250;
    mine.gameMusic = 0;
    ASSERT_EQ(SaveOptions(f.folder.Path(), mine), 1);
    CGameDialog& g = f.Start();
    g.OnNewGame();
    g.OnQuickSave();
    g.state.score = 99;  // played on since: a save that got through would differ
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
         f.game->OnOptions();
     },
     [](const GameFixture&) {
         return Expected{"I/O Error accessing velmo.dat", "Error", true};
     }},
    {"QuickSave", PlayerFolder, [](GameFixture& f) { f.game->OnQuickSave(); },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing file " + f.folder.Path() + "velmo.vsv", "Warning"};
     }},
    {"SaveAsNewFile", PlayerFolder,
     [](GameFixture& f) {
         f.window.fileResults.push_back({true, f.folder / "mine.vsv", "mine.vsv"});
         f.game->OnSaveAs();
     },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing file " + f.folder.Path() + "mine.vsv", "Warning"};
     }},
    {"StartOverForeignOptions",
     [](GameFixture& f) {
         WriteTestSkin(f.folder);
         f.folder.Write("velmo.dat", "notes of the player, not settings");
         f.folder.Write("velmo.vsv", EncodeSavedGame(GameState{}, 2));
     },
     [](GameFixture& f) { f.Start(); },
     [](const GameFixture& f) {
         return Expected{"I/O Error accessing " + f.folder.Path() + "velmo.dat", "Error", true};
     }},
};

const Fault FAULTS[] = {Fault::FolderNotWritable, Fault::ReadOnlyFileSystem, Fault::DiskFull,
                        Fault::FileSizeLimit};

}  // namespace

namespace velmo::test {
void PrintTo(Fault fault, std::ostream* os) {
    *os << FaultName(fault);
}
}  // namespace velmo::test

namespace {

class FailedSave : public ::testing::TestWithParam<std::tuple<SaveCase, Fault>> {};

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
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, e.text);
    EXPECT_EQ(r.messages[0].caption, e.caption);
    EXPECT_EQ(r.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(r.quitRequested, e.quits);
    // Byte for byte as before, and no temporary file left behind: seen from inside the fault
    // and, where the fault outlives nothing, in the folder itself.
    EXPECT_EQ(r.files, before);
    EXPECT_EQ(FolderFiles(f.folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(EveryFileAndFault, FailedSave,
                         ::testing::Combine(::testing::ValuesIn(SAVE_CASES),
                                            ::testing::ValuesIn(FAULTS)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    FaultName(std::get<1>(info.param));
                         });

// A child saves the settings and the quick save over and over, alternating two versions of
// each, and is killed at a random moment; hundreds of times. After every kill each file must be
// one version or the other, whole, and the game must start and load from what is left.
TEST(KilledWhileSaving, EveryFileIsTheOldOrTheNewVersionWhole) {
    GameFixture f;
    CGameDialog& g = f.Start();
    g.OnNewGame();
    GameOptions optionsA = g.options, optionsB = g.options;
    optionsB.ballsAnimationDelay = 777;
    optionsB.selectBallSound = 0;
    GameState gameA = g.state, gameB = g.state;
    gameB.curMinJumpBalls = 3;
    gameB.score = 4321;
    gameB.bestShot = 7;
    const std::string folder = f.folder.Path();
    const Bytes files[2][2] = {{EncodeOptions(optionsA), EncodeOptions(optionsB)},
                               {EncodeSavedGame(gameA, g.options.difficulty),
                                EncodeSavedGame(gameB, g.options.difficulty)}};
    const char* names[2] = {"velmo.dat", "velmo.vsv"};
    g.options = optionsA;
    g.state = gameA;
    ASSERT_EQ(g.SaveOptions(), 1);
    g.OnQuickSave();
    ASSERT_TRUE(f.window.messages.empty());

    constexpr int KILLS = 300;
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int seen[2][2] = {};
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i) {
                g.options = i % 2 ? optionsB : optionsA;
                g.SaveOptions();
                g.state = i % 2 ? gameB : gameA;
                g.OnQuickSave();
            }
        }
        ::usleep(useconds_t(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
        for (int file = 0; file < 2; ++file) {
            Bytes now = f.folder.Read(names[file]);
            int version = now == files[file][0] ? 0 : now == files[file][1] ? 1 : -1;
            ASSERT_NE(version, -1) << names[file] << " is neither version after kill " << kill
                                   << " (" << now.size() << " bytes)";
            ++seen[file][version];
        }
    }
    for (int file = 0; file < 2; ++file)
        EXPECT_GT(seen[file][1], 0) << names[file] << ": no save got through before a kill";

    // Each killed save can leave its temporary file: never read by the game, never listed as a
    // skin or saved game, and no more of them than kills.
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name == names[0] || name == names[1] || name == "standart.vsn" || name == "skins")
            continue;
        bool temporary =
            (name.rfind("velmo.dat.tmp", 0) == 0 || name.rfind("velmo.vsv.tmp", 0) == 0) &&
            name.size() == std::string("velmo.dat.tmp").size() + 6;
        EXPECT_TRUE(temporary) << name;
        ++leftovers;
    }
    EXPECT_LE(leftovers, KILLS);
    RecordProperty("kills", KILLS);
    RecordProperty("leftoverTemporaryFiles", leftovers);
    std::cout << KILLS << " kills, " << leftovers << " temporary files left, settings saved "
              << seen[0][1] << " times and game " << seen[1][1] << " times before a kill\n";

    // The next run of the game starts and loads from what the kills left, without a word.
    FakeWindow window;
    FakeMedia media;
    CGameDialog next(window, media);
    next.OnInitDialog();
    next.OnQuickLoad();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(next.options.ballsAnimationDelay == 100 || next.options.ballsAnimationDelay == 777);
    EXPECT_TRUE(next.state.score == gameA.score || next.state.score == gameB.score);
}
