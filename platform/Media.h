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

    // Returns after `ms`; what was presented stays on screen, and none of the game's input,
    // ticks or commands runs meanwhile (they come afterwards, in order). The window may show
    // what it has presented again meanwhile. May return early when the program is to end.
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
