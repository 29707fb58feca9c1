#include "adapters/qt/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace velmo {

namespace {

// Watches every event of the application until the first paint, then leaves.
class CFirstPaintWatch : public QObject {
  public:
    explicit CFirstPaintWatch(std::function<void()> work) : work_(std::move(work)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && work_) {
            // Queued, so that it runs once this paint has been drawn and shown.
            QTimer::singleShot(0, qApp, std::exchange(work_, nullptr));
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(std::function<void()> work) {
    qApp->installEventFilter(new CFirstPaintWatch(std::move(work)));
}

}  // namespace velmo
