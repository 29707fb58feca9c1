// Walking the events of a MIDI track, for the looks the game takes at a tune before the
// synthesizer gets it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo {

inline constexpr uint8_t MIDI_META = 0xFF;
inline constexpr uint8_t MIDI_SYSEX = 0xF0;
inline constexpr uint8_t MIDI_SYSEX_ESCAPE = 0xF7;

struct MidiEvent {
    uint32_t delta = 0;  // ticks since the event before in the track
    uint8_t status = 0;  // MIDI_META, a system-exclusive status or a channel message's status
    uint8_t first = 0;   // a channel message's first data byte; a meta event's type
    uint8_t second = 0;  // a channel message's second data byte, when it has one
    const uint8_t* data = nullptr;  // a meta or system-exclusive event's bytes
    uint32_t size = 0;
};

// Hands each event of a track's bytes (the body of one "MTrk" chunk) to `visit`, in order,
// until the track ends, an event runs past it, data comes without a status to run on, or
// `visit` returns false.
template <typename Visit>
void ForEachMidiEvent(const uint8_t* at, const uint8_t* end, Visit&& visit) {
    auto quantity = [&](uint32_t& value) {  // at most four bytes of seven bits
        value = 0;
        for (int i = 0; i < 4 && at < end; ++i) {
            const uint8_t b = *at++;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    };
    uint8_t running = 0;
    while (at < end) {
        MidiEvent e;
        if (!quantity(e.delta) || at == end) return;
        uint8_t b = *at++;
        if (b == MIDI_META || b == MIDI_SYSEX || b == MIDI_SYSEX_ESCAPE) {
            e.status = b;
            if (b == MIDI_META) {
                if (at == end) return;
                e.first = *at++;
            }
            if (!quantity(e.size) || e.size > size_t(end - at)) return;
            e.data = at;
            at += e.size;
        } else {
            if (b & 0x80) {
                running = b;
                if (at == end) return;
                b = *at++;
            } else if (!running) {
                return;
            }
            e.status = running;
            e.first = b;
            const uint8_t kind = running & 0xF0;
            if (kind != 0xC0 && kind != 0xD0) {
                if (at == end) return;
                e.second = *at++;
            }
        }
        if (!visit(e)) return;
    }
}

// Hands the body of each "MTrk" chunk of a file's bytes to `visit(begin, end)`, in order; other
// chunks (the header among them) are passed over. False when a chunk runs past the bytes.
template <typename Visit>
bool ForEachMidiTrack(const uint8_t* at, const uint8_t* end, Visit&& visit) {
    while (end - at >= 8) {
        const uint32_t size =
            uint32_t(at[4]) << 24 | uint32_t(at[5]) << 16 | uint32_t(at[6]) << 8 | uint32_t(at[7]);
        if (size > size_t(end - at) - 8) return false;
        if (at[0] == 'M' && at[1] == 'T' && at[2] == 'r' && at[3] == 'k')
            visit(at + 8, at + 8 + size);
        at += 8 + size_t(size);
    }
    return true;
}

}  // namespace velmo
