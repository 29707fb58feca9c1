// A scene's wait on the Qt window: the event loop runs, so paints, resizes, the close box and
// the end signals are served, while presses, keys, commands, ticks and activation changes come
// after the handler that waits, in the order they came.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "QtTestWindow.h"
#include "adapters/media/SystemMedia.h"
#include "app/GameCommands.h"
#include "app/GameDialog.h"
#include "fakes/FakeMedia.h"
#include "fakes/TempFolder.h"
#include "fakes/TestSkin.h"
#include "platform/Dialog.h"
#include "platform/KeyCodes.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Calls = std::vector<std::string>;

// Windows of earlier tests left their size for the next start: these start at the picture's.
void ForgetWindowPlacement() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "velmo", "velmo").clear();
}

// Recording handlers whose keys and cancel can act, as a game's do.
struct ActingHandlers : RecordingHandlers {
    TestWindow* window = nullptr;
    std::function<void(int code)> onKey;
    void OnKeyDown(const KeyPress& key) override {
        RecordingHandlers::OnKeyDown(key);
        if (onKey) onKey(key.code);
    }
    void OnCancel() override {
        RecordingHandlers::OnCancel();
        window->PostQuitMessage(0);
    }
};

struct SceneWait : testing::Test {
    TestWindow window;
    ActingHandlers handlers;

    void SetUp() override {
        handlers.window = &window;
        window.Attach(handlers);
        ForgetWindowPlacement();
        ASSERT_TRUE(window.Start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        handlers.calls.clear();
    }
    QPoint OnSurface(int x, int y) { return window.Surface()->mapTo(&window, QPoint(x, y)); }
    void Key(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
    void NewGameCommand() {
        window.MenuBar()->actions().front()->menu()->actions().front()->trigger();
    }
    // Runs a command whose handler records "waits", waits `ms` while `during` (the player's
    // doing) runs `at` ms into the wait, then records "waited"; returns how long the wait took.
    qint64 CommandThatWaits(int ms, int at, const std::function<void()>& during) {
        qint64 took = -1;
        handlers.onCommand = [&](int) {
            handlers.calls.push_back("waits");
            QTimer::singleShot(at, during);
            QElapsedTimer clock;
            clock.start();
            window.Wait(ms);
            took = clock.elapsed();
            handlers.calls.push_back("waited");
        };
        NewGameCommand();
        handlers.onCommand = nullptr;
        return took;
    }
};

const std::string NEW_GAME = "Command " + std::to_string(ID_NEW_GAME);

}  // namespace

TEST_F(SceneWait, InputDuringTheWaitComesAfterTheHandlerInTheOrderItCame) {
    const qint64 took = CommandThatWaits(200, 20, [&] {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, OnSurface(45, 412));
        Key(Qt::Key_F3);
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, OnSurface(2, 3));
        QTest::mouseMove(window.windowHandle(), OnSurface(130, 57));
        handlers.calls.push_back("played");
    });
    EXPECT_GE(took, 200);
    EXPECT_EQ(handlers.calls, (Calls{NEW_GAME, "waits", "played", "waited", "MouseMove 45 412",
                                     "LButtonDown 45 412", "LButtonUp 45 412", "KeyDown 114",
                                     "MouseMove 2 3", "RButtonDown 2 3", "MouseMove 130 57"}));
    // Nothing is held once it has come.
    handlers.calls.clear();
    Key(Qt::Key_F2);
    EXPECT_EQ(handlers.calls, (Calls{"KeyDown 113"}));
}

// A held key handed on after the wait may start a scene of its own: what comes meanwhile waits
// behind the keys still held.
TEST_F(SceneWait, AHeldKeyThatWaitsInTurnKeepsTheOrder) {
    handlers.onKey = [&](int code) {
        if (code != VK_F5) return;
        QTimer::singleShot(10, [&] { Key(Qt::Key_F4); });
        window.Wait(100);
    };
    CommandThatWaits(100, 10, [&] {
        Key(Qt::Key_F5);
        Key(Qt::Key_F3);
    });
    EXPECT_EQ(handlers.calls,
              (Calls{NEW_GAME, "waits", "waited", "KeyDown 116", "KeyDown 114", "KeyDown 115"}));
}

// A box or dialog that the handler opens after its scene blocks the window behind it, as it
// blocked the input that the window system kept while the handler slept: that input goes.
TEST_F(SceneWait, AModalRunAfterTheSceneTakesTheHeldInputAsItBlocksTheWindow) {
    handlers.onCommand = [&](int) {
        QTimer::singleShot(10, [&] { Key(Qt::Key_F3); });
        window.Wait(60);
        window.MessageBox({"Game over", "Velmo", MsgIcon::Information, MsgButtons::Ok});
    };
    NewGameCommand();
    EXPECT_EQ(handlers.calls, (Calls{NEW_GAME}));
    Key(Qt::Key_F3);
    EXPECT_EQ(handlers.calls, (Calls{NEW_GAME, "KeyDown 114"}));
}

TEST_F(SceneWait, ATickAndAnActivationDuringTheWaitComeOnceAfterTheHandler) {
    window.SetTimer(10);
    CommandThatWaits(150, 10, [&] { window.SetApplicationActive(false); });
    window.KillTimer();
    EXPECT_EQ(handlers.calls, (Calls{NEW_GAME, "waits", "waited", "ActivateApp 0", "Timer"}));
    // A timer started anew during the handler owes nothing from before.
    handlers.calls.clear();
    window.SetTimer(10);
    handlers.onCommand = [&](int) {
        window.Wait(60);
        window.SetTimer(1000);
    };
    NewGameCommand();
    window.KillTimer();
    EXPECT_EQ(handlers.calls, (Calls{NEW_GAME}));
}

// A paint shows what the back buffer holds; the game composes nothing in the middle of a scene.
TEST_F(SceneWait, APaintDuringTheWaitShowsTheBackBufferWithoutTheGame) {
    int paintsBefore = -1, paintsAfter = -1;
    QImage shown;
    CommandThatWaits(100, 10, [&] {
        handlers.buffer.Data()[10 * handlers.buffer.Stride() + 20] = Rgb(200, 10, 30);
        paintsBefore = handlers.paints;
        shown = window.Surface()->grab().toImage();
        paintsAfter = handlers.paints;
    });
    EXPECT_EQ(paintsAfter, paintsBefore);
    EXPECT_EQ(shown.pixel(20, 10), Rgb(200, 10, 30));
}

// The close box and an end signal end the wait at once and every wait after it in the handler;
// after the handler the game ends as the close box ends it, and the input held for it goes with
// it. After the close box the handler's boxes and dialogs still show (a game over asks for the
// player's name); after an end signal they are answered and cancelled unseen.
TEST(SceneWaitEnd, TheCloseBoxOrAnEndSignalEndsTheSceneAndThenTheGame) {
    struct Probe : CDialog {
        using CDialog::CDialog;
    };
    static const DialogTemplate empty{900, "Probe", 100, 50, "MS Sans Serif", 8, {}};
    Probe probe(empty);
    const struct {
        const char* name;
        std::function<void(TestWindow&)> end;
        bool modalsShow;
    } roads[] = {
        {"close box", [](TestWindow& w) { w.close(); }, true},
        {"end signal", [](TestWindow& w) { w.EndBySignal(); }, false},
    };
    for (const auto& [name, end, modalsShow] : roads) {
        TestWindow window;
        ActingHandlers game;
        game.window = &window;
        window.Attach(game);
        ForgetWindowPlacement();
        ASSERT_TRUE(window.Start());
        game.calls.clear();
        int answer = 0, dialog = 0;
        bool dialogShown = false;
        qint64 took = -1;
        game.onCommand = [&](int) {
            QTimer::singleShot(20, [&] {
                QTest::keyClick(window.windowHandle(), Qt::Key_F3);
                end(window);
            });
            QElapsedTimer clock;
            clock.start();
            window.Wait(2000);
            window.Wait(2000);
            took = clock.elapsed();
            answer =
                window.MessageBox({"Game over", "Velmo", MsgIcon::Question, MsgButtons::YesNo});
            QTimer::singleShot(100, [&] {  // a dialog that shows is closed as Escape would
                if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    dialogShown = true;
                    shown->reject();
                }
            });
            dialog = window.RunModal(probe);
        };
        window.MenuBar()->actions().front()->menu()->actions().front()->trigger();
        EXPECT_LT(took, 1000) << name;
        EXPECT_EQ(answer, IDNO) << name;
        EXPECT_EQ(dialog, IDCANCEL) << name;
        EXPECT_EQ(dialogShown, modalsShow) << name;
        EXPECT_EQ(window.messages.size(), modalsShow ? 1u : 0u) << name;
        EXPECT_EQ(game.calls, (Calls{NEW_GAME, "Cancel", "Destroy"})) << name;
        EXPECT_TRUE(window.Finished()) << name;
    }
}

// A resize to another art factor during a scene shows the copy it has, grown, until the game
// can compose the new one after the handler.
TEST(SceneWaitOfTheGame, AResizeDuringASceneKeepsThePictureUntilTheGameComposesAnew) {
    TempFolder folder;
    WriteTestSkin(folder);
    TestWindow window;
    struct WaitingMedia : FakeMedia {
        TestWindow* window = nullptr;
        std::function<void()> during;
        void Sleep(int ms) override {
            FakeMedia::Sleep(ms);
            if (during) QTimer::singleShot(0, std::exchange(during, nullptr));
            window->Wait(ms);
        }
    } media;
    media.window = &window;
    CGameDialog game{window, media};
    window.Attach(game);
    ForgetWindowPlacement();
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CBackBuffer* buffer = static_cast<IGameHandlers&>(game).BackBuffer();
    int factorDuring = 0;
    QColor shownDuring;
    media.during = [&] {
        window.resize(764, 860 + window.MenuBar()->height() + window.StatusLine()->height());
        for (int i = 0; i < 100 && window.Surface()->size() != QSize(764, 860); ++i)
            QTest::qWait(10);
        factorDuring = buffer->LargerFactor();
        shownDuring = window.Surface()->grab().toImage().pixel(752, 848);
    };
    QTest::keyClick(window.windowHandle(), Qt::Key_F2);  // the first balls appear
    ASSERT_FALSE(media.sleeps.empty());
    EXPECT_EQ(factorDuring, 1) << "the new copy waits for the game";
    const QColor picture = QColor::fromRgb(buffer->At(376, 424));
    EXPECT_NEAR(shownDuring.red(), picture.red(), 8) << "the copy there is, grown";
    EXPECT_NEAR(shownDuring.green(), picture.green(), 8);
    EXPECT_NEAR(shownDuring.blue(), picture.blue(), 8);
    EXPECT_EQ(buffer->LargerFactor(), 2);
    QImage shown = window.Surface()->grab().toImage();
    EXPECT_EQ(shown.pixel(763, 859), buffer->LargerCopy()->At(763, 859)) << "composed anew";
}

TEST(SystemMediaWait, TheScenesSleepsGoToTheWindowsWait) {
    CSystemMedia media;
    std::vector<int> waits;
    media.WaitWith([&](int ms) { waits.push_back(ms); });
    media.Sleep(30);
    media.Sleep(0);
    media.Sleep(-5);
    EXPECT_EQ(waits, std::vector<int>{30});
}
