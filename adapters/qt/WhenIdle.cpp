#include "adapters/qt/WhenIdle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace velmo {

namespace {

// Posted behind the events already waiting, the window's repaints among them (which go at low
// priority too), then waiting for the loop's next wait: the loop tells it is about to wait
// before it looks for events, so that alone could come before them.
class CIdleCall : public QObject {
  public:
    CIdleCall(QObject& context, std::function<void()> call)
        : QObject(&context), call_(std::move(call)) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        connect(
            QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock,
            this,
            [this] {
                std::function<void()> call = std::move(call_);
                deleteLater();
                call();
            },
            Qt::SingleShotConnection);
        return true;
    }

  private:
    std::function<void()> call_;
};

}  // namespace

void CallWhenIdle(QObject& context, std::function<void()> call) {
    new CIdleCall(context, std::move(call));  // the context's child
}

}  // namespace velmo
