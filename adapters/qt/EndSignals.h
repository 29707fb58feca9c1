// The end of the desktop session and a terminal's interrupt: SIGTERM, SIGHUP and SIGINT end
// the game as its close box does, so that it keeps the game in play first. The same signal
// again ends the program at once; another of the three changes nothing.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace velmo {

class CQtGameWindow;

class CQtEndSignals : public QObject {
  public:
    // One at a time. Signals that were ignored when the program started (nohup) stay ignored.
    explicit CQtEndSignals(CQtGameWindow& window);
    // The signals' former handling comes back.
    ~CQtEndSignals() override;

  private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace velmo
