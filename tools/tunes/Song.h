// A tune being composed: parts on MIDI channels, notes in ticks, and a tempo fitted to the
// length the tune must last.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "MidiFile.h"

namespace tunes {

inline constexpr int TICKS_PER_QUARTER = 480;
inline constexpr int DRUM_CHANNEL = 9;

struct PartSetup {
    std::string name;
    int channel;
    int program;  // General MIDI, 0-based; ignored on the drum channel
    int volume;   // controller 7
    int pan;      // controller 10, 64 centre
    int reverb;   // controller 91
};

class CSong {
  public:
    CSong(std::string title, int beatsPerBar)
        : title_(std::move(title)), beatsPerBar_(beatsPerBar) {}

    int AddPart(const PartSetup& setup);
    void Note(int part, uint32_t tick, uint32_t length, int key, int velocity);

    int BeatsPerBar() const { return beatsPerBar_; }
    uint32_t BarTicks() const { return uint32_t(beatsPerBar_ * TICKS_PER_QUARTER); }
    // From `tick` on the tempo is the fitted one times `factor` (a ritardando below 1).
    void SlowDown(uint32_t tick, double factor) { slowdowns_.push_back({tick, factor}); }
    // The file lasts to `endTick` or to its last note's end, whichever is later; the main tempo
    // is chosen so that this takes the seconds asked for.
    void End(uint32_t endTick) { endTick_ = std::max(endTick_, endTick); }

    double FittedBeatsPerMinute(double seconds) const;
    Bytes FileBytes(double seconds) const;

  private:
    struct Slowdown {
        uint32_t tick;
        double factor;
    };
    std::string title_;
    int beatsPerBar_;
    uint32_t endTick_ = 0;
    std::vector<PartSetup> setups_;
    std::vector<CMidiTrack> parts_;
    std::vector<Slowdown> slowdowns_;
};

}  // namespace tunes
