// The choice of the game folder at start-up and the filling of the player's own folder.
#include "app/GameFolderSetup.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fakes/DeepFolder.h"
#include "fakes/TempFolder.h"

namespace fs = std::filesystem;

namespace velmo {
namespace {

using test::DeepFolder;
using test::TempFolder;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so comparing with a non-empty text also proves that the file is there.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The data home is used only when it is an absolute path; null, empty and relative values fall
// back to the home folder, and without that either the result is an empty path. The installed data
// is found from the program's path: its folder is replaced by "share/velmo", so /usr/games/velmo
// gives /usr/share/velmo.
TEST(GameFolderPlacesTest, FollowTheDesktopRulesAndTheInstallPrefix) {
    EXPECT_EQ(UserGameFolder("/data", "/home/p"), fs::path("/data/velmo"));
    EXPECT_EQ(UserGameFolder(nullptr, "/home/p"), fs::path("/home/p/.local/share/velmo"));
    EXPECT_EQ(UserGameFolder("", "/home/p"), fs::path("/home/p/.local/share/velmo"));
    EXPECT_EQ(UserGameFolder("relative", "/home/p"), fs::path("/home/p/.local/share/velmo"));
    EXPECT_EQ(UserGameFolder(nullptr, nullptr), fs::path());
    EXPECT_EQ(UserGameFolder(nullptr, ""), fs::path());
    EXPECT_EQ(InstalledDataFolder("/usr/games/velmo"), fs::path("/usr/share/velmo"));
    EXPECT_EQ(InstalledDataFolder("/opt/v/bin/velmo"), fs::path("/opt/v/share/velmo"));
}

// The steps add one page at a time, because the answer depends on which files exist at the moment
// of the call.
TEST(GameFolderPlacesTest, HelpPageBesideTheProgramComesFirst) {
    TempFolder root;
    const fs::path program = root / "bin/velmo";
    const fs::path installed = root / "share/velmo/velmo.html";
    EXPECT_EQ(HelpPagePath(program), root / "bin/velmo.html") << "neither: the path beside";
    root.Write("share/velmo/velmo.html", "installed");
    EXPECT_EQ(HelpPagePath(program), installed);
    root.Write("bin/velmo.html", "beside");
    EXPECT_EQ(HelpPagePath(program), root / "bin/velmo.html");
}

// The page in the language the game speaks, where there is one; English otherwise.
TEST(GameFolderPlacesTest, HelpPageInTheGamesLanguage) {
    TempFolder root;
    const fs::path program = root / "bin/velmo";
    for (const char* page : {"share/velmo/velmo.html", "share/velmo/velmo.de.html",
                             "share/velmo/velmo.pt_BR.html", "bin/velmo.ja.html"})
        root.Write(page, "page");
    // Writing a file below it makes velmo.fr.html a folder, so French has to fall back to the
    // English page.
    root.Write("share/velmo/velmo.fr.html/inside", "a folder, not a page");
    struct Case {
        const char* language;
        const char* page;
    } cases[] = {
        {"", "share/velmo/velmo.html"},
        {"de", "share/velmo/velmo.de.html"},
        {"pt_BR", "share/velmo/velmo.pt_BR.html"},
        {"pt", "share/velmo/velmo.html"},
        {"ja", "bin/velmo.ja.html"},
        {"fr", "share/velmo/velmo.html"},
        {"ru", "share/velmo/velmo.html"},
    };
    // The language is matched whole: "pt" does not take the pt_BR page. For "ja" the page beside
    // the program is found although an English one is installed, so the language counts before the
    // place.
    for (const Case& c : cases)
        EXPECT_EQ(HelpPagePath(program, c.language), root / c.page) << c.language;
    // With a German page in both places, the one beside the program wins.
    root.Write("bin/velmo.de.html", "beside");
    EXPECT_EQ(HelpPagePath(program, "de"), root / "bin/velmo.de.html");
}

// A root with the installed data, a start folder and the player's data home below it.
class GameFolderSetupTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [name, text] : installed) root.Write("share/velmo/" + name, text);
        fs::create_directories(start);
        // The current folder belongs to the whole process and the set-up changes it, so each test
        // has to enter the start folder anew, after it has been created.
        fs::current_path(start);
    }

    // An empty choice stands for no --game-folder. The program file need not exist: only its path
    // is used, and root/bin/velmo leads to root/share/velmo, which SetUp has filled.
    GameFolderSetup Run(const std::string& chosen = "") {
        return SetUpGameFolder({chosen, user, InstalledDataFolder(root / "bin/velmo")});
    }

    void ExpectInstalledFilesIn(const fs::path& folder) {
        for (const auto& [name, text] : installed) EXPECT_EQ(ReadText(folder / name), text) << name;
    }

    // The files lie both at the top and in nested folders, so a copy has to create folders too. In
    // these tests standart.vsn is what makes a folder count as a game folder.
    const std::vector<std::pair<std::string, std::string>> installed = {
        {"standart.vsn", "standard skin"},     {"night.vsn", "night skin"},
        {"skins/standart/balls.bmp", "balls"}, {"midi/music1.mid", "tune"},
        {"sound/click.wav", "click"},
    };
    // Must stay above start and user, which are built from it: members are initialized in the
    // order of their declaration.
    TempFolder root;
    const fs::path start = root / "home";
    const fs::path user = root / "home/.local/share/velmo";
};

TEST_F(GameFolderSetupTest, AGameFolderIsUsedAsItIs) {
    root.Write("home/standart.vsn", "own skin");
    GameFolderSetup setup = Run();
    EXPECT_EQ(setup.error, "");
    EXPECT_EQ(setup.folder, start);
    EXPECT_EQ(fs::current_path(), start);
    EXPECT_FALSE(fs::exists(user));
    EXPECT_FALSE(fs::exists(start / "night.vsn")) << "nothing is copied into it";
}

// The skin is written by a relative name into the deep folder, which is too long to be named by
// its full path. The result is Linux's link to the process's current folder, so it holds only
// while the process stays there.
TEST_F(GameFolderSetupTest, AGameFolderPastThePathLimitIsUsedThroughTheCurrentFolderLink) {
    DeepFolder deep;
    { std::ofstream("standart.vsn") << "deep skin"; }
    GameFolderSetup setup = Run();
    EXPECT_EQ(setup.error, "");
    EXPECT_EQ(setup.folder, "/proc/self/cwd");
    EXPECT_EQ(ReadText("/proc/self/cwd/standart.vsn"), "deep skin") << "still in it";
    EXPECT_FALSE(fs::exists(user)) << "no folder of the player's own";
}

TEST_F(GameFolderSetupTest, ElsewhereThePlayersFolderIsCreatedFilledAndEntered) {
    GameFolderSetup setup = Run();
    EXPECT_EQ(setup.error, "");
    EXPECT_EQ(setup.folder, user);
    EXPECT_EQ(fs::current_path(), user);
    ExpectInstalledFilesIn(user);
    // Counts the direct entries of the start folder; a copy that went there by mistake would raise
    // the number above 1.
    EXPECT_EQ(std::distance(fs::directory_iterator(start), {}), 1)
        << "only .local in the start folder";
}

TEST_F(GameFolderSetupTest, FilesInThePlayersFolderAreNeverReplacedNorRemoved) {
    root.Write("home/.local/share/velmo/velmo.dat", "settings");
    root.Write("home/.local/share/velmo/night.vsn", "my night");
    // Differs from the installed midi/music1.mid in case only. Copying that one as well would
    // leave two tunes that the game cannot tell apart.
    root.Write("home/.local/share/velmo/Midi/Music1.mid", "my tune");
    root.Write("home/.local/share/velmo/mine.vsn", "my skin");
    GameFolderSetup setup = Run();
    ASSERT_EQ(setup.error, "");
    EXPECT_EQ(ReadText(user / "velmo.dat"), "settings");
    EXPECT_EQ(ReadText(user / "night.vsn"), "my night");
    EXPECT_EQ(ReadText(user / "Midi/Music1.mid"), "my tune") << "the game finds it in any case";
    EXPECT_FALSE(fs::exists(user / "midi"));
    EXPECT_EQ(ReadText(user / "mine.vsn"), "my skin");
    EXPECT_EQ(ReadText(user / "standart.vsn"), "standard skin") << "what was missing is copied";
    EXPECT_EQ(ReadText(user / "sound/click.wav"), "click");

    fs::remove(user / "sound/click.wav");
    // The first run has entered the player's folder, which now holds standart.vsn. Started from
    // there, the second run would take it as a game folder and use it as it is, without bringing
    // the sound back.
    fs::current_path(start);
    ASSERT_EQ(Run().error, "");
    EXPECT_EQ(ReadText(user / "sound/click.wav"), "click") << "a later start brings it back";
    EXPECT_EQ(ReadText(user / "night.vsn"), "my night");
}

// Both candidates exist here: the start folder holds a skin of its own, and the chosen folder does
// not exist yet. The choice is created and filled like the player's folder, and its trailing slash
// is gone from the result.
TEST_F(GameFolderSetupTest, AChosenFolderWinsOverTheCurrentGameFolder) {
    root.Write("home/standart.vsn", "own skin");
    GameFolderSetup setup = Run("games/velmo/");
    EXPECT_EQ(setup.error, "");
    EXPECT_EQ(setup.folder, start / "games/velmo") << "relative to the start folder";
    EXPECT_EQ(fs::current_path(), start / "games/velmo");
    ExpectInstalledFilesIn(start / "games/velmo");
    EXPECT_FALSE(fs::exists(user));
}

TEST_F(GameFolderSetupTest, AChosenGameFolderNeedsNoInstalledData) {
    fs::remove_all(root / "share");
    root.Write("games/standart.vsn", "own skin");
    GameFolderSetup setup = Run(root / "games");
    EXPECT_EQ(setup.error, "");
    EXPECT_EQ(fs::current_path(), root / "games");
}

// Having nothing to copy is not an error: the folder is still created and entered, and stays
// empty.
TEST_F(GameFolderSetupTest, WithoutInstalledDataTheFolderIsReadyForTheGameToSayWhatIsMissing) {
    fs::remove_all(root / "share");
    GameFolderSetup setup = Run();
    EXPECT_EQ(setup.error, "");
    EXPECT_EQ(setup.folder, user);
    EXPECT_EQ(fs::current_path(), user);
    EXPECT_TRUE(fs::is_empty(user));
}

TEST_F(GameFolderSetupTest, FailuresLeaveTheCurrentFolderAndSayWhy) {
    {
        // A plain file named .local makes it impossible to create the folders below it.
        root.Write("home/.local", "a file where the folder belongs");
        GameFolderSetup setup = Run();
        EXPECT_EQ(setup.folder, fs::path());
        EXPECT_NE(setup.error.find("cannot create the folder " + user.string()), std::string::npos)
            << setup.error;
        fs::remove(start / ".local");
    }
    {
        // With no choice, no player's folder and no game folder to start in, there is nowhere left
        // to go.
        GameFolderSetup setup = SetUpGameFolder({"", "", ""});
        EXPECT_NE(setup.error.find("neither XDG_DATA_HOME nor HOME is set"), std::string::npos)
            << setup.error;
    }
    EXPECT_EQ(fs::current_path(), start);
}

// The set-up's error in a child whose files may grow to 50 bytes only, as on a full disk.
std::string ErrorWithSmallFiles(const std::function<GameFolderSetup()>& setUp) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        // The child only writes. Its error text is the one thing that comes back, since changes to
        // its memory do not reach the parent.
        close(pipeEnds[0]);
        // By default this signal would kill the child at the first write past the limit. Ignored,
        // it lets the write fail with an error that the set-up can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{50, 50};
        // Set after the fork, so the limit holds for the child alone. It applies to regular files
        // and not to the pipe, so a message longer than 50 bytes still gets through.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error = setUp().error;
        ssize_t written = write(pipeEnds[1], error.data(), error.size());
        // Leaves at once, without exit handlers or a flush of the output buffers copied from the
        // parent, which would print the test's output twice.
        _exit(written == ssize_t(error.size()) ? 0 : 1);
    }
    // While the parent holds its own copy of the write end, the pipe never reports its end and the
    // loop below would not stop.
    close(pipeEnds[1]);
    std::string error;
    char chunk[256];
    // Read to the end before waiting: a child blocked on a full pipe could not exit.
    for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) error.append(chunk, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // An empty result means that the set-up reported no error; a crash or a short write gives a
    // text of its own instead.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? error : "the child failed";
}

TEST_F(GameFolderSetupTest, AFailedStartRemovesWhatItMadeAndNothingElse) {
    // At 100 bytes this is the one installed file over the limit of 50, so files copied before it
    // succeed and have to be removed again.
    root.Write("share/velmo/midi/long.mid", std::string(100, 'x'));
    std::string error = ErrorWithSmallFiles([this] { return Run(); });
    EXPECT_NE(error.find("cannot write " + (user / "midi/long.mid").string()), std::string::npos)
        << error;
    EXPECT_FALSE(fs::exists(start / ".local")) << "not even the folders above the player's";

    // A folder that was there, with what the player or another start put into it, stays.
    root.Write("home/.local/share/velmo/velmo.dat", "settings");
    root.Write("home/.local/share/velmo/midi/music1.mid", "another start's tune");
    // The first child changed only its own current folder, so this run starts from the start
    // folder again.
    error = ErrorWithSmallFiles([this] { return Run(); });
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(user)) left.push_back(entry.path());
    // A directory iterator gives the entries in no particular order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<fs::path>{user / "midi", user / "midi/music1.mid", user / "velmo.dat"}));
    EXPECT_EQ(ReadText(user / "midi/music1.mid"), "another start's tune");
}

}  // namespace
}  // namespace velmo
