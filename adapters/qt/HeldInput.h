// The player's input that comes while the game plays a scene: held in the order it came and
// handed on afterwards, each event to the window it came for, as the window system would have
// held it for a program that was busy.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

namespace velmo {

class CHeldInput : public QObject {
  public:
    CHeldInput();
    ~CHeldInput() override;
    CHeldInput(const CHeldInput&) = delete;
    CHeldInput& operator=(const CHeldInput&) = delete;

    // While on, every press, release, move, wheel turn, key and shortcut for the program's
    // windows is held. Input that comes while some is held queues behind it even when off.
    void SetHolding(bool on);
    bool Empty() const { return held_.empty(); }
    // Hands on what is held, oldest first, unless holding is on again; input that comes
    // meanwhile (in a scene that a handed-on press starts) queues behind it. Delivery that
    // starts within delivery leaves it to the outer one, so that the order stays.
    void Deliver();
    // Forgets what is held: a modal run blocks the input for the windows behind it, and would
    // have met this input there.
    void Drop();

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    void LetGoWhenDone();

    struct Held {
        QPointer<QObject> receiver;
        std::function<std::unique_ptr<QEvent>()> make;
    };

    std::deque<Held> held_;
    bool holding_ = false;
    bool watching_ = false;  // the application's events pass through it
    bool delivering_ = false;
    const QEvent* passing_ = nullptr;  // the held event being handed on
};

}  // namespace velmo
