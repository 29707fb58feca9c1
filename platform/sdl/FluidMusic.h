// The MUSIC device: one MIDI file at a time, rendered by FluidSynth into the mixer's music
// stream. Render runs on the audio thread; everything else on the window's thread.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace velmo {

// What a music command can fail with; 0 is success.
enum MusicError : int {
    MUSIC_OK = 0,
    MUSIC_NO_DEVICE = 1,
    MUSIC_UNKNOWN_COMMAND = 2,
    MUSIC_NOT_OPEN = 3,
    MUSIC_ALREADY_OPEN = 4,
    MUSIC_BAD_FILE = 5,
    MUSIC_NO_SOUND_FONT = 6,
};

class CFluidMusic {
  public:
    CFluidMusic(std::string soundFontPath, int sampleRate);
    ~CFluidMusic();
    CFluidMusic(const CFluidMusic&) = delete;
    CFluidMusic& operator=(const CFluidMusic&) = delete;

    // The first open loads the sound font; a file that is not a MIDI file is refused.
    int Open(const std::string& hostPath);
    int Close();
    int PlayFromStart();
    int Stop();
    // Plays on from where Stop left off; a tune that has played to its end stays silent.
    int PlayOn();
    // Frames of interleaved 16-bit stereo.
    void Render(int16_t* stereo, int frames);

    // The MIDI tick the open tune has reached, or -1 when none is open (for checks).
    int CurrentTick();

  private:
    bool EnsureSynth();

    std::mutex mutex_;
    std::string soundFontPath_;
    int sampleRate_;
    bool soundFontFailed_ = false;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    bool stopped_ = false;  // stopped by a command rather than played to its end
};

}  // namespace velmo
