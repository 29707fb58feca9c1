// What the Qt window hands to the game: mouse in client coordinates, keys as the game's codes,
// menu commands, ticks, activation, close box; no input while a handler is still running, but
// ticks, activation and paints while it waits in a modal run.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "QtTestWindow.h"
#include "adapters/qt/GameSurface.h"
#include "app/GameCommands.h"
#include "fakes/TempFolder.h"
#include "platform/Dialog.h"

using namespace velmo;
using namespace velmo::test;

namespace {

struct InputFixture : testing::Test {
    TestWindow window;
    RecordingHandlers handlers;

    void SetUp() override {
        window.Attach(handlers);
        ASSERT_TRUE(window.Start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        handlers.calls.clear();
    }
    QWidget* Surface() { return window.Surface(); }
    void Key(Qt::Key key, bool autoRepeat = false, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(Surface(), &press);
    }
    void WaitForATick() {
        for (int i = 0; i < 200 && (handlers.calls.empty() || handlers.calls.back() != "Timer");
             ++i)
            QTest::qWait(10);
    }
    std::vector<QAction*> MenuActions() {
        std::vector<QAction*> actions;
        for (QAction* top : window.MenuBar()->actions())
            for (QAction* a : top->menu()->actions())
                if (!a->isSeparator()) actions.push_back(a);
        return actions;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(InputFixture, ClientSurfaceStartsAtTheGameSizeBelowTheMenuBar) {
    EXPECT_EQ(Surface()->size(), QSize(382, 430));
    EXPECT_EQ(Surface()->mapTo(&window, QPoint(0, 0)), QPoint(0, window.MenuBar()->height()));
}

TEST_F(InputFixture, MouseReachesTheGameInClientCoordinates) {
    QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(45, 412));
    QTest::mouseRelease(Surface(), Qt::LeftButton, {}, QPoint(45, 412));
    QTest::mousePress(Surface(), Qt::RightButton, {}, QPoint(2, 3));
    QTest::mouseRelease(Surface(), Qt::RightButton, {}, QPoint(2, 3));
    QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(381, 429));
    QMouseEvent move(QEvent::MouseMove, QPointF(130.0, 57.75), QPointF(130.0, 57.75), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Surface(), &move);
    EXPECT_EQ(handlers.calls, (Calls{"LButtonDown 45 412", "LButtonUp 45 412", "RButtonDown 2 3",
                                     "LButtonDown 381 429", "MouseMove 130 57"}));
    EXPECT_TRUE(Surface()->hasMouseTracking());
}

TEST_F(InputFixture, TheCommandKeysAreTheGameKeysAndRepeat) {
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F11,
                      Qt::Key_Escape, Qt::Key_H})
        Key(k);
    Key(Qt::Key_F2, true);
    Key(Qt::Key_F2, true);
    EXPECT_EQ(handlers.calls, (Calls{"KeyDown 112", "KeyDown 113", "KeyDown 114", "KeyDown 115",
                                     "KeyDown 116", "KeyDown 122", "KeyDown 27", "KeyDown 72",
                                     "KeyDown 113 repeat", "KeyDown 113 repeat"}));
}

// The board keys come with Shift and with the keyboard's repeat, for the game to weigh.
TEST_F(InputFixture, ArrowsSpaceAndInsertReachTheGameWithShiftAndRepeat) {
    for (Qt::Key k :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Insert})
        Key(k);
    Key(Qt::Key_Space, false, Qt::ShiftModifier);
    Key(Qt::Key_Space, true);
    Key(Qt::Key_Left, false, Qt::KeypadModifier);
    EXPECT_EQ(handlers.calls,
              (Calls{"KeyDown 37", "KeyDown 39", "KeyDown 38", "KeyDown 40", "KeyDown 32",
                     "KeyDown 45", "KeyDown 32 shift", "KeyDown 32 repeat", "KeyDown 37"}));
}

TEST_F(InputFixture, EnterAndOtherKeysReachNothing) {
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_A, Qt::Key_Tab, Qt::Key_F6}) Key(k);
    EXPECT_TRUE(handlers.calls.empty());
    EXPECT_TRUE(window.isVisible());
}

// The bar as the player reads it: popups, items with their access keys and key names, lines.
TEST_F(InputFixture, TheMenuBarShowsTheGameTextsInOrder) {
    std::vector<std::string> shown;
    for (QAction* top : window.MenuBar()->actions()) {
        shown.push_back("[" + top->text().toStdString() + "]");
        for (QAction* a : top->menu()->actions())
            shown.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"[&Game]",
                                               "&New game\tF2",
                                               "&Hint\tH",
                                               "-",
                                               "S&kin...\tF3",
                                               "Velmo Skin &Wizard...\tF4",
                                               "O&ptions...\tF5",
                                               "-",
                                               "Quick &Save",
                                               "Quick &Load",
                                               "Save &As...",
                                               "L&oad...",
                                               "-",
                                               "&Undo\tCtrl+Z",
                                               "&Redo\tCtrl+Shift+Z",

                                               "-",
                                               "&Full screen\tF11",
                                               "-",
                                               "&Exit\tEscape",
                                               "[&Help]",
                                               "&Index\tF1",
                                               "-",
                                               "&About..."}));
    auto* right = qobject_cast<QMenuBar*>(window.MenuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->actions().size(), 1);
    EXPECT_EQ(right->actions()[0]->text(), "&Best scores");
}

TEST_F(InputFixture, EveryMenuItemReachesItsCommand) {
    Calls expected;
    std::vector<QAction*> actions = MenuActions();
    for (QAction* action : actions) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();  // key presses
        action->trigger();
    }
    for (const GameCommand& command : GameCommands())
        if (command.menu && !command.keyOnly)
            expected.push_back("Command " + std::to_string(command.id));
    EXPECT_EQ(actions.size(), expected.size());
    qobject_cast<QMenuBar*>(window.MenuBar()->cornerWidget(Qt::TopRightCorner))
        ->actions()[0]
        ->trigger();
    expected.push_back("Command " + std::to_string(ID_BEST_SCORES));
    EXPECT_EQ(handlers.calls, expected);
}

// A key with Ctrl reaches the game as that key with Ctrl, for the game to tell apart from it
// alone: Ctrl+H is no hint. Shift comes along too: Ctrl+Shift+Z redoes what Ctrl+Z undid.
TEST_F(InputFixture, CtrlComesWithTheKey) {
    Key(Qt::Key_H, false, Qt::ControlModifier);
    Key(Qt::Key_F2, false, Qt::ControlModifier);
    Key(Qt::Key_Z, false, Qt::ControlModifier);
    Key(Qt::Key_Z, false, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_Y, false, Qt::ControlModifier);
    Key(Qt::Key_Q, false, Qt::ControlModifier);
    Key(Qt::Key_F10);
    EXPECT_EQ(handlers.calls, (Calls{"KeyDown 72 ctrl", "KeyDown 113 ctrl", "KeyDown 90 ctrl",
                                     "KeyDown 90 shift ctrl", "KeyDown 89 ctrl", "KeyDown 81 ctrl",
                                     "KeyDown 121"}));
}

// A Russian or a kana layout prints no Latin letter on the letter keys, with no Latin layout
// beside it for Qt to take one from: the command letters are found by their keys' places
// (X11's and Wayland's keycodes). A Latin letter of a layout's own stays itself, and a letter
// of another script off the letter keys is no command.
TEST_F(InputFixture, CommandLettersWorkByTheirPlacesOnLayoutsOfOtherScripts) {
    struct Press {
        char32_t printed;
        quint32 keycode;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {U'Р', 43, {}},                                       // H
        {U'Я', 52, Qt::ControlModifier},                      // Ctrl+Z
        {U'Я', 52, Qt::ControlModifier | Qt::ShiftModifier},  // Ctrl+Shift+Z
        {U'Н', 29, Qt::ControlModifier},                      // Ctrl+Y
        {U'Й', 24, Qt::ControlModifier},                      // Ctrl+Q
        {U'ク', 43, {}},                                      // H in kana
        {U'ツ', 52, Qt::ControlModifier},                     // Ctrl+Z in kana
        {U'Ş', 43, {}},                                       // Latin: no command
        {U'Ж', 47, {}},                                       // off the letters
    };
    for (const Press& p : presses) {
        QKeyEvent press(QEvent::KeyPress, int(p.printed), p.modifiers, p.keycode, 0, 0,
                        QString::fromUcs4(&p.printed, 1));
        QApplication::sendEvent(Surface(), &press);
    }
    EXPECT_EQ(handlers.calls,
              (Calls{"KeyDown 72", "KeyDown 90 ctrl", "KeyDown 90 shift ctrl", "KeyDown 89 ctrl",
                     "KeyDown 81 ctrl", "KeyDown 72", "KeyDown 90 ctrl"}));
}

// F10's command opens the first popup, as a press on its title does.
TEST_F(InputFixture, TheGameMenuOpensFromTheGame) {
    window.OpenGameMenu();
    QMenu* game = window.MenuBar()->actions()[0]->menu();
    EXPECT_EQ(window.MenuBar()->activeAction(), window.MenuBar()->actions()[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game->isVisible(); }));
    game->close();
}

// As a popup opens each of its items asks the game whether it may run now.
TEST_F(InputFixture, AnItemIsGreyedWhileItsCommandMayNotRun) {
    QMenu* game = window.MenuBar()->actions()[0]->menu();
    const auto hint = [&] {
        for (QAction* a : game->actions())
            if (a->data().toInt() == ID_HINT) return a;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(hint(), nullptr);
    handlers.disabledCommand = ID_HINT;
    emit game->aboutToShow();
    EXPECT_FALSE(hint()->isEnabled());
    handlers.disabledCommand = 0;
    emit game->aboutToShow();
    EXPECT_TRUE(hint()->isEnabled());
}

// Each command's key is the one its menu item names, so a new row with any key needs no map.
TEST_F(InputFixture, TheKeyThatAMenuItemNamesReachesTheGameAsThatCommandsKey) {
    Calls expected;
    for (const GameCommand& command : GameCommands()) {
        if (command.keys[0].code == NO_KEY) continue;
        const std::string text = MenuText(command);
        ASSERT_NE(text.find('\t'), std::string::npos) << text;
        const QKeySequence name(QString::fromStdString(text.substr(text.find('\t') + 1)));
        ASSERT_EQ(name.count(), 1) << text;
        Key(name[0].key());
        expected.push_back("KeyDown " + std::to_string(command.keys[0].code));
    }
    EXPECT_EQ(handlers.calls, expected);
}

// The right-hand entry is drawn as the bar's own items are: on their line, as high, in their
// font.
TEST_F(InputFixture, TheRightHandEntryStandsOnTheLineOfTheOthers) {
    QMenuBar* bar = window.MenuBar();
    auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(right, nullptr);
    ASSERT_FALSE(bar->actions().isEmpty());
    ASSERT_EQ(right->actions().size(), 1);
    QRect game = bar->actionGeometry(bar->actions()[0]);
    QRect best = right->actionGeometry(right->actions()[0]);
    best.moveTopLeft(right->mapTo(bar, best.topLeft()));
    EXPECT_EQ(best.top(), game.top());
    EXPECT_EQ(best.height(), game.height());
    EXPECT_EQ(right->font(), bar->font());
    EXPECT_LE(best.right(), bar->width() - 1) << "wholly on the bar";
}

TEST_F(InputFixture, TicksRunWhileAHandlerWaitsInAMessageBoxInputDoesNot) {
    window.SetTimer(10);
    handlers.onCommand = [&](int) {
        window.MessageBox({"busy", "Attention", MsgIcon::Information, MsgButtons::Ok});
    };
    window.whileAsking = [&] {
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(45, 412));
        Key(Qt::Key_F2);
        window.close();
        WaitForATick();
    };
    MenuActions().front()->trigger();
    ASSERT_GE(handlers.calls.size(), 2u);
    EXPECT_EQ(handlers.calls.front(), "Command " + std::to_string(ID_NEW_GAME));
    for (size_t i = 1; i < handlers.calls.size(); ++i) EXPECT_EQ(handlers.calls[i], "Timer") << i;
    // Afterwards input runs again.
    handlers.calls.clear();
    Key(Qt::Key_F3);
    EXPECT_EQ(handlers.calls, (Calls{"KeyDown 114"}));
}

// Behind each kind of modal run the game goes on: ticks, activation changes and paints reach
// it at once, while the window system keeps presses and keys from the game window.
TEST_F(InputFixture, BehindEveryModalRunTheGameLivesAndTakesNoInput) {
    TempFolder folder;
    struct Probe : CDialog {
        using CDialog::CDialog;
    };
    static const DialogTemplate empty{900, "Probe", 100, 50, "MS Sans Serif", 8, {}};
    Probe probe(empty);
    const struct {
        const char* name;
        std::function<void()> open;
    } modals[] = {
        {"message box",
         [&] {
             window.MessageBox({"busy", "Attention", MsgIcon::Information, MsgButtons::Ok});
         }},
        {"dialog", [&] { window.RunModal(probe); }},
        {"file dialog",
         [&] {
             window.FileDialog(
                 {false, "vsv", "untitled", "All Files (*.*)|*.*||", folder.Path(), "Load Game"});
         }},
    };
    window.realBoxes = true;
    window.SetTimer(10);
    const QPoint button = Surface()->mapTo(&window, QPoint(45, 412));
    for (const auto& modal : modals) {
        handlers.onCommand = [&](int) { modal.open(); };
        Calls behind;
        int paintsBefore = 0, paintsAfter = 0;
        InsideTheNextModals({[&] {
            handlers.calls.clear();
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button);
            QTest::keyClick(window.windowHandle(), Qt::Key_F2);
            WaitForATick();
            window.SetApplicationActive(false);
            behind = handlers.calls;
            paintsBefore = handlers.paints;
            Surface()->repaint();
            paintsAfter = handlers.paints;
            window.SetApplicationActive(true);
        }});
        MenuActions().front()->trigger();
        ASSERT_GE(behind.size(), 2u) << modal.name;
        EXPECT_EQ(behind.back(), "ActivateApp 0") << modal.name << ": at once";
        for (size_t i = 0; i + 1 < behind.size(); ++i)
            EXPECT_EQ(behind[i], "Timer") << modal.name << ": no press, no key";
        EXPECT_EQ(paintsAfter, paintsBefore + 1) << modal.name << ": a repaint composes anew";

        // The same press and key reach the game once the modal run has ended.
        window.KillTimer();
        handlers.calls.clear();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button);
        QTest::keyClick(window.windowHandle(), Qt::Key_F3);
        EXPECT_EQ(handlers.calls, (Calls{"LButtonDown 45 412", "LButtonUp 45 412", "KeyDown 114"}))
            << modal.name;
        window.SetTimer(10);
    }
}

// A handler busy outside a modal run and a scene's wait runs no event loop; a change
// of the application state seen then reaches the game once the handler has returned, as the
// state then stands.
TEST_F(InputFixture, ActivationSeenWhileAHandlerIsBusyComesAfterIt) {
    handlers.onCommand = [&](int) {
        window.SetApplicationActive(false);
        handlers.calls.push_back("still busy");
    };
    MenuActions().front()->trigger();
    EXPECT_EQ(handlers.calls,
              (Calls{"Command " + std::to_string(ID_NEW_GAME), "still busy", "ActivateApp 0"}));
    handlers.calls.clear();
    handlers.onCommand = [&](int) {
        window.SetApplicationActive(true);
        window.SetApplicationActive(false);  // back and away again: nothing changed
    };
    MenuActions().front()->trigger();
    EXPECT_EQ(handlers.calls, (Calls{"Command " + std::to_string(ID_NEW_GAME)}));
    window.SetApplicationActive(true);
    EXPECT_EQ(handlers.calls.back(), "ActivateApp 1");
}

TEST_F(InputFixture, TheAnimationTimerTicksPreciselyUntilKilled) {
    window.SetTimer(50);
    EXPECT_TRUE(window.AnimationTimer().isActive());
    EXPECT_EQ(window.AnimationTimer().interval(), 50);
    EXPECT_EQ(window.AnimationTimer().timerType(), Qt::PreciseTimer);
    WaitForATick();
    EXPECT_EQ(handlers.calls.back(), "Timer");
    window.KillTimer();
    EXPECT_FALSE(window.AnimationTimer().isActive());
}

TEST_F(InputFixture, CloseBoxRunsCancelAndAQuitEndsTheGameOnce) {
    window.close();
    EXPECT_EQ(handlers.calls, (Calls{"Cancel"}));
    EXPECT_TRUE(window.isVisible());  // the game's cancel decides; this one asked for nothing
    handlers.onCommand = [&](int) { window.PostQuitMessage(0); };
    MenuActions().back()->trigger();
    EXPECT_EQ(handlers.calls, (Calls{"Cancel", "Command " + std::to_string(ID_ABOUT), "Destroy"}));
    EXPECT_TRUE(window.Finished());
    EXPECT_FALSE(window.isVisible());
    window.Finish();
    Key(Qt::Key_F2);
    EXPECT_EQ(handlers.calls.size(), 3u);
}

TEST_F(InputFixture, AnExposureComposesAnewAPresentOnlyCopies) {
    int paintsAfterShow = handlers.paints;
    EXPECT_GE(paintsAfterShow, 1);
    handlers.buffer.Data()[10 * handlers.buffer.Stride() + 20] = Rgb(200, 10, 30);
    window.Present({20, 10, 1, 1});
    EXPECT_EQ(handlers.paints, paintsAfterShow);
    // A paint the window system asks for runs the game's paint and shows the back buffer.
    QImage shown = Surface()->grab().toImage();
    EXPECT_EQ(handlers.paints, paintsAfterShow + 1);
    EXPECT_EQ(shown.pixel(20, 10), Rgb(200, 10, 30));
    EXPECT_EQ(shown.pixel(21, 10), Rgb(0, 0, 0));
}
