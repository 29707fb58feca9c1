// The MUSIC device: one MIDI file at a time, rendered by FluidSynth on a thread of its own into
// frames that the device's callback copies. The commands come from the audio thread and never
// wait for a render: they are handed over and carried out between two rendered blocks.
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "adapters/sdl/FrameRing.h"
#include "adapters/sdl/MusicPlayer.h"
#include "adapters/sdl/SoundFontSubset.h"

namespace velmo {

// The synthesizer's settings, shared with the benchmarks that check what they change.
void ConfigureSynth(fluid_settings_t* settings, int sampleRate);

class CFluidMusic : public IMusicPlayer {
  public:
    // Without a font every command fails; its reads all go through the held file.
    CFluidMusic(std::shared_ptr<CHeldFile> soundFont, int sampleRate);
    ~CFluidMusic() override;
    CFluidMusic(const CFluidMusic&) = delete;
    CFluidMusic& operator=(const CFluidMusic&) = delete;

    // A file that is not a MIDI file the game's check passes is refused. The file is read here;
    // the sound font's tables for its instruments and their samples are read on a thread beside
    // the music before it starts, so that playing it reads nothing from the disk while the music
    // renders. A font that fails to load, or whose samples fail to read, is let go: the tune is
    // silent and the next one loads the font again.
    int Open(const std::string& hostPath) override;
    // Frees the tune and the samples that only it used.
    int Close() override;
    int PlayFromStart() override;
    int Stop() override;
    // Plays on from where Stop left off; a tune that has played to its end stays silent.
    int PlayOn() override;
    // Frames of interleaved 16-bit stereo, for the device's callback: what the render thread
    // has made, waiting for it a few milliseconds at most (a device faster than real time, as
    // the disk driver, gets every frame), silence for the rest.
    void Render(int16_t* stereo, int frames) override;

    // A tune plays or notes still ring out, as the last rendered block found.
    bool Sounding() const override { return sounding_; }

    // The MIDI tick the open tune has reached, or -1 when none is open, once the commands
    // before have been carried out (for checks).
    int CurrentTick() override;

  private:
    enum class Step { OPEN, CLOSE, PLAY_FROM_START, STOP, PLAY_ON, QUIT };
    // The sound font as the synthesizer holds it: its id, the presets its tables hold and the
    // view it reads through.
    struct Font {
        int id = FLUID_FAILED;
        PresetSet tables;
        std::shared_ptr<CSoundFontView> view;
    };
    // What the next tune needs before it plays, made on a thread of its own while the music
    // renders on: a font with more tables when the one there is lacks some the tune can reach,
    // and the samples of the tune's presets, pinned in the font it will play from.
    struct Preparation {
        PresetSet presets;  // the tune's
        Font current;       // the font there was when the preparation started
        std::thread worker;
        bool started = false, ready = false;  // under mutex_
        Font next;                            // FLUID_FAILED where the current font serves
        PresetSet pinned;
        bool dropCurrent = false;  // the file failed: no font is left to the synthesizer
    };
    struct Command {
        Step step;
        std::vector<uint8_t> tune;          // for OPEN
        std::shared_ptr<Preparation> prep;  // for OPEN
    };

    bool EnsureSynth();
    void Prepare(Preparation& prep) const;
    Font LoadSoundFont(const PresetSet& tables, bool resetChannels) const;
    void Post(Command command);
    // The render thread's.
    void RenderLoop();
    bool Waiting(Command& command);
    bool Carry(Command& command);
    void SwitchFont(Preparation& prep);
    void RenderBlock(std::vector<int16_t>& block);

    // The window's thread's.
    std::shared_ptr<CHeldFile> soundFont_;
    int sampleRate_;
    bool soundFontFailed_ = false;
    bool open_ = false;
    // Made before the render thread starts, deleted after it ends.
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    // The render thread's.
    fluid_player_t* player_ = nullptr;
    Font font_;
    PresetSet pinned_;      // the open tune's presets, pinned in font_
    bool stopped_ = false;  // stopped by a command rather than played to its end
    // Between the two.
    std::mutex mutex_;
    std::condition_variable wake_, carried_;
    std::deque<Command> commands_;
    uint64_t posted_ = 0, done_ = 0;
    std::atomic<int> tick_{-1};
    std::atomic<bool> rendering_{false};  // the render thread renders: a tune has been open
    std::atomic<bool> sounding_{false};
    CFrameRing frames_;
    std::thread renderer_;
};

}  // namespace velmo
