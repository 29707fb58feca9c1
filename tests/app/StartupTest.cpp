// Start-up of the game window: the game folder, the options file, every failure message and
// whether the end of the program is asked for; New game, Exit and the panel buttons.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameCommands.h"
#include "fakes/DeepFolder.h"
#include "fakes/GameFixture.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {
// The same wording is expected from the New game key and from the Start button.
constexpr const char* CANCEL_QUESTION = "Do you want to cancel current game ?";

// Each cell other than EMPTY_CELL adds one. The comparison must not become a test for zero,
// because 0 is a ball's colour.
int BallCount(const GameState& s) {
    int n = 0;
    for (int32_t v : s.board) n += v != EMPTY_CELL;
    return n;
}
}  // namespace

TEST(Startup, FirstStartWritesDefaultOptionsAndShowsTheIdlePicture) {
    GameFixture f;
    CGameDialog& g = f.Start();
    EXPECT_EQ(g.Records().gameFolder, f.folder.Path());
    EXPECT_EQ(f.folder.Read("velmo.dat").size(), 108u);
    EXPECT_FALSE(f.window.quitRequested);
    EXPECT_EQ(f.window.timerPeriod, 50u);
    EXPECT_EQ(g.Records().state.gameIdle, 1);
    // The picture shown while no game runs is a fixed board of 27 balls, of which three cells are
    // sampled. Colour 6 appears in it, although a new game with the default options draws only
    // from 0 to 5.
    EXPECT_EQ(BallCount(g.Records().state), 27);
    EXPECT_EQ(g.Records().state.Cell(2, 3), 6);
    EXPECT_EQ(g.Records().state.Cell(4, 6), 3);
    EXPECT_EQ(g.Records().state.Cell(4, 0), 0);
    EXPECT_EQ(g.Records().state.score, 0);
    EXPECT_EQ(g.Records().state.bestShot, 0);
    EXPECT_EQ(g.Records().animation.appActive, 1);
    // Asserted and not just expected, because the lines below go through the pointer.
    ASSERT_TRUE(Handlers(g).BackBuffer());
    EXPECT_EQ(Handlers(g).BackBuffer()->Width(), 402);
    EXPECT_EQ(Handlers(g).BackBuffer()->Height(), 450);
    // Starting up makes no sound and sends nothing to the music device.
    EXPECT_TRUE(f.media.sounds.empty());
    EXPECT_TRUE(f.media.commands.empty());
}

TEST(Startup, ExistingOptionsAreReadAndTakenIntoForce) {
    GameFixture f;
    GameOptions o;
    o.ballsAnimationDelay = 30;
    o.newBallsAnimationDelay = 40;
    // Nine colours are too many and no balls per turn too few, while 12 balls at the start are
    // allowed. In force they become 7, 1 and 12. The file must be saved before Start, which reads
    // it.
    o.colorCount = 9;
    o.ballsPerTurn = 0;
    o.initialBallCount = 12;
    ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1);
    CGameDialog& g = f.Start();
    EXPECT_EQ(g.Records().options.colorCount, 9);   // the record keeps the value read
    EXPECT_EQ(g.Records().state.curColorCount, 7);  // the board is held to what it can draw
    EXPECT_EQ(g.Records().state.curBallsPerTurn, 1);
    EXPECT_EQ(g.Records().state.curInitialBallCount, 12);
    EXPECT_EQ(g.Records().delays.bounceDelay, 30);
    EXPECT_EQ(g.Records().delays.newBallsDelay, 40);
}

// A file's delays beyond what the dialog accepts wait no longer than that; 0 and below keep
// their meaning, and the record and the file keep what they hold.
TEST(Startup, DelaysInForceWaitAtMostTenSeconds) {
    GameFixture f;
    GameOptions o;
    // The values lie around the limits: 0 and -7 must pass as they are, 10001 is just one above
    // the longest wait, and the last is the largest 32-bit number.
    o.ballsAnimationDelay = 0;
    o.crossAnimationDelay = -7;
    o.moveAnimationDelay = 10001;
    o.newBallsAnimationDelay = 2147483647;
    ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1);
    // Read before the start and compared at the end, so that a shortened delay written back into
    // the file would be noticed.
    Bytes file = f.folder.Read(OPTIONS_FILE_NAME);
    CGameDialog& g = f.Start();
    EXPECT_EQ(g.Records().delays, (AnimationDelays{0, -7, 10000, 10000}));
    EXPECT_EQ(g.Records().options, o);
    // A new game reads the options file again, so the limit has to hold on this path too and not
    // only at start-up. That is why the delays are compared a second time below.
    Handlers(g).OnCommand(ID_NEW_GAME);
    ASSERT_FALSE(f.media.sleeps.empty()) << "the first balls appear frame by frame";
    for (int ms : f.media.sleeps) EXPECT_LE(ms, 10000);
    EXPECT_EQ(g.Records().delays, (AnimationDelays{0, -7, 10000, 10000}));
    EXPECT_EQ(f.folder.Read(OPTIONS_FILE_NAME), file);
}

TEST(Startup, UnwritableOptionsFileAsksToEndButStartUpGoesOn) {
    GameFixture f;
    std::filesystem::create_directory(f.folder / "velmo.dat");  // neither readable nor replaceable
    // The file inside keeps the folder from being empty, so it can be neither removed as an empty
    // folder nor replaced by renaming a file over it.
    std::filesystem::create_directory(f.folder / "velmo.dat/keep");
    CGameDialog& g = f.Start();
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, "I/O Error accessing " + f.folder.Path() + "velmo.dat");
    EXPECT_EQ(f.window.messages[0].caption, "Error");
    EXPECT_EQ(f.window.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(f.window.quitRequested);
    EXPECT_EQ(f.window.quitCode, 0);
    // The end of the program is only asked for. Start still returns with the default options and
    // the idle board in place.
    EXPECT_EQ(g.Records().options, GameOptions{});
    EXPECT_EQ(BallCount(g.Records().state), 27);
}

TEST(Startup, FolderThatCannotBeDeterminedReportsTheHardDisc) {
    GameFixture f;
    std::string doomed = f.folder / "gone";
    std::filesystem::create_directory(doomed);
    // The game folder is taken from the current folder. Removing that folder while the process
    // stands in it leaves the system with no path to report for it.
    std::filesystem::current_path(doomed);
    std::filesystem::remove(doomed);
    f.Start();
    ASSERT_FALSE(f.window.messages.empty());
    EXPECT_EQ(f.window.messages[0].text, "I/O Error accessing hard disc");
    EXPECT_EQ(f.window.messages[0].caption, "Error");
    EXPECT_TRUE(f.window.quitRequested);
}

// A game folder whose path is longer than any the system opens is played in as it is: its
// files are reached through the system's link to the current folder.
TEST(Startup, AGameFolderPastThePathLimitIsPlayedIn) {
    GameFixture f;
    WriteTestSkin(f.folder);
    // The skin stays in the fixture's folder, whose path is short enough to open, and is reached
    // from the deep folder through links.
    const std::string skins = f.folder / "skins";
    const std::string skin = f.folder / "standart.vsn";
    DeepFolder deep;
    // The link's own name is relative, so it is made in the current folder, which is the deep one
    // by now. No overlong path is ever handed to the system.
    ASSERT_EQ(::symlink(skins.c_str(), "skins"), 0);
    ASSERT_EQ(::symlink(skin.c_str(), "standart.vsn"), 0);
    CGameDialog& g = f.Start();
    // On Linux this link leads to the process's current folder, however long its real path is.
    // With the slash at its end, file names can be joined to it directly.
    EXPECT_EQ(g.Records().gameFolder, "/proc/self/cwd/");
    EXPECT_TRUE(f.window.MessageTexts().empty());
    EXPECT_FALSE(f.window.quitRequested);
    struct stat st {};
    ASSERT_EQ(::stat("velmo.dat", &st), 0) << "the options file in the deep folder itself";
    EXPECT_EQ(st.st_size, 108);
    // The options must not have landed in the fixture's folder, where the linked skin lives.
    EXPECT_FALSE(f.folder.Exists("velmo.dat"));
}

TEST(Startup, AFileNamedZInTheGameFolderIsLeftAlone) {
    GameFixture f;
    f.folder.Write("z", "the player's notes");
    f.Start();
    // The contents are compared, so a file that was emptied or written anew would fail as well as
    // a deleted one.
    EXPECT_EQ(f.folder.Read("z"), Text("the player's notes"));
}

TEST(NewGameCommand, StartsAGameWithTheDefaults) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_TRUE(f.window.messages.empty()) << "no question while idle";
    EXPECT_EQ(g.Records().state.gameIdle, 0);
    EXPECT_EQ(BallCount(g.Records().state), 6);
    // By default there are six colours, numbered from 0 to 5.
    for (int32_t v : g.Records().state.board) EXPECT_TRUE(v == EMPTY_CELL || (v >= 0 && v < 6));
    // Three balls are announced for the next turn. Each needs an empty cell of its own, and the
    // inner loop compares it with those before it: the third with the first and the second.
    for (int i = 0; i < 3; ++i) {
        // This ends the test at once on failure, because the column is used to look up a cell in
        // the next step.
        ASSERT_NE(g.Records().state.nextCol[i], EMPTY_CELL);
        EXPECT_EQ(
            g.Records().state.Cell(g.Records().state.nextCol[i], g.Records().state.nextRow[i]),
            EMPTY_CELL);
        EXPECT_LT(g.Records().state.nextColor[i], 6);
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(g.Records().state.nextCol[i] == g.Records().state.nextCol[j] &&
                         g.Records().state.nextRow[i] == g.Records().state.nextRow[j]);
    }
    // There is room for seven announced balls; the four that are not in use are marked empty.
    for (int i = 3; i < 7; ++i) EXPECT_EQ(g.Records().state.nextColor[i], EMPTY_CELL);
}

TEST(NewGameCommand, DuringAGameAsksAndNoKeepsTheGame) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    // A score no fresh game has, so that a kept game can be told from a restarted one.
    RecordsOf(g).state.score = 42;
    GameState before = g.Records().state;
    f.window.answers = {IDNO};
    Handlers(g).OnKeyDown(VK_F2);
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, CANCEL_QUESTION);
    EXPECT_EQ(f.window.messages[0].caption, "Attention");
    EXPECT_EQ(f.window.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(f.window.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(g.Records().state.score, 42);
    EXPECT_EQ(g.Records().state.board, before.board);

    // The same command, now answered with Yes, drops the 42 and starts again from 0.
    f.window.answers = {IDYES};
    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_EQ(g.Records().state.score, 0);
    EXPECT_EQ(g.Records().state.gameIdle, 0);
}

TEST(NewGameCommand, RereadsTheOptionsFileAtEachGameStart) {
    GameFixture f;
    CGameDialog& g = f.Start();
    GameOptions o;
    o.colorCount = 3;
    o.moveAnimationDelay = 20;
    o.newBallsAnimationDelay = 70;  // only in force after start-up and Options
    // The file is saved after the start, so the 3 colours and the delay of 20 can only come from
    // New game reading it again.
    ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1);
    Handlers(g).OnCommand(ID_NEW_GAME);
    EXPECT_EQ(g.Records().state.curColorCount, 3);
    EXPECT_EQ(g.Records().delays.moveDelay, 20);
    // The 70 from the file is not taken over; the 100 in force since start-up stays.
    EXPECT_EQ(g.Records().delays.newBallsDelay, 100);
}

TEST(ExitCommand, EscapeExitAndTheExitButtonEndWithoutAQuestion) {
    // Each way gets a game of its own, under way when the end is asked for, since a running game
    // is what might raise a question.
    for (int way = 0; way < 3; ++way) {
        GameFixture f;
        CGameDialog& g = f.Start();
        Handlers(g).OnCommand(ID_NEW_GAME);
        if (way == 0) Handlers(g).OnKeyDown(VK_ESCAPE);
        if (way == 1) Handlers(g).OnCommand(ID_EXIT);
        if (way == 2) {
            // The buttons reach down to 400 + 25 = 425, and this one reaches right to 301 + 72 =
            // 373, where the strip ends too (9 + 364).
            Handlers(g).OnLButtonDown(301 + 72, 425);  // the bottom-right edge pixel counts
            Handlers(g).OnLButtonUp(301 + 72, 425);
        }
        EXPECT_TRUE(f.window.quitRequested) << way;
        EXPECT_EQ(f.window.quitCode, 0);
        EXPECT_TRUE(f.window.messages.empty());
        // Leaving does not save the game on the quiet.
        EXPECT_FALSE(f.folder.Exists("velmo.vsv"));
    }
}

TEST(PanelButtons, PressClicksAlwaysAndMarksTheButtonPressed) {
    GameFixture f;
    GameOptions silent;
    // All three sounds are switched off in the file before the start, and still each press must
    // click.
    silent.moveBallSound = silent.newBallsSound = silent.selectBallSound = 0;
    ASSERT_EQ(SaveOptions(f.folder.Path(), silent), 1);
    CGameDialog& g = f.Start();
    for (int i = 0; i < 5; ++i) {
        f.media.sounds.clear();
        f.window.presents.clear();
        // The left edge and the top row, 400, already belong to the button.
        Handlers(g).OnLButtonDown(g.Records().layout.buttonRects[i].left, 400);
        EXPECT_EQ(g.Records().buttonStates[i], BUTTON_PRESSED) << i;
        ASSERT_EQ(f.media.sounds.size(), 1u);
        EXPECT_EQ(f.media.sounds[0], f.folder.Path() + "sound\\click.wav");
        ASSERT_EQ(f.window.presents.size(), 1u);
        // The whole strip of five buttons is presented, whichever of them was pressed.
        EXPECT_EQ(f.window.presents[0], (Rect{9, 400, 364, 25}));
    }
}

TEST(PanelButtons, NothingHappensWhileTheApplicationIsInactive) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnActivateApp(false);
    // This point lies on Start, so with the application active the press and release would begin a
    // game.
    Handlers(g).OnLButtonDown(10, 410);
    Handlers(g).OnLButtonUp(10, 410);
    EXPECT_EQ(g.Records().buttonStates[0], BUTTON_NORMAL);
    EXPECT_TRUE(f.media.sounds.empty());
    EXPECT_EQ(g.Records().state.gameIdle, 1);
}

TEST(PanelButtons, StartReleaseDuringAGameAnsweredNoKeepsThePressedLook) {
    GameFixture f;
    CGameDialog& g = f.Start();
    // The last pixel of Start, at its right and bottom edges; from x 82 on it is Options.
    Handlers(g).OnLButtonDown(81, 425);
    Handlers(g).OnLButtonUp(81, 425);
    EXPECT_EQ(g.Records().state.gameIdle, 0);
    EXPECT_EQ(g.Records().buttonStates[0], BUTTON_HOVER);
    GameState before = g.Records().state;
    Handlers(g).OnLButtonDown(20, 410);
    // The answer must be ready before the release, because the question is asked while the release
    // is handled.
    f.window.answers = {IDNO};
    Handlers(g).OnLButtonUp(20, 410);
    EXPECT_EQ(f.window.MessageTexts(), std::vector<std::string>{CANCEL_QUESTION});
    // The released look comes only with a new game, so after No the button stays as the press left
    // it.
    EXPECT_EQ(g.Records().buttonStates[0], BUTTON_PRESSED);
    EXPECT_EQ(g.Records().state.board, before.board);
}

// Start shows its released look before the new board is drawn, Options after its dialog.
TEST(PanelButtons, ReleasedLookComesBeforeTheNewGameAndAfterTheOptionsDialog) {
    GameFixture f;
    CGameDialog& g = f.Start();
    const Rect strip{9, 400, 364, 25};
    Handlers(g).OnLButtonDown(20, 410);
    // Cleared between press and release, so the first present that follows belongs to the release
    // and not to the press.
    f.window.presents.clear();
    Handlers(g).OnLButtonUp(20, 410);
    ASSERT_GT(f.window.presents.size(), 1u);
    EXPECT_EQ(f.window.presents.front(), strip);
    EXPECT_NE(f.window.presents.back(), strip);

    // -1 stands for a script that never ran.
    int32_t lookDuringDialog = -1;
    // Looks at the Options button while its dialog is open, a moment that cannot be seen from
    // outside once the release has returned.
    f.window.dialogScripts.push_back(
        [&](CDialog&, FakeDialogHost&) { lookDuringDialog = g.Records().buttonStates[1]; });
    Handlers(g).OnLButtonDown(90, 410);
    Handlers(g).OnLButtonUp(90, 410);
    EXPECT_EQ(lookDuringDialog, BUTTON_PRESSED);
    EXPECT_EQ(g.Records().buttonStates[1], BUTTON_HOVER);
}

TEST(PanelButtons, ReleaseActsOnTheButtonUnderThePointerOnly) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnLButtonDown(82, 410);  // x 82 is already Options
    EXPECT_EQ(g.Records().buttonStates[0], BUTTON_NORMAL);
    EXPECT_EQ(g.Records().buttonStates[1], BUTTON_PRESSED);
    // 426 is one row below the last that counts, 425. The release lands under Start but on no
    // button, so neither Start nor the pressed Options acts.
    Handlers(g).OnLButtonUp(20, 426);  // below every button: nothing
    EXPECT_EQ(g.Records().state.gameIdle, 1);
}

TEST(Shutdown, DestroyStopsTheTimerAndReleasesTheBackBuffer) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnDestroy();
    // A period of 0 is how the fake window shows that the timer has stopped.
    EXPECT_EQ(f.window.timerPeriod, 0u);
    EXPECT_FALSE(Handlers(g).BackBuffer());
}

TEST(Keys, EnterDoesNothing) {
    GameFixture f;
    CGameDialog& g = f.Start();
    GameState before = g.Records().state;
    // 0x0D is the Enter key. In a dialog window Enter would normally press the default button and
    // close it; here the game must go on unchanged.
    Handlers(g).OnKeyDown(0x0D);
    EXPECT_FALSE(f.window.quitRequested);
    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_EQ(g.Records().state.board, before.board);
}
