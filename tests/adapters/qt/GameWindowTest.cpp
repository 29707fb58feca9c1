// The real game in the Qt window over a temporary game folder: start-up, the panel buttons
// under the mouse, the keys, help, the game behind its dialogs, and the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>

#include "QtTestWindow.h"
#include "adapters/qt/EndSignals.h"
#include "adapters/qt/GameSurface.h"
#include "adapters/qt/HelpPlacement.h"
#include "app/GameCommands.h"
#include "app/GameDialog.h"
#include "app/GameFolderSetup.h"
#include "app/KeptGame.h"
#include "fakes/FakeMedia.h"
#include "fakes/GameFixture.h"
#include "fakes/TempFolder.h"
#include "fakes/TestSkin.h"
#include "platform/Dialog.h"
#include "platform/GameHandlers.h"
#include "scores/BestPlayersFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

constexpr const char* CANCEL_QUESTION = "Do you want to cancel current game ?";

// The members are built from top to bottom and destroyed in reverse, so the game goes before the
// window and the media it was constructed with, and the folder outlasts them all. A test first
// puts what it needs into the folder, then calls Start(), and after that drives the window by
// keys, clicks or dispatched commands and reads the outcome from the game's records, the window's
// noted messages and the fake media.
struct GameWindowFixture : testing::Test {
    TempFolder folder;
    FakeMedia media;
    TestWindow window;
    CGameDialog game{window, media};

    GameRecords& Game() { return RecordsOf(game); }
    IGameHandlers& Handlers() { return game; }
    bool Start() {
        // A skin file that a test has already put there is kept, so a test can start the game on a
        // broken skin by writing its own before calling this.
        if (!folder.Exists("standart.vsn")) WriteTestSkin(folder);
        window.Attach(game);
        return window.Start();
    }
    // The event goes straight to the window and is handled before sendEvent returns, so a test can
    // check the result on the next line, whichever widget has the focus.
    void Key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }
    // The point is in the surface's coordinates. The window starts at the picture's own size, so a
    // rectangle of the game's layout can be used here unscaled.
    void Click(QPoint at) { QTest::mouseClick(window.Surface(), Qt::LeftButton, {}, at); }
    // A new game with its first ball selected; the game music plays.
    void SelectABall() {
        Key(Qt::Key_F2);
        const GameState& s = Game().state;
        // Walks the board row by row, clicking balls until one is taken as selected; a ball whose
        // click selects nothing is passed over. With a board of 9, cell 10 is column 1, row 1. The
        // state is held by reference, so the loop condition sees what the last click did.
        for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE && !s.ballSelected; ++cell) {
            int col = cell % BOARD_SIZE, row = cell / BOARD_SIZE;
            if (s.Cell(col, row) != EMPTY_CELL)
                Click(QtRect(Game().layout.CellRect(col, row)).center());
        }
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on.
        ASSERT_TRUE(s.ballSelected);
        ASSERT_TRUE(Game().music.musicPlaying);
    }
    static QRect QtRect(Rect r) { return {r.left, r.top, r.width, r.height}; }
    // Runs the handler as the window runs one, with `inside` done in each modal run it opens.
    void RunWithModals(const std::function<void(IGameHandlers&)>& handler,
                       std::vector<std::function<void()>> inside) {
        // The functions have to be queued before the dispatch, because the handler does not return
        // until the modal runs it opens are over.
        InsideTheNextModals(std::move(inside));
        window.Dispatch(handler);
    }
    void OpenAbout(std::function<void()> inside) {
        RunWithModals([](IGameHandlers& h) { h.OnCommand(ID_ABOUT); }, {std::move(inside)});
    }
    // Lets the timer tick, the game's clock running 200 ms a tick, until `done`.
    bool TicksUntil(const std::function<bool()>& done) {
        // At most 300 rounds: about 6 seconds of real waiting and 60,000 ms on the game's clock.
        // The wait runs the event loop, so the timer also fires while a dialog is open. The
        // condition is asked once more after the loop, so that a change in the last round still
        // counts.
        for (int i = 0; i < 300 && !done(); ++i) {
            media.now += 200;
            QTest::qWait(20);
        }
        return done();
    }
};

}  // namespace

TEST_F(GameWindowFixture, StartsInTheCurrentFolderAndShowsItsBackBuffer) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Game().gameFolder, folder.Path());
    EXPECT_EQ(folder.Read("velmo.dat").size(), 108u);
    EXPECT_TRUE(window.AnimationTimer().isActive());
    EXPECT_EQ(window.AnimationTimer().interval(), 50);
    QImage shown = window.Surface()->grab().toImage();  // an exposure composes anew
    // The first and last points are opposite corners of the 382 by 430 picture, so a shifted or
    // cropped picture would show up here.
    for (QPoint p : {QPoint(0, 0), QPoint(200, 200), QPoint(381, 429)})
        EXPECT_EQ(shown.pixel(p), Handlers().BackBuffer()->At(p.x(), p.y()));
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(GameWindowFixture, StartButtonUnderTheMouseStartsAGame) {
    ASSERT_TRUE(Start());
    // Press and release are sent apart so that the state between them can be read: the button is
    // down and its click has sounded. After the release the pointer still lies over the button,
    // which therefore ends in the hover state and not the normal one.
    QTest::mousePress(window.Surface(), Qt::LeftButton, {}, QPoint(45, 412));
    EXPECT_EQ(Game().buttonStates[0], BUTTON_PRESSED);
    ASSERT_EQ(media.sounds.size(), 1u);
    EXPECT_EQ(media.sounds[0], folder.Path() + "sound\\click.wav");
    QTest::mouseRelease(window.Surface(), Qt::LeftButton, {}, QPoint(45, 412));
    EXPECT_EQ(Game().state.gameIdle, 0);
    EXPECT_EQ(Game().buttonStates[0], BUTTON_HOVER);
}

TEST_F(GameWindowFixture, F2DuringAGameAsksBeforeCancellingIt) {
    ASSERT_TRUE(Start());
    Key(Qt::Key_F2);
    EXPECT_EQ(Game().state.gameIdle, 0);
    EXPECT_TRUE(window.messages.empty()) << "no question while idle";
    // A copy, not a reference, so that the comparison at the end sets the old board against the
    // one left after the question.
    GameState before = Game().state;
    Key(Qt::Key_F2);  // answered No
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, CANCEL_QUESTION);
    EXPECT_EQ(window.messages[0].caption, "Attention");
    EXPECT_EQ(window.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(window.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(window.parents[0], &window);
    EXPECT_EQ(Game().state.board, before.board);
}

TEST_F(GameWindowFixture, EnterDoesNothing) {
    ASSERT_TRUE(Start());
    Key(Qt::Key_F2);
    GameState before = Game().state;
    // Qt has separate key codes for the main Enter key and the one on the keypad, so both are
    // tried.
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(Game().state.board, before.board);
    EXPECT_EQ(Game().state.gameIdle, 0);
    EXPECT_FALSE(window.Finished());
}

TEST_F(GameWindowFixture, EscapeEndsTheProgramWithoutAQuestion) {
    ASSERT_TRUE(Start());
    Key(Qt::Key_F2);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(window.Finished());
    EXPECT_EQ(window.ExitCode(), 0);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(Handlers().BackBuffer(), nullptr) << "the game's shut-down ran";
    EXPECT_FALSE(window.AnimationTimer().isActive());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(GameWindowFixture, CloseBoxEndsTheProgramLikeExit) {
    ASSERT_TRUE(Start());
    Key(Qt::Key_F2);
    window.close();
    EXPECT_TRUE(window.Finished());
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(Handlers().BackBuffer(), nullptr);
}

// The session's end while the game asks a question or shows a dialog: the box is answered No,
// the dialog cancelled, those asked afterwards end at once, and the game in play is kept
// before the window closes as through its close box.
TEST_F(GameWindowFixture, EndSignalsKeepTheGameAndEndLikeTheCloseBoxBehindAnyModal) {
    // Each signal is paired with a command that leaves a different modal open when the signal
    // comes: the question about the running game, the About box and the load dialog. Each case
    // ends its program, so each builds its own window and game, which hide the fixture's members
    // of the same names.
    const struct {
        int signal;
        int command;
    } cases[] = {{SIGTERM, ID_NEW_GAME}, {SIGHUP, ID_ABOUT}, {SIGINT, ID_LOAD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        TempFolder here;
        FakeMedia media;
        TestWindow window;
        window.realBoxes = true;
        CGameDialog game(window, media);
        // Has to exist before the signal is raised: the default action of all three signals would
        // end the test process itself.
        CQtEndSignals endSignals(window);
        WriteTestSkin(here);
        window.Attach(game);
        ASSERT_TRUE(window.Start());
        window.Dispatch([](IGameHandlers& h) { h.OnCommand(ID_NEW_GAME); });
        const GameState played = RecordsOf(game).state;
        // Set before the dispatch, which blocks in the modal; the timer then fires in the modal's
        // own event loop, 100 ms later.
        QTimer::singleShot(100, [&] { ::raise(c.signal); });
        const int command = c.command;
        window.Dispatch([command](IGameHandlers& h) {
            h.OnCommand(command);
            h.OnCommand(ID_QUICK_LOAD);  // its "Save game is absent" ends at once
        });
        EXPECT_TRUE(window.Finished());
        EXPECT_EQ(window.ExitCode(), 0);
        const GameState& now = RecordsOf(game).state;
        EXPECT_EQ(now.board, played.board) << "No to the question, nothing loaded";
        EXPECT_EQ(now.nextColor, played.nextColor);
        std::optional<SavedGame> kept = DecodeSavedGame(here.Read(KEPT_GAME_FILE));
        ASSERT_TRUE(kept);
        // Decoding returns the idle flag beside the state. It is put back in so that the whole
        // state can be compared in one step.
        kept->state.gameIdle = kept->gameIdle;  // handed back apart
        EXPECT_EQ(kept->state, now);
    }
}

TEST_F(GameWindowFixture, AnEndSignalWhileIdleEndsAndLeavesNothingKept) {
    CQtEndSignals endSignals(window);
    ASSERT_TRUE(Start());
    ::raise(SIGTERM);
    // No modal is open here, so the test has to run the event loop itself for the signal to take
    // effect, for about a second at most.
    for (int i = 0; i < 100 && !window.Finished(); ++i) QTest::qWait(10);
    EXPECT_TRUE(window.Finished());
    EXPECT_EQ(window.ExitCode(), 0);
    EXPECT_FALSE(folder.Exists(KEPT_GAME_FILE));
}

TEST_F(GameWindowFixture, AStartUpFailureEndsWithCodeZeroAfterItsMessage) {
    std::filesystem::create_directory(folder / "velmo.dat");  // can be neither read nor written
    EXPECT_FALSE(Start());
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "I/O Error accessing " + folder.Path() + "velmo.dat");
    EXPECT_EQ(window.parents[0], nullptr) << "no window to own it yet";
    EXPECT_TRUE(window.Finished());
    EXPECT_EQ(window.ExitCode(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Handlers().BackBuffer(), nullptr);
}

TEST_F(GameWindowFixture, AReadiedFolderWithoutTheStandardSkinEndsWithTheGamesOwnMessages) {
    GameFolderSetup setup = SetUpGameFolder({folder / "play", "", ""});  // no installed data
    ASSERT_EQ(setup.error, "");
    // Attached and started directly, because the fixture's Start() would first write a test skin.
    window.Attach(game);
    EXPECT_FALSE(window.Start());
    const std::string skin = folder.Path() + "play/standart.vsn";
    // Two messages, because the fall-back after the first failure is the standard skin again, the
    // very file that is absent. The texts are compared letter for letter.
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[0].text,
              "File " + skin + " was not founded ! \nStandart skin will be loaded now");
    EXPECT_EQ(window.messages[1].text, "File " + skin + " was not founded !");
    for (const MessageBoxRequest& message : window.messages) {
        EXPECT_EQ(message.caption, "Warning");
        EXPECT_EQ(message.icon, MsgIcon::Warning);
    }
    EXPECT_TRUE(window.Finished());
    EXPECT_EQ(window.ExitCode(), 0);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(GameWindowFixture, AfterAQuitRequestADialogIsNeverShownButInitialisesAndCancels) {
    ASSERT_TRUE(Start());
    // Notes its calls in one string, so that their order is checked along with their number.
    struct Probe : CDialog {
        using CDialog::CDialog;
        bool OnInitDialog() override {
            calls += "init ";
            return true;
        }
        void OnCancel() override {
            calls += "cancel ";
            CDialog::OnCancel();
        }
        std::string calls;
    };
    static const DialogTemplate empty{900, "Probe", 100, 50, "MS Sans Serif", 8, {}};
    Probe probe(empty);
    // A value that differs from IDCANCEL, so the check below also fails if the dialog was never
    // asked for.
    int result = -1;
    // Asked for inside one handler: that handler runs to its end, its dialog never shows.
    window.whileAsking = [&] {
        window.PostQuitMessage(0);
        result = window.RunModal(probe);
    };
    // The first F2 starts a game without a question; the second one asks, and it is during that
    // question that the function above runs.
    Key(Qt::Key_F2);
    Key(Qt::Key_F2);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(probe.calls, "init cancel ");
    EXPECT_TRUE(window.Finished());
}

// The session's end at "Game over ! Enter your name...": the name dialog closes as through its
// close box, the table takes the result as "Anonymous" and is saved, unseen, before the program
// ends; a table file that cannot be written says so in no box that would wait for a player.
TEST_F(GameWindowFixture, AnEndSignalAtTheNameEntryKeepsTheScoreAsAnonymous) {
    // The 0 stands for a fourth case, not a signal: the table file's name is taken by a directory,
    // so that saving fails, and SIGTERM is raised in its place.
    for (int signal : {SIGTERM, SIGHUP, SIGINT, 0}) {
        SCOPED_TRACE(signal);
        TempFolder here;
        FakeMedia media;
        TestWindow window;  // a box that reached the screen would be noted in its messages
        CGameDialog game(window, media);
        CQtEndSignals endSignals(window);
        WriteTestSkin(here);
        if (signal == 0) std::filesystem::create_directory(here / "velmot.dat");
        window.Attach(game);
        ASSERT_TRUE(window.Start());
        window.Dispatch([](IGameHandlers& h) { h.OnCommand(ID_NEW_GAME); });
        // The 9999 and the 7 are set by hand so that they can be recognised in the saved table,
        // whose first entry for normal difficulty must be "Anonymous", 9999, 7.
        RecordsOf(game).state.score = 9999;
        RecordsOf(game).state.bestShot = 7;
        QTimer::singleShot(100, &window, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // EXPECT and not ASSERT: an ASSERT would leave the function before the signal is
            // raised, and the dialog would stay open with nothing to close it.
            EXPECT_TRUE(modal && modal->windowTitle() == "Game over ! Enter your name...");
            ::raise(signal ? signal : SIGTERM);
        });
        window.Dispatch([&](IGameHandlers&) { EndTheGame(game); });
        EXPECT_TRUE(window.Finished());
        EXPECT_EQ(window.ExitCode(), 0);
        EXPECT_TRUE(window.messages.empty());
        // With a directory in the file's place there is no table to decode; this case checks the
        // quiet end alone.
        if (signal == 0) continue;
        std::optional<BestPlayersTables> tables = DecodeTables(here.Read("velmot.dat"));
        ASSERT_TRUE(tables);
        EXPECT_EQ(tables->Of(DIFFICULTY_NORMAL)[0], (PlayerEntry{"Anonymous", 9999, 7}));
    }
}

TEST_F(GameWindowFixture, HelpShowsThePageBesideTheProgramOrSaysItCannot) {
    ASSERT_TRUE(Start());
    window.SetHelpPath(QString::fromStdString(folder / "missing.html"));
    Key(Qt::Key_F1);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Failed to launch help.");

    folder.Write("velmo.html", std::string("<html><body><h1 id='rules'>Rules</h1></body></html>"));
    window.SetHelpPath(QString::fromStdString(folder / "velmo.html"));
    Key(Qt::Key_F1);
    // The menu command has to do the same as F1; the message count staying at 1 shows that neither
    // of them failed with the page in place.
    Handlers().OnCommand(ID_HELP_INDEX);
    EXPECT_EQ(window.messages.size(), 1u);
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Velmo Help" && w->isVisible()) help = w;
    ASSERT_NE(help, nullptr);
    // A window of its own, which the window manager does not keep above the game.
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_EQ(help->windowType(), Qt::Window);
    // What the window manager adds around the contents, measured on the game's window. If it adds
    // 8 by 30, the help window's expected frame is 648 by 590 for contents of 640 by 560.
    QSize decoration = window.frameGeometry().size() - window.size();
    EXPECT_EQ(help->frameGeometry(),
              HelpWindowFrame(window.screen()->availableGeometry(), window.frameGeometry(),
                              QSize(640, 560) + decoration));

    help->move(help->pos() + QPoint(5, 5));  // the player's place stays while it is open
    QPoint moved = help->pos();
    Key(Qt::Key_F1);
    EXPECT_EQ(help->pos(), moved);

    // Escape and Ctrl+W close it, wherever its focus is, and the game has the focus again.
    for (QKeyCombination key : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        // Opens the help again after the previous round closed it. The pointer found above is used
        // throughout, so closing has to hide this widget and F1 has to show the same one again.
        Key(Qt::Key_F1);
        ASSERT_TRUE(help->isVisible());
        help->activateWindow();
        // Activation goes through the window system and takes effect later, so the check is
        // repeated until it holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QWidget* focused = help->focusWidget() ? help->focusWidget() : help;
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        EXPECT_FALSE(help->isVisible()) << QKeySequence(key).toString().toStdString();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }
    EXPECT_TRUE(window.isVisible()) << "the game goes on";
}

TEST_F(GameWindowFixture, BehindTheAboutBoxTheBallBouncesAndTheMusicCountsOn) {
    ASSERT_TRUE(Start());
    SelectABall();
    // Taken before the box opens, so that any later difference arose while it was open.
    const int32_t frame = Game().animation.bounceFrame, seconds = Game().music.musicSeconds;
    bool bounced = false, counted = false;
    OpenAbout([&] {
        bounced = TicksUntil([&] { return Game().animation.bounceFrame != frame; });
        counted = TicksUntil([&] { return Game().music.musicSeconds > seconds; });
    });
    EXPECT_EQ(window.messages.size(), 0u);
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(counted);
}

TEST_F(GameWindowFixture, SwitchingAwayWithTheAboutBoxOpenStopsTheMusicAtOnce) {
    ASSERT_TRUE(Start());
    SelectABall();
    std::vector<std::string> away, back;
    OpenAbout([&] {
        // Drops the commands sent since the start. The list is not cleared again between the two
        // copies, so the second holds the first one's "stop MUSIC" as well as the new "play MUSIC
        // notify".
        media.commands.clear();
        window.SetApplicationActive(false);
        away = media.commands;
        EXPECT_FALSE(Game().music.musicPlaying);
        window.SetApplicationActive(true);
        back = media.commands;
    });
    EXPECT_EQ(away, std::vector<std::string>{"stop MUSIC"});
    EXPECT_EQ(back, (std::vector<std::string>{"stop MUSIC", "play MUSIC notify"}));
    EXPECT_TRUE(Game().music.musicPlaying);
}

// The game is still running while its last dialogs are open, so coming back to the game plays
// the music device on: the game-over tune, which had not been paused.
TEST_F(GameWindowFixture, ComingBackDuringTheNameEntryPlaysTheMusicOn) {
    ASSERT_TRUE(Start());
    Key(Qt::Key_F2);
    std::vector<std::string> away, back;
    bool playingAfterComingBack = false;
    // The end of the game opens two dialogs in turn, and each gets its function: the switching is
    // done in the name entry, and nothing in the second.
    RunWithModals([&](IGameHandlers&) { EndTheGame(game); },
                  {[&] {
                       media.commands.clear();
                       window.SetApplicationActive(false);
                       away = media.commands;
                       window.SetApplicationActive(true);
                       back = media.commands;
                       playingAfterComingBack = Game().music.musicPlaying;
                   },
                   [] {}});
    // Unlike behind the About box, switching away sends no stop here, so the commands after coming
    // back hold the play alone.
    EXPECT_EQ(away, std::vector<std::string>{}) << "the game-over tune plays on in the background";
    EXPECT_EQ(back, std::vector<std::string>{"play MUSIC notify"});
    EXPECT_TRUE(playingAfterComingBack);
    EXPECT_EQ(Game().state.gameIdle, 1) << "both game-over dialogs ran";
}

TEST_F(GameWindowFixture, PaintsAndActivationDuringTheStartUpMessagesAreHarmless) {
    // Written before Start(), which therefore leaves it in place, and the game meets a file it
    // cannot read as a skin.
    folder.Write("standart.vsn", std::string("not a skin"));
    int asked = 0;
    // Runs during each start-up message, when the game has no back buffer yet: painting then has
    // to manage without a picture and show black, and the change of activation must not rely on
    // one either.
    window.whileAsking = [&] {
        ++asked;
        EXPECT_EQ(Handlers().BackBuffer(), nullptr);
        QImage shown = window.Surface()->grab().toImage();
        EXPECT_EQ(shown.pixel(200, 200), qRgb(0, 0, 0));
        window.SetApplicationActive(false);
        window.SetApplicationActive(true);
    };
    EXPECT_FALSE(Start());
    EXPECT_EQ(asked, 2) << "the skin's message and the fall-back's";
    EXPECT_TRUE(window.Finished());
}
