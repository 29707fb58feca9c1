// Which instruments a MIDI file asks for, read from its bytes, so that their samples can be
// loaded before the tune plays rather than on the audio thread when the player reaches them.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace velmo {

inline constexpr int DRUM_BANK = 128;

// (bank, program) of every program change in the file; on the drum channel the bank is
// DRUM_BANK, elsewhere the bank last selected on that channel in the same track (0 until one
// is). Reading stops at the first malformed chunk or event: what was found until then counts.
std::set<std::pair<int, int>> MidiPresets(const std::vector<uint8_t>& file);

}  // namespace velmo
