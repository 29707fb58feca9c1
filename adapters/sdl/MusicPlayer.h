// The MUSIC device as the audio module sees it. The synthesizer and its libraries live in a
// module of their own, libvelmo_music.so, loaded at the first tune that opens: a game with music
// off never maps them. Both modules come from one build and lie side by side, so they share C++
// types; the entry returns a player that the audio module owns and deletes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmo {

class CHeldFile;

// What a music command can fail with; 0 is success.
enum MusicError : int {
    MUSIC_OK = 0,
    MUSIC_NO_DEVICE = 1,
    MUSIC_UNKNOWN_COMMAND = 2,
    MUSIC_NOT_OPEN = 3,
    MUSIC_ALREADY_OPEN = 4,
    MUSIC_BAD_FILE = 5,
    MUSIC_NO_SOUND_FONT = 6,
    MUSIC_NO_SYNTHESIZER = 7,  // the music module would not load
};

// The render thread's name, as the system lists it.
inline constexpr const char* MUSIC_THREAD_NAME = "velmo-music";
// The thread that reads a tune's instruments before it plays; it would otherwise take the name
// of the render thread that starts it.
inline constexpr const char* PREPARE_THREAD_NAME = "velmo-prepare";

inline constexpr const char* MUSIC_MODULE_FILE = "libvelmo_music.so";
inline constexpr const char* MUSIC_MODULE_ENTRY = "velmo_music_create";

class IMusicPlayer {
  public:
    virtual ~IMusicPlayer() = default;
    virtual int Open(const std::string& hostPath) = 0;
    virtual int Close() = 0;
    virtual int PlayFromStart() = 0;
    virtual int Stop() = 0;
    virtual int PlayOn() = 0;
    // Frames of interleaved 16-bit stereo for the device, from its callback.
    virtual void Render(int16_t* stereo, int frames) = 0;
    virtual bool Sounding() const = 0;
    // The MIDI tick the open tune has reached, or -1 (for checks).
    virtual int CurrentTick() = 0;
};

extern "C" {
// The music module's one export: a player on the held sound font (which may be empty) at the
// device's rate, or null.
using MusicPlayerEntry = velmo::IMusicPlayer* (*)(const std::shared_ptr<velmo::CHeldFile>* font,
                                                  int sampleRate);
}

// The player of the music module at `modulePath`, or null when it does not load; the module
// stays loaded.
std::unique_ptr<IMusicPlayer> LoadMusicPlayer(const std::string& modulePath,
                                              const std::shared_ptr<CHeldFile>& font,
                                              int sampleRate);

}  // namespace velmo
