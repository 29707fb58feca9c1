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
// What an effect may become once converted to 44.1 kHz 16-bit stereo: about a minute and a
// half, where the game's own last a second or two. The mixer keeps every effect it has played,
// all of them together within a bound of their own.
inline constexpr uint64_t MAX_DECODED_WAVE_BYTES = uint64_t(16) << 20;
// The game's tunes are a few kilobytes; the longest MIDI files are well under a megabyte.
inline constexpr size_t MAX_MIDI_FILE_BYTES = size_t(4) << 20;

// What the mixer holds of an effect once converted to its device's format (44.1 kHz, 16 bits,
// stereo); 0 for a file that is not a RIFF/WAVE of a format the mixer decodes, as below.
uint64_t WaveBytesAtDeviceFormat(const Bytes& file);

// RIFF/WAVE with every chunk inside the bytes held, one "fmt " the mixer decodes (PCM of 8, 16,
// 24 or 32 bits, float of 32 or 64, A-law, mu-law, MS or IMA ADPCM), 1 or 2 channels at 4 to
// 192 kHz, and a "data" chunk whose decoded size stays within MAX_DECODED_WAVE_BYTES.
bool IsPlayableWave(const Bytes& file);

// How crowded a tune is: its events at its densest tick and in its densest second (each
// track's densest moment counted as if all fell together, at the fastest tempo the file sets)
// and its system-exclusive messages. The synthesizer handles every event due at a tick at
// once, so a tune that crowds them makes the music stall.
struct MidiDensity {
    uint32_t eventsAtOneTick = 0;
    uint32_t eventsInOneSecond = 0;
    uint32_t systemExclusive = 0;
};

// Far above any tune of the game's kind: the densest shipped tune has 34 events at one tick,
// 54 in one second and no system-exclusive message; a player's tune of a few dozen
// instruments with streams of controllers stays within these too. At the bounds the
// synthesizer spends a few milliseconds on a tick and a few per cent of a core on a second.
inline constexpr MidiDensity MIDI_DENSITY_LIMIT = {2048, 8192, 256};

// "MThd" of format 0, 1 or 2 with a non-zero division, followed by at least as many "MTrk"
// chunks as it announces, every chunk inside the bytes held: its density, unless that passes
// `limit` (counting stops there).
std::optional<MidiDensity> MeasureMidiDensity(const Bytes& file, const MidiDensity& limit);

// A tune as above within MIDI_DENSITY_LIMIT.
bool IsPlayableMidi(const Bytes& file);

// The file's bytes when it is a plain file within the bound that passes the check above.
std::optional<Bytes> ReadCheckedWave(const std::string& path);
std::optional<Bytes> ReadCheckedMidi(const std::string& path);

}  // namespace velmo
