/*
 * Walks the tracks one after another and gathers their program changes into one set, so a pair
 * asked for twice is held once.
 */
#include "adapters/sdl/MidiPresets.h"

#include <array>

#include "platform/MidiEvents.h"

namespace velmo {

namespace {

constexpr int DRUM_CHANNEL = 9;
constexpr int BANK_SELECT = 0;

void ReadTrack(const uint8_t* begin, const uint8_t* end, std::set<std::pair<int, int>>& presets) {
    std::array<int, 16> bank{};
    ForEachMidiEvent(begin, end, [&](const MidiEvent& e) {
        const int kind = e.status & 0xF0, channel = e.status & 0x0F;
        // The bank counts from here on: bank 8, then program 5, adds (8, 5), and a later bank
        // select leaves that pair alone.
        if (kind == 0xB0 && e.first == BANK_SELECT) bank[size_t(channel)] = e.second;
        if (kind == 0xC0)
            presets.emplace(channel == DRUM_CHANNEL ? DRUM_BANK : bank[size_t(channel)], e.first);
        return true;
    });
}

}  // namespace

std::set<std::pair<int, int>> MidiPresets(const std::vector<uint8_t>& file) {
    std::set<std::pair<int, int>> presets;
    ForEachMidiTrack(
        file.data(), file.data() + file.size(),
        [&](const uint8_t* begin, const uint8_t* end) { ReadTrack(begin, end, presets); });
    return presets;
}

}  // namespace velmo
