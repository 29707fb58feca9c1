// The MUSIC device: one MIDI file at a time, rendered by FluidSynth into the mixer's music
// stream. Render runs on the audio thread; everything else on the window's thread.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <utility>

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

// The synthesizer's settings, shared with the benchmarks that check what they change.
void ConfigureSynth(fluid_settings_t* settings, int sampleRate);

class CFluidMusic {
  public:
    CFluidMusic(std::string soundFontPath, int sampleRate);
    ~CFluidMusic();
    CFluidMusic(const CFluidMusic&) = delete;
    CFluidMusic& operator=(const CFluidMusic&) = delete;

    // The first open loads the sound font; a file that is not a MIDI file is refused. The file
    // is read here, with the samples of every instrument it names, so that playing it reads
    // nothing from the disk on the audio thread.
    int Open(const std::string& hostPath);
    // Frees the tune and the samples that only it used.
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
    void UnpinPresets();

    std::mutex mutex_;
    std::string soundFontPath_;
    int sampleRate_;
    bool soundFontFailed_ = false;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    int soundFont_ = -1;
    std::set<std::pair<int, int>> pinned_;  // (bank, program) kept loaded for the open tune
    bool stopped_ = false;                  // stopped by a command rather than played to its end
};

}  // namespace velmo
