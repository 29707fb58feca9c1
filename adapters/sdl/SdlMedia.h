// The multimedia and clock services on plain SDL2: one WAV effect at a time and the MIDI music
// mixed by the device's callback. The music's synthesizer is a module of its own, loaded when
// the first tune opens, so that effects alone bring none of its libraries.
// Without an audio device the game plays on silently and every music command fails.
#pragma once

#include <SDL_audio.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adapters/sdl/HeldFile.h"
#include "adapters/sdl/MusicPlayer.h"
#include "platform/FileIo.h"
#include "platform/Media.h"

namespace velmo {

inline constexpr const char* DEFAULT_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class CSdlMedia : public IMedia {
  public:
    // The music comes from the module at `musicModule`.
    explicit CSdlMedia(const std::string& soundFontPath, std::string musicModule);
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

    // Called on the device's thread after each buffer is mixed (for the benchmarks' clock).
    void AfterMix(void (*observer)(void*), void* data);

  protected:
    // Opens the device when it is not open; after a failed open it is not tried again.
    bool EnsureDevice();
    bool EffectPlaying();

    std::unique_ptr<IMusicPlayer> music_;  // from the first tune on

  private:
    // Bytes in the device's format, in a buffer of SDL's allocator.
    struct Sound {
        std::unique_ptr<Uint8, void (*)(void*)> bytes{nullptr, SDL_free};
        size_t size = 0;
    };

    bool OpenDevice();
    void CloseDevice();
    void MakeDefaultSound();
    bool EnsureMusic();
    const Sound* Effect(const std::string& path);
    std::optional<Sound> Convert(const Bytes& wave) const;
    static void Mix(void* media, Uint8* stream, int bytes);

    // Held from the start: a package upgrade that replaces the font changes nothing until the
    // next start.
    std::shared_ptr<CHeldFile> soundFont_;
    std::string musicModule_;
    int musicFailure_ = MUSIC_OK;  // for every command once the music could not start
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool deviceFailed_ = false;

    Sound defaultSound_;
    // Each effect converted once, on its first play; none for a file that failed the check or
    // did not fit.
    std::map<std::string, std::optional<Sound>> effects_;
    uint64_t effectBytes_ = 0;
    // The device's thread's, under its lock.
    const Sound* playing_ = nullptr;
    size_t playedBytes_ = 0;
    IMusicPlayer* mixedMusic_ = nullptr;
    void (*afterMix_)(void*) = nullptr;
    void* afterMixData_ = nullptr;
};

}  // namespace velmo
