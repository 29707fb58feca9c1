/*
 * Turns an end signal into an ordinary call on the window: the handler writes one byte to a pipe,
 * and the event loop's notifier wakes, empties it and calls EndBySignal. A handler is given no
 * object, so the pipe and the former actions are file-wide state. If the pipe cannot be made, the
 * signals keep their former handling.
 */
#include "adapters/qt/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "adapters/qt/QtGameWindow.h"

namespace velmo {

namespace {

constexpr int END_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop: the handler may do nothing but write.
int pipeFds[2] = {-1, -1};
struct sigaction formerActions[std::size(END_SIGNALS)];
bool installed[std::size(END_SIGNALS)];

void OnEndSignal(int signal) {
    // The code interrupted may be about to read errno, which the write can change.
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] ssize_t n = ::write(pipeFds[1], &byte, 1);  // a full pipe has one already
    errno = saved;
}

}  // namespace

CQtEndSignals::CQtEndSignals(CQtGameWindow& window) {
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [&window] {
        char bytes[16];
        // The pipe does not block, so the loop ends once it is empty; several signals caught
        // before the event loop runs end in one call.
        while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
        }
        window.EndBySignal();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;  // the second signal takes its default course
    for (size_t i = 0; i < std::size(END_SIGNALS); ++i) {
        struct sigaction& former = formerActions[i];
        installed[i] = ::sigaction(END_SIGNALS[i], nullptr, &former) == 0 &&
                       former.sa_handler != SIG_IGN &&
                       ::sigaction(END_SIGNALS[i], &action, nullptr) == 0;
    }
}

CQtEndSignals::~CQtEndSignals() {
    // Done before the pipe is closed, or a late signal would write to a descriptor already gone.
    for (size_t i = 0; i < std::size(END_SIGNALS); ++i)
        if (installed[i]) ::sigaction(END_SIGNALS[i], &formerActions[i], nullptr);
    delete notifier_;
    notifier_ = nullptr;
    for (int& fd : pipeFds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace velmo
