// What the game asks of the multimedia and clock services.
#pragma once

#include <cstdint>
#include <string>

namespace velmo {

class IMedia {
  public:
    virtual ~IMedia() = default;

    // Milliseconds since some start; wraps at 2^32, differences are taken unsigned.
    virtual uint32_t TimeGetTime() = 0;

    // Blocks the window's thread; what was presented stays on screen, no input or tick runs.
    virtual void Sleep(int ms) = 0;

    // A music command string ("open ... alias MUSIC", "play MUSIC from 0", ...); 0 on success.
    virtual int SendCommand(const std::string& command) = 0;

    // Starts a WAV file and returns at once; replaces a sound still playing. A missing file
    // plays a short default sound.
    virtual void PlaySoundAsync(const std::string& path) = 0;

    // Calendar time in whole seconds.
    virtual int64_t CalendarSeconds() = 0;
};

}  // namespace velmo
