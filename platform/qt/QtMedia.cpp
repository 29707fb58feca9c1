/*
 * Serves time and sleep from the standard library, refuses every music command and plays no sound.
 */
#include "platform/qt/QtMedia.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace velmo {

uint32_t CQtMedia::TimeGetTime() {
    using namespace std::chrono;
    // The cast wraps about every 49.7 days; unsigned differences stay right across the wrap.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CQtMedia::Sleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int CQtMedia::SendCommand(const std::string&) {
    return 1;
}

void CQtMedia::PlaySoundAsync(const std::string&) {}

int64_t CQtMedia::CalendarSeconds() {
    return int64_t(std::time(nullptr));
}

}  // namespace velmo
