// A standard MIDI file of format 1 written by hand: tracks of timed events, a tempo map in the
// first track.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tunes {

using Bytes = std::vector<uint8_t>;

// The variable-length quantity of delta times and meta lengths: 7 bits a byte, high bit set
// on every byte but the last. Values up to 0x0FFFFFFF.
Bytes VarLength(uint32_t value);

class CMidiTrack {
  public:
    void Name(const std::string& name) { Meta(0, 0x03, Bytes(name.begin(), name.end())); }
    void Tempo(uint32_t tick, uint32_t microsecondsPerQuarter);
    void TimeSignature(uint32_t tick, int beatsPerBar, int beatUnit);
    void Program(uint32_t tick, int channel, int program);
    void Control(uint32_t tick, int channel, int controller, int value);
    // A note of `length` ticks; velocity 1 to 127.
    void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

    // The chunk "MTrk" with every event in time order and the end-of-track event, at
    // `endTick` or after the last event when that is later.
    Bytes Chunk(uint32_t endTick = 0) const;
    uint32_t EndTick() const;

  private:
    struct Event {
        uint32_t tick;
        int order;  // at one tick: meta and setup first, then note-offs, then note-ons
        Bytes bytes;
    };
    void Meta(uint32_t tick, uint8_t type, const Bytes& data);
    void Add(uint32_t tick, int order, Bytes bytes) {
        events_.push_back({tick, order, std::move(bytes)});
    }

    std::vector<Event> events_;
};

// Header "MThd" (format 1, the track count, ticks per quarter note) and the tracks' chunks,
// every track ending at `endTick` at the earliest.
Bytes MidiFileBytes(int ticksPerQuarter, const std::vector<CMidiTrack>& tracks,
                    uint32_t endTick = 0);

}  // namespace tunes
