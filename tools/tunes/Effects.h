// The game's sound effects, synthesised: 16-bit PCM mono WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MidiFile.h"

namespace tunes {

inline constexpr int EFFECT_RATE = 44100;

// A RIFF/WAVE file: "fmt " chunk of PCM, one channel, 16 bits, then the "data" chunk.
Bytes WaveFileBytes(const std::vector<int16_t>& samples, int rate);

struct Effect {
    std::string file;  // relative to the game folder, '/' separated
    std::vector<int16_t> samples;
    Bytes bytes;
};

std::vector<Effect> MakeEffects();

}  // namespace tunes
