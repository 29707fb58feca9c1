/*
 * Turns events, added to a track in whatever order suits the caller, into the bytes of a MIDI
 * file. Adding only stores an absolute tick, a rank and the finished message; Chunk later sorts a
 * copy and converts ticks to delta times. MidiFileBytes puts the header before the chunks, so the
 * tracks have to be filled by then.
 */
#include "MidiFile.h"

#include <algorithm>

namespace tunes {

namespace {
// Rank within one tick. Note-offs precede note-ons, since a key struck again the moment it is
// released would otherwise be silenced by the earlier note's off.
enum Order { SETUP = 0, NOTE_OFF = 1, NOTE_ON = 2 };

void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

void AppendBigEndian(Bytes& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
}

uint8_t Status(int kind, int channel) {
    return uint8_t(kind | (channel & 0x0F));
}
uint8_t Data(int value) {
    return uint8_t(std::clamp(value, 0, 127));
}
}  // namespace

// 480 is 0x1E0: the low seven bits are 0x60, then 3 goes in front with its high bit set, giving 83
// 60. Zero still gives one byte.
Bytes VarLength(uint32_t value) {
    Bytes out{uint8_t(value & 0x7F)};
    while (value >>= 7) out.insert(out.begin(), uint8_t(0x80 | (value & 0x7F)));
    return out;
}

void CMidiTrack::Meta(uint32_t tick, uint8_t type, const Bytes& data) {
    Bytes bytes{0xFF, type};
    Append(bytes, VarLength(uint32_t(data.size())));
    Append(bytes, data);
    Add(tick, SETUP, std::move(bytes));
}

void CMidiTrack::Tempo(uint32_t tick, uint32_t microsecondsPerQuarter) {
    Bytes data;
    AppendBigEndian(data, microsecondsPerQuarter, 3);
    Meta(tick, 0x51, data);
}

void CMidiTrack::TimeSignature(uint32_t tick, int beatsPerBar, int beatUnit) {
    uint8_t power = 0;
    while ((1 << power) < beatUnit) ++power;
    Meta(tick, 0x58, {uint8_t(beatsPerBar), power, 24, 8});
}

void CMidiTrack::Program(uint32_t tick, int channel, int program) {
    Add(tick, SETUP, {Status(0xC0, channel), Data(program)});
}

void CMidiTrack::Control(uint32_t tick, int channel, int controller, int value) {
    Add(tick, SETUP, {Status(0xB0, channel), Data(controller), Data(value)});
}

void CMidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    // At least 1, because a note-on with velocity 0 counts as a note-off.
    Add(tick, NOTE_ON, {Status(0x90, channel), Data(key), uint8_t(std::clamp(velocity, 1, 127))});
    Add(tick + length, NOTE_OFF, {Status(0x80, channel), Data(key), 0});
}

uint32_t CMidiTrack::EndTick() const {
    uint32_t end = 0;
    for (const Event& e : events_) end = std::max(end, e.tick);
    return end;
}

Bytes CMidiTrack::Chunk(uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    // Stable, so events of equal tick and rank keep the order they were added in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    uint32_t last = 0;
    for (const Event& e : sorted) {
        Append(body, VarLength(e.tick - last));
        Append(body, e.bytes);
        last = e.tick;
    }
    // Taking the larger keeps this unsigned difference from wrapping when events run past endTick.
    Append(body, VarLength(std::max(endTick, last) - last));
    Append(body, {0xFF, 0x2F, 0x00});
    Bytes chunk{'M', 'T', 'r', 'k'};
    AppendBigEndian(chunk, uint32_t(body.size()), 4);
    Append(chunk, body);
    return chunk;
}

Bytes MidiFileBytes(int ticksPerQuarter, const std::vector<CMidiTrack>& tracks, uint32_t endTick) {
    Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    AppendBigEndian(out, uint32_t(tracks.size()), 2);
    AppendBigEndian(out, uint32_t(ticksPerQuarter), 2);
    for (const CMidiTrack& track : tracks) Append(out, track.Chunk(endTick));
    return out;
}

}  // namespace tunes
