// Clock and sleep for a build without an audio device: every music command fails, sounds are
// silent, and the game goes on without them.
#pragma once

#include "platform/Media.h"

namespace velmo {

class CSystemMedia : public IMedia {
  public:
    uint32_t TimeGetTime() override;
    void Sleep(int ms) override;
    int SendCommand(const std::string& command) override;
    void PlaySoundAsync(const std::string& path) override;
    int64_t CalendarSeconds() override;
};

}  // namespace velmo
