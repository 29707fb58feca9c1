#include "adapters/qt/HeldInput.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>

namespace velmo {

namespace {

// What the window system hands to a window as the player's input. The widgets' own events
// follow from these when they are handed on; a shortcut is matched before its key reaches a
// window, so it is held where it goes. Touch and tablet input comes through: the game takes
// none, and the presses Qt makes of it are held as presses.
bool IsWindowInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

// A pointer event's point is its device's, which every newer event of the device moves: a held
// one is made anew, from what it said, just before it is handed on.
std::function<std::unique_ptr<QEvent>()> Maker(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto& e = static_cast<const QMouseEvent&>(event);
            return [type = e.type(), at = e.position(), scene = e.scenePosition(),
                    global = e.globalPosition(), button = e.button(), buttons = e.buttons(),
                    modifiers = e.modifiers(), device = e.pointingDevice(),
                    time = e.timestamp()]() -> std::unique_ptr<QEvent> {
                auto made = std::make_unique<QMouseEvent>(type, at, scene, global, button, buttons,
                                                          modifiers, device);
                made->setTimestamp(time);
                return made;
            };
        }
        case QEvent::Wheel: {
            const auto& e = static_cast<const QWheelEvent&>(event);
            return [at = e.position(), global = e.globalPosition(), pixels = e.pixelDelta(),
                    angle = e.angleDelta(), buttons = e.buttons(), modifiers = e.modifiers(),
                    phase = e.phase(), inverted = e.inverted(), source = e.source(),
                    device = e.pointingDevice(),
                    time = e.timestamp()]() -> std::unique_ptr<QEvent> {
                auto made = std::make_unique<QWheelEvent>(
                    at, global, pixels, angle, buttons, modifiers, phase, inverted, source, device);
                made->setTimestamp(time);
                return made;
            };
        }
        case QEvent::Enter: {
            const auto& e = static_cast<const QEnterEvent&>(event);
            return [at = e.position(), scene = e.scenePosition(), global = e.globalPosition(),
                    device = e.pointingDevice()]() -> std::unique_ptr<QEvent> {
                return std::make_unique<QEnterEvent>(at, scene, global, device);
            };
        }
        default:
            return [copy = std::shared_ptr<QEvent>(event.clone())]() {
                return std::unique_ptr<QEvent>(copy->clone());
            };
    }
}

}  // namespace

CHeldInput::CHeldInput() = default;

CHeldInput::~CHeldInput() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Filters installed later see an event first: the menu bar's own, which watches the Alt key,
// must not see the input before it is held.
void CHeldInput::SetHolding(bool on) {
    holding_ = on;
    if (on) QCoreApplication::instance()->installEventFilter(this);
    watching_ = watching_ || on;
    LetGoWhenDone();
}

// An application's filter sees every event of every object, each tick's among them: it is
// there only while there is input to hold or to queue behind what is held.
void CHeldInput::LetGoWhenDone() {
    if (!watching_ || holding_ || !held_.empty()) return;
    watching_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

void CHeldInput::Drop() {
    held_.clear();
    LetGoWhenDone();
}

bool CHeldInput::eventFilter(QObject* receiver, QEvent* event) {
    if ((!holding_ && held_.empty()) || event == passing_) return false;
    const bool input = event->type() == QEvent::Shortcut ||
                       (receiver->isWindowType() && IsWindowInput(event->type()));
    if (!input) return false;
    held_.push_back({receiver, Maker(*event)});
    event->accept();
    return true;
}

void CHeldInput::Deliver() {
    if (delivering_ || held_.empty()) return;
    QScopedValueRollback delivering(delivering_, true);
    while (!held_.empty() && !holding_) {
        Held next = std::move(held_.front());
        held_.pop_front();
        if (!next.receiver) continue;  // its window has closed meanwhile
        std::unique_ptr<QEvent> event = next.make();
        QScopedValueRollback<const QEvent*> passing(passing_, event.get());
        QCoreApplication::sendEvent(next.receiver, event.get());
    }
    LetGoWhenDone();
}

}  // namespace velmo
