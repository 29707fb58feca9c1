#include "platform/SoundFileCheck.h"

#include <algorithm>
#include <cstring>

#include "platform/ByteOrder.h"
#include "platform/MidiEvents.h"

namespace velmo {

namespace {

bool IsId(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

enum : uint16_t {
    WAVE_PCM = 1,
    WAVE_MS_ADPCM = 2,
    WAVE_FLOAT = 3,
    WAVE_ALAW = 6,
    WAVE_MULAW = 7,
    WAVE_IMA_ADPCM = 0x11,
    WAVE_EXTENSIBLE = 0xFFFE,
};

struct WaveFormat {
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
};

std::optional<WaveFormat> ReadFormat(const uint8_t* p, uint32_t size) {
    if (size < 16) return std::nullopt;
    WaveFormat f{LoadLe16(p), LoadLe16(p + 2), LoadLe16(p + 12), LoadLe16(p + 14), LoadLe32(p + 4)};
    // The extensible form names its real format in the first two bytes of its sub-format.
    if (f.tag == WAVE_EXTENSIBLE) {
        if (size < 40) return std::nullopt;
        f.tag = LoadLe16(p + 24);
    }
    return f;
}

bool IsAdpcm(const WaveFormat& f) {
    return f.tag == WAVE_MS_ADPCM || f.tag == WAVE_IMA_ADPCM;
}

bool DecodesFormat(const WaveFormat& f) {
    if (f.channels < 1 || f.channels > 2 || f.rate < 4000 || f.rate > 192000 || f.blockAlign == 0)
        return false;
    switch (f.tag) {
        case WAVE_PCM:
            return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
        case WAVE_FLOAT:
            return f.bits == 32 || f.bits == 64;
        case WAVE_ALAW:
        case WAVE_MULAW:
            return f.bits == 8;
        case WAVE_MS_ADPCM:
        case WAVE_IMA_ADPCM:
            return f.bits == 4;
        default:
            return false;
    }
}

constexpr uint64_t DEVICE_RATE = 44100;

// The data's frames in the file, and once the mixer has them at its device's rate.
struct WaveFrames {
    uint64_t file = 0, device = 0;
};

WaveFrames FramesOf(const WaveFormat& f, uint32_t dataBytes) {
    // ADPCM holds a sample of each channel in four bits.
    const uint64_t frames =
        IsAdpcm(f) ? uint64_t(dataBytes) * 2 / f.channels : dataBytes / f.blockAlign;
    return {frames, frames * DEVICE_RATE / f.rate};
}

// The frames of a RIFF/WAVE of a format the mixer decodes, as IsPlayableWave says.
std::optional<WaveFrames> DecodableFrames(const Bytes& file) {
    const uint8_t* p = file.data();
    if (file.size() < 12 || !IsId(p, "RIFF") || !IsId(p + 8, "WAVE")) return std::nullopt;
    const uint64_t end = uint64_t(LoadLe32(p + 4)) + 8;
    if (end > file.size()) return std::nullopt;
    std::optional<WaveFormat> format;
    std::optional<uint32_t> dataBytes;
    for (uint64_t at = 12; at + 8 <= end;) {
        const uint32_t size = LoadLe32(p + at + 4);
        if (size > end - at - 8) return std::nullopt;
        if (IsId(p + at, "fmt ") && !format) {
            format = ReadFormat(p + at + 8, size);
            if (!format) return std::nullopt;
        } else if (IsId(p + at, "data") && !dataBytes) {
            dataBytes = size;
        }
        at += 8 + uint64_t(size) + (size & 1);
    }
    if (!format || !dataBytes || !DecodesFormat(*format)) return std::nullopt;
    return FramesOf(*format, *dataBytes);
}

constexpr uint32_t MIDI_TEMPO_META = 0x51;
constexpr uint32_t DEFAULT_TEMPO_US = 500000;  // a quarter note, at 120 beats a minute

// Ticks a second at that tempo, or of the time code a negative division gives.
uint64_t TicksPerSecond(uint16_t division, uint32_t tempoUs) {
    if (division & 0x8000) {
        const int framesPerSecond = -int(int8_t(division >> 8));
        return uint64_t(std::max(framesPerSecond, 1)) * std::max(division & 0xFF, 1);
    }
    return std::max<uint64_t>(uint64_t(division) * 1'000'000 / tempoUs, 1);
}

// One track's densest tick and second so far, its system-exclusive messages and the shortest
// quarter note its tempo events set.
struct TrackDensity {
    explicit TrackDensity(uint64_t ticksPerSecond) : ticksPerSecond(ticksPerSecond) {}

    void Add(const MidiEvent& e) {
        if (e.status == MIDI_META && e.first == MIDI_TEMPO_META && e.size == 3) {
            const uint32_t tempo =
                uint32_t(e.data[0]) << 16 | uint32_t(e.data[1]) << 8 | uint32_t(e.data[2]);
            fastestTempo = std::min(fastestTempo, std::max<uint32_t>(tempo, 1));
        }
        tick += e.delta;
        thisTick = e.delta == 0 ? thisTick + 1 : 1;
        if (tick >= secondEnd) {  // into a later second: divided only then, not every event
            const uint64_t start = tick - tick % ticksPerSecond;
            secondEnd = start > UINT64_MAX - ticksPerSecond ? UINT64_MAX : start + ticksPerSecond;
            thisSecond = 0;
        }
        ++thisSecond;
        atOneTick = std::max(atOneTick, thisTick);
        inOneSecond = std::max(inOneSecond, thisSecond);
        if (e.status == MIDI_SYSEX || e.status == MIDI_SYSEX_ESCAPE) ++systemExclusive;
        ++events;
    }

    uint64_t ticksPerSecond;
    uint64_t tick = 0, secondEnd = 0;
    uint32_t thisTick = 0, thisSecond = 0;
    uint32_t atOneTick = 0, inOneSecond = 0, systemExclusive = 0, events = 0;
    uint32_t fastestTempo = DEFAULT_TEMPO_US;
};

// One walk over every track at `ticksPerSecond`, each track's densest moment counted as if all
// of them fell together, until a figure passes `limit`. False then.
bool WalkDensity(const uint8_t* p, const uint8_t* end, uint64_t ticksPerSecond,
                 const MidiDensity& limit, MidiDensity& density, uint32_t& fastestTempo) {
    bool within = true;
    ForEachMidiTrack(p, end, [&](const uint8_t* begin, const uint8_t* trackEnd) {
        if (!within) return;
        TrackDensity track(ticksPerSecond);
        const uint32_t tickRoom = limit.eventsAtOneTick - density.eventsAtOneTick,
                       secondRoom = limit.eventsInOneSecond - density.eventsInOneSecond,
                       exclusiveRoom = limit.systemExclusive - density.systemExclusive,
                       eventRoom = limit.events - density.events;
        ForEachMidiEvent(begin, trackEnd, [&](const MidiEvent& e) {
            track.Add(e);
            within = track.atOneTick <= tickRoom && track.inOneSecond <= secondRoom &&
                     track.systemExclusive <= exclusiveRoom && track.events <= eventRoom;
            return within;
        });
        density.eventsAtOneTick += track.atOneTick;
        density.eventsInOneSecond += track.inOneSecond;
        density.systemExclusive += track.systemExclusive;
        density.events += track.events;
        fastestTempo = std::min(fastestTempo, track.fastestTempo);
    });
    return within;
}

std::optional<Bytes> ReadChecked(const std::string& path, size_t limit,
                                 bool (*check)(const Bytes&)) {
    std::optional<Bytes> bytes = ReadWholeFile(path, limit);
    if (!bytes || !check(*bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

uint64_t WaveBytesAtDeviceFormat(const Bytes& file) {
    const std::optional<WaveFrames> frames = DecodableFrames(file);
    return frames ? std::max<uint64_t>(frames->device * 4, 1) : 0;
}

uint64_t WaveWorkBytes(const Bytes& file) {
    const std::optional<WaveFrames> frames = DecodableFrames(file);
    return frames ? std::max<uint64_t>(std::max(frames->file, frames->device) * 8, 1) : 0;
}

bool IsPlayableWave(const Bytes& file) {
    const uint64_t work = WaveWorkBytes(file);
    return work != 0 && work <= MAX_WAVE_WORK_BYTES;
}

std::optional<MidiDensity> MeasureMidiDensity(const Bytes& file, const MidiDensity& limit) {
    const uint8_t* p = file.data();
    if (file.size() < 14 || !IsId(p, "MThd")) return std::nullopt;
    const uint32_t headerSize = LoadBe32(p + 4);
    if (headerSize < 6 || headerSize > file.size() - 8) return std::nullopt;
    const uint16_t format = LoadBe16(p + 8), tracks = LoadBe16(p + 10), division = LoadBe16(p + 12);
    if (format > 2 || tracks == 0 || tracks > MAX_MIDI_TRACKS || division == 0) return std::nullopt;
    const uint8_t* end = p + file.size();
    int found = 0;
    if (!ForEachMidiTrack(p, end, [&](const uint8_t*, const uint8_t*) { ++found; }) ||
        found < tracks)
        return std::nullopt;
    // A walk at the default tempo counts no more events in a second than one at a faster
    // tempo would: only a file that sets a faster one takes a second walk at it.
    MidiDensity density;
    uint32_t fastestTempo = DEFAULT_TEMPO_US;
    if (!WalkDensity(p, end, TicksPerSecond(division, DEFAULT_TEMPO_US), limit, density,
                     fastestTempo))
        return std::nullopt;
    if (fastestTempo == DEFAULT_TEMPO_US || (division & 0x8000)) return density;
    density = {};
    if (!WalkDensity(p, end, TicksPerSecond(division, fastestTempo), limit, density, fastestTempo))
        return std::nullopt;
    return density;
}

bool IsPlayableMidi(const Bytes& file) {
    return MeasureMidiDensity(file, MIDI_DENSITY_LIMIT).has_value();
}

std::optional<Bytes> ReadCheckedWave(const std::string& path) {
    return ReadChecked(path, MAX_WAVE_FILE_BYTES, IsPlayableWave);
}

std::optional<Bytes> ReadCheckedMidi(const std::string& path) {
    return ReadChecked(path, MAX_MIDI_FILE_BYTES, IsPlayableMidi);
}

}  // namespace velmo
