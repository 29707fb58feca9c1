// Tunes and effects made to weigh on the audio side, for the tests, the benchmarks and the
// fuzzer's seeds: tunes that crowd their events, the densest tune the game's check lets
// through, and effects that pass the check yet grow large once converted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmo::test {

using SoundBytes = std::vector<uint8_t>;

inline void PutBe(SoundBytes& b, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
}
inline void PutLe(SoundBytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A format-0 file of 480 ticks a quarter note holding `events` and an end of track a quarter of
// a second after them.
inline SoundBytes OneTrackTune(SoundBytes events) {
    events.insert(events.end(), {0x81, 0x70, 0xFF, 0x2F, 0x00});
    SoundBytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    PutBe(file, uint32_t(events.size()), 4);
    file.insert(file.end(), events.begin(), events.end());
    return file;
}

// "GM system on" messages at the first tick until the file is about `fileBytes` long.
inline SoundBytes SystemOnFlood(size_t fileBytes) {
    const uint8_t systemOn[] = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    SoundBytes events;
    while (events.size() + sizeof systemOn + 30 <= fileBytes)
        events.insert(events.end(), systemOn, systemOn + sizeof systemOn);
    return OneTrackTune(events);
}

// Note-ons at the first tick, all but the first through running status, until the file is
// about `fileBytes` long.
inline SoundBytes NoteOnFlood(size_t fileBytes) {
    SoundBytes events = {0x00, 0x90, 0x3C, 0x40};
    for (uint8_t note = 0; events.size() + 3 + 30 <= fileBytes; ++note)
        events.insert(events.end(), {0x00, uint8_t(note & 0x7F), 0x40});
    return OneTrackTune(events);
}

// As dense as the check lets through for `seconds` (at 960 ticks a second): four bursts a
// second of `perTick` events at one tick, note-ons and note-offs by turns, the first burst
// opening with `systemExclusive` "GM system on" messages.
inline SoundBytes DensestPassingTune(int seconds, uint32_t perTick, uint32_t systemExclusive) {
    SoundBytes events;
    uint32_t burst = 0;
    for (int s = 0; s < seconds; ++s)
        for (int quarter = 0; quarter < 4; ++quarter, ++burst) {
            for (uint32_t i = 0; i < perTick; ++i) {
                const bool first = i == 0;
                if (first && burst > 0)
                    PutBe(events, 0x8170, 2);  // 240 ticks on
                else
                    events.push_back(0);
                if (burst == 0 && i < systemExclusive) {
                    events.insert(events.end(), {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
                    continue;
                }
                const uint8_t note = uint8_t(36 + (i / 2 + burst) % 60);
                events.insert(events.end(), {uint8_t(i % 2 ? 0x80 : 0x90), note, 0x50});
            }
        }
    return OneTrackTune(events);
}

// A PCM WAV of 8 or 16 bits with `dataBytes` of a soft square wave.
inline SoundBytes PcmWave(uint32_t rate, uint16_t channels, uint16_t bits, size_t dataBytes) {
    const uint16_t blockAlign = uint16_t(channels * bits / 8);
    SoundBytes b = {'R', 'I', 'F', 'F'};
    PutLe(b, uint32_t(36 + dataBytes), 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(b, 16, 4), PutLe(b, 1, 2), PutLe(b, channels, 2), PutLe(b, rate, 4);
    PutLe(b, rate * blockAlign, 4), PutLe(b, blockAlign, 2), PutLe(b, bits, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutLe(b, uint32_t(dataBytes), 4);
    for (size_t i = 0; i < dataBytes; ++i) {
        const bool high = i / blockAlign % 40 < 20;
        b.push_back(bits == 8 ? (high ? 0x90 : 0x70) : i % 2 ? (high ? 0x08 : 0xF8) : 0x00);
    }
    if (dataBytes % 2) b.push_back(0);
    return b;
}

// An 8-bit mono one, the kind that grows most once converted.
inline SoundBytes Wave8(uint32_t rate, size_t dataBytes) {
    return PcmWave(rate, 1, 8, dataBytes);
}

}  // namespace velmo::test
