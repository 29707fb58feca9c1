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

// An effect costs the game what the mixer makes of it, more than the file's size: the file's
// bytes, the samples it holds and the converter's work are held at once. The costliest effect
// these bounds let through (32-bit mono at 192 kHz) adds about 18 MiB while it is converted;
// the game's own are a few kilobytes and last a second or two.
inline constexpr size_t MAX_WAVE_FILE_BYTES = size_t(4) << 20;
// The converter works on 32-bit floats in two channels at the higher of the file's rate and
// the device's: an 8-bit mono file at 192 kHz needs 64 times its size there, a 4 kHz one
// converted to 44.1 kHz stereo twice what it becomes.
inline constexpr uint64_t MAX_WAVE_WORK_BYTES = uint64_t(8) << 20;
// What that leaves an effect once converted to 44.1 kHz 16-bit stereo, as the mixer keeps it:
// about 24 seconds.
inline constexpr uint64_t MAX_DECODED_WAVE_BYTES = MAX_WAVE_WORK_BYTES / 2;
// What the synthesizer makes of a tune is held while it plays: each event takes about 50 bytes
// (80 for a text, whose bytes it copies), beside two copies of the file. The game's tunes are
// a few thousand events in under 100 KB (the longest 22,303 in 93 KB); the costliest tune these
// bounds let through, with every instrument of the sound font, adds about 14 MiB to the game
// playing its own and 24 MiB to one that has played none.
inline constexpr size_t MAX_MIDI_FILE_BYTES = size_t(1) << 19;
// The synthesizer plays no more tracks than this: with 128 or more it plays nothing at all.
inline constexpr uint16_t MAX_MIDI_TRACKS = 127;

// What the mixer holds of an effect once converted to its device's format (44.1 kHz, 16 bits,
// stereo); 0 for a file that is not a RIFF/WAVE of a format the mixer decodes, as below.
uint64_t WaveBytesAtDeviceFormat(const Bytes& file);

// The converter's work for an effect the mixer decodes, as above; 0 for any other file.
uint64_t WaveWorkBytes(const Bytes& file);

// RIFF/WAVE with every chunk inside the bytes held, one "fmt " the mixer decodes (PCM of 8, 16,
// 24 or 32 bits, float of 32 or 64, A-law, mu-law, MS or IMA ADPCM), 1 or 2 channels at 4 to
// 192 kHz, and a "data" chunk whose conversion stays within MAX_WAVE_WORK_BYTES.
bool IsPlayableWave(const Bytes& file);

// How crowded a tune is: its events at its densest tick and in its densest second (each
// track's densest moment counted as if all fell together, at the fastest tempo the file sets),
// its system-exclusive messages and all of its events. The synthesizer handles every event due
// at a tick at once, so a tune that crowds them makes the music stall.
struct MidiDensity {
    uint32_t eventsAtOneTick = 0;
    uint32_t eventsInOneSecond = 0;
    uint32_t systemExclusive = 0;
    uint32_t events = 0;
};

// Far above any tune of the game's kind: the densest shipped tune has 34 events at one tick,
// 54 in one second and no system-exclusive message; a player's tune of a few dozen
// instruments with streams of controllers stays within these too. At the bounds the
// synthesizer spends a few milliseconds on a tick and a few per cent of a core on a second.
// More than twice the events of the longest shipped tune: 6 seconds at the densest, or twenty
// minutes of a tune as busy as the game's busiest.
inline constexpr MidiDensity MIDI_DENSITY_LIMIT = {2048, 8192, 256, 49152};

// "MThd" of format 0, 1 or 2 with a non-zero division and 1 to MAX_MIDI_TRACKS tracks,
// followed by at least as many "MTrk" chunks as it announces, every chunk inside the bytes
// held: its density, unless that passes `limit` (counting stops there).
std::optional<MidiDensity> MeasureMidiDensity(const Bytes& file, const MidiDensity& limit);

// A tune as above within MIDI_DENSITY_LIMIT.
bool IsPlayableMidi(const Bytes& file);

// The file's bytes when it is a plain file within the bound that passes the check above.
std::optional<Bytes> ReadCheckedWave(const std::string& path);
std::optional<Bytes> ReadCheckedMidi(const std::string& path);

}  // namespace velmo
