/*
 * Tells elapsed time by the steady clock and the date by the system's, and answers every music
 * command with a failure.
 */
#include "adapters/media/SystemMedia.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace velmo {

uint32_t CSystemMedia::TimeGetTime() {
    using namespace std::chrono;
    // Cut to 32 bits, the count starts again at 0 after 4294967296 ms, about 49.7 days.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CSystemMedia::Sleep(int ms) {
    if (ms <= 0) return;
    if (wait_)
        wait_(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int CSystemMedia::SendCommand(const std::string&) {
    return 1;
}

void CSystemMedia::PlaySoundAsync(const std::string&) {}

int64_t CSystemMedia::CalendarSeconds() {
    return int64_t(std::time(nullptr));
}

}  // namespace velmo
