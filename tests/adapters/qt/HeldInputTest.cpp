// The player's input held while a scene plays: between scenes none of the program's events
// passes through it, since it would see each of them, every tick's among them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "adapters/qt/HeldInput.h"

using namespace velmo;

namespace {

struct WatchedHeldInput : CHeldInput {
    int seen = 0;
    bool eventFilter(QObject* receiver, QEvent* event) override {
        ++seen;
        return CHeldInput::eventFilter(receiver, event);
    }
};

struct KeyWindow : QWindow {
    std::vector<int> keys;
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

void Press(QWindow& window, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

}  // namespace

TEST(HeldInput, WatchesTheEventsOnlyWhileItHoldsOrHasInputHeld) {
    WatchedHeldInput held;
    KeyWindow window;
    Press(window, Qt::Key_F1);
    EXPECT_EQ(held.seen, 0);

    held.SetHolding(true);
    Press(window, Qt::Key_F2);
    held.SetHolding(false);
    // Behind the key still held, even now that holding is off.
    Press(window, Qt::Key_F3);
    EXPECT_EQ(held.seen, 2);
    EXPECT_EQ(window.keys, (std::vector<int>{Qt::Key_F1}));

    held.Deliver();
    EXPECT_EQ(window.keys, (std::vector<int>{Qt::Key_F1, Qt::Key_F2, Qt::Key_F3}));
    const int seen = held.seen;
    Press(window, Qt::Key_F4);
    EXPECT_EQ(held.seen, seen);
    EXPECT_EQ(window.keys.back(), Qt::Key_F4);

    held.SetHolding(true);
    Press(window, Qt::Key_F5);
    held.SetHolding(false);
    held.Drop();
    Press(window, Qt::Key_F6);
    EXPECT_EQ(held.seen, seen + 1);
    EXPECT_EQ(window.keys.back(), Qt::Key_F6);
}
