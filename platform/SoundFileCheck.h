// What the game hands the sound and music libraries: files read with a bound and looked at by
// us first, since the libraries trust what they are given (a WAV header that claims too much
// data overflows the mixer's conversion; the MIDI player reads a pipe until it ends). A file
// that fails is treated as missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileIo.h"

namespace velmo {

// An effect lasts a few seconds: 8 MB hold over a minute of CD-quality stereo.
inline constexpr size_t MAX_WAVE_FILE_BYTES = size_t(8) << 20;
// What an effect may become once converted to 44.1 kHz 16-bit stereo: about three minutes.
inline constexpr uint64_t MAX_DECODED_WAVE_BYTES = uint64_t(32) << 20;
// The game's tunes are a few kilobytes; the longest MIDI files are well under a megabyte.
inline constexpr size_t MAX_MIDI_FILE_BYTES = size_t(4) << 20;

// RIFF/WAVE with every chunk inside the bytes held, one "fmt " the mixer decodes (PCM of 8, 16,
// 24 or 32 bits, float of 32 or 64, A-law, mu-law, MS or IMA ADPCM), 1 or 2 channels at 4 to
// 192 kHz, and a "data" chunk whose decoded size stays within MAX_DECODED_WAVE_BYTES.
bool IsPlayableWave(const Bytes& file);

// "MThd" of format 0, 1 or 2 with a non-zero division, followed by at least as many "MTrk"
// chunks as it announces, every chunk inside the bytes held.
bool IsPlayableMidi(const Bytes& file);

// The file's bytes when it is a plain file within the bound that passes the check above.
std::optional<Bytes> ReadCheckedWave(const std::string& path);
std::optional<Bytes> ReadCheckedMidi(const std::string& path);

}  // namespace velmo
