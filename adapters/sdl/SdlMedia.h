// The multimedia and clock services on SDL2_mixer: WAV effects on one mixer channel and the
// MIDI music rendered by FluidSynth on a thread of its own and copied by the mixer's music
// hook, so both share one device.
// Without an audio device the game plays on silently and every music command fails.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adapters/sdl/FluidMusic.h"
#include "platform/FileIo.h"
#include "platform/Media.h"

struct Mix_Chunk;

namespace velmo {

inline constexpr const char* DEFAULT_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class CSdlMedia : public IMedia {
  public:
    explicit CSdlMedia(const std::string& soundFontPath = DEFAULT_SOUND_FONT);
    ~CSdlMedia() override;
    CSdlMedia(const CSdlMedia&) = delete;
    CSdlMedia& operator=(const CSdlMedia&) = delete;

    uint32_t TimeGetTime() override;
    void Sleep(int ms) override;
    int SendCommand(const std::string& command) override;
    void PlaySoundAsync(const std::string& path) override;
    int64_t CalendarSeconds() override;

    // Closes the device when nothing sounds, effect or music, so that no audio thread runs
    // while the game waits; the next sound or music command opens it again. True when closed.
    bool Rest();

  protected:
    // Opens the device when it is not open; after a failed open it is not tried again.
    bool EnsureDevice();

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

    bool OpenDevice();
    void MakeDefaultSound();
    Mix_Chunk* Effect(const std::string& path);
    static ChunkPtr Convert(const Bytes& wave);

    void CloseDevice();

    // Held from the start: a package upgrade that replaces the font changes nothing until the
    // next start.
    std::shared_ptr<CHeldFile> soundFont_;
    bool deviceFailed_ = false;
    bool deviceOpen_ = false;

  protected:
    std::unique_ptr<CFluidMusic> music_;  // only with a device

  private:
    std::vector<int16_t> defaultSamples_;
    ChunkPtr defaultSound_;
    // Each effect decoded once, on its first play; none for a file that failed the check or
    // did not fit.
    std::map<std::string, ChunkPtr> effects_;
    uint64_t effectBytes_ = 0;  // what the mixer holds of them
};

}  // namespace velmo
