#include "platform/SoundFileCheck.h"

#include <cstring>

#include "platform/ByteOrder.h"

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

// The data's size once the mixer has it at 44.1 kHz, 16 bits, stereo.
uint64_t DecodedSize(const WaveFormat& f, uint32_t dataBytes) {
    // ADPCM holds a sample of each channel in four bits.
    const uint64_t frames =
        IsAdpcm(f) ? uint64_t(dataBytes) * 2 / f.channels : dataBytes / f.blockAlign;
    return frames * 44100 / f.rate * 4;
}

std::optional<Bytes> ReadChecked(const std::string& path, size_t limit,
                                 bool (*check)(const Bytes&)) {
    std::optional<Bytes> bytes = ReadWholeFile(path, limit);
    if (!bytes || !check(*bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

bool IsPlayableWave(const Bytes& file) {
    const uint8_t* p = file.data();
    if (file.size() < 12 || !IsId(p, "RIFF") || !IsId(p + 8, "WAVE")) return false;
    const uint64_t end = uint64_t(LoadLe32(p + 4)) + 8;
    if (end > file.size()) return false;
    std::optional<WaveFormat> format;
    std::optional<uint32_t> dataBytes;
    for (uint64_t at = 12; at + 8 <= end;) {
        const uint32_t size = LoadLe32(p + at + 4);
        if (size > end - at - 8) return false;
        if (IsId(p + at, "fmt ") && !format) {
            format = ReadFormat(p + at + 8, size);
            if (!format) return false;
        } else if (IsId(p + at, "data") && !dataBytes) {
            dataBytes = size;
        }
        at += 8 + uint64_t(size) + (size & 1);
    }
    return format && dataBytes && DecodesFormat(*format) &&
           DecodedSize(*format, *dataBytes) <= MAX_DECODED_WAVE_BYTES;
}

bool IsPlayableMidi(const Bytes& file) {
    const uint8_t* p = file.data();
    if (file.size() < 14 || !IsId(p, "MThd")) return false;
    const uint32_t headerSize = LoadBe32(p + 4);
    if (headerSize < 6 || headerSize > file.size() - 8) return false;
    const uint16_t format = LoadBe16(p + 8), tracks = LoadBe16(p + 10), division = LoadBe16(p + 12);
    if (format > 2 || tracks == 0 || division == 0) return false;
    int found = 0;
    for (uint64_t at = 8 + uint64_t(headerSize); at + 8 <= file.size();) {
        const uint32_t size = LoadBe32(p + at + 4);
        if (size > file.size() - at - 8) return false;
        if (IsId(p + at, "MTrk")) ++found;
        at += 8 + uint64_t(size);
    }
    return found >= tracks;
}

std::optional<Bytes> ReadCheckedWave(const std::string& path) {
    return ReadChecked(path, MAX_WAVE_FILE_BYTES, IsPlayableWave);
}

std::optional<Bytes> ReadCheckedMidi(const std::string& path) {
    return ReadChecked(path, MAX_MIDI_FILE_BYTES, IsPlayableMidi);
}

}  // namespace velmo
