// The audio layer lives in a module of its own that the game loads at its first sound or music
// command, so that starting the game loads none of the audio libraries. This is all that the
// program and the module share: plain C calls on an audio object of the module's, so that no
// C++ type has to be the same one on both sides.
#pragma once

extern "C" {

struct VelmoAudio;

struct VelmoAudioCalls {
    VelmoAudio* (*create)();
    void (*destroy)(VelmoAudio* audio);
    // As IMedia::SendCommand: 0 on success.
    int (*sendCommand)(VelmoAudio* audio, const char* command);
    // As IMedia::PlaySoundAsync.
    void (*playSound)(VelmoAudio* audio, const char* path);
    // Closes the audio device when nothing sounds; the next sound or command opens it again.
    // 1 when it is closed.
    int (*rest)(VelmoAudio* audio);
};

// The one symbol the module exports under this name.
using VelmoAudioEntry = const VelmoAudioCalls* (*)();
// For the benchmarks' clock, under AUDIO_AFTER_MIX_ENTRY: `observer` is called on the device's
// thread after each buffer is mixed.
using VelmoAudioAfterMix = void (*)(VelmoAudio* audio, void (*observer)(void*), void* data);
}

namespace velmo {

inline constexpr const char* AUDIO_MODULE_FILE = "libvelmo_audio.so";
inline constexpr const char* AUDIO_MODULE_ENTRY = "velmo_audio_calls";
inline constexpr const char* AUDIO_AFTER_MIX_ENTRY = "velmo_audio_after_mix";
// Where the module finds the sound font when the environment names none; the tests name a copy
// of their own, which they may damage.
inline constexpr const char* SOUND_FONT_VARIABLE = "VELMO_SOUND_FONT";

}  // namespace velmo
