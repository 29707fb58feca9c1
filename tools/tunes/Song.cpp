/*
 * Gathers notes per part and settles the tempo last, from the ticks used and the seconds wanted.
 * AddPart gives the index that Note needs, and notes and End only ever push the end tick outward.
 * FileBytes reads all of this, so it comes after them.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>

namespace tunes {

int CSong::AddPart(const PartSetup& setup) {
    setups_.push_back(setup);
    CMidiTrack track;
    track.Name(setup.name);
    if (setup.channel != DRUM_CHANNEL) track.Program(0, setup.channel, setup.program);
    track.Control(0, setup.channel, 7, setup.volume);
    track.Control(0, setup.channel, 10, setup.pan);
    track.Control(0, setup.channel, 91, setup.reverb);
    parts_.push_back(std::move(track));
    return int(parts_.size()) - 1;
}

void CSong::Note(int part, uint32_t tick, uint32_t length, int key, int velocity) {
    // A dropped note does not move the end tick either.
    if (length == 0 || key < 0 || key > 127) return;
    parts_[size_t(part)].Note(tick, length, setups_[size_t(part)].channel, key, velocity);
    endTick_ = std::max(endTick_, tick + length);
}

// Slower stretches count as more quarters: 4 plain and 4 at factor 0.5 make 4 + 8 = 12, which in 6
// seconds needs 120. Slowdowns must be added in rising tick order and not lie past the end, as the
// differences are unsigned.
double CSong::FittedBeatsPerMinute(double seconds) const {
    // seconds = 60 / bpm * sum(quarters of each stretch / its factor)
    double quarters = 0;
    uint32_t from = 0;
    double factor = 1.0;
    for (const Slowdown& s : slowdowns_) {
        quarters += double(s.tick - from) / TICKS_PER_QUARTER / factor;
        from = s.tick;
        factor = s.factor;
    }
    quarters += double(endTick_ - from) / TICKS_PER_QUARTER / factor;
    return 60.0 * quarters / seconds;
}

Bytes CSong::FileBytes(double seconds) const {
    double bpm = FittedBeatsPerMinute(seconds);
    CMidiTrack tempo;
    tempo.Name(title_);
    tempo.TimeSignature(0, beatsPerBar_, 4);
    auto microseconds = [&](double factor) { return uint32_t(std::lround(60e6 / (bpm * factor))); };
    tempo.Tempo(0, microseconds(1.0));
    for (const Slowdown& s : slowdowns_) tempo.Tempo(s.tick, microseconds(s.factor));
    std::vector<CMidiTrack> tracks{tempo};
    tracks.insert(tracks.end(), parts_.begin(), parts_.end());
    return MidiFileBytes(TICKS_PER_QUARTER, tracks, endTick_);
}

}  // namespace tunes
