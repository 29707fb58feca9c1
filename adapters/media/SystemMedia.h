// Clock and sleep for a build without an audio device: every music command fails, sounds are
// silent, and the game goes on without them.
#pragma once

#include <functional>
#include <utility>

#include "platform/Media.h"

namespace velmo {

class CSystemMedia : public IMedia {
  public:
    uint32_t TimeGetTime() override;
    // The sleeps of the game's scenes go to `wait`, the window's, which keeps its event loop
    // running meanwhile; without one a sleep blocks the thread.
    void WaitWith(std::function<void(int ms)> wait) { wait_ = std::move(wait); }
    void Sleep(int ms) override;
    int SendCommand(const std::string& command) override;
    void PlaySoundAsync(const std::string& path) override;
    int64_t CalendarSeconds() override;

  private:
    std::function<void(int ms)> wait_;
};

}  // namespace velmo
