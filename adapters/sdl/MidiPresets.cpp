#include "adapters/sdl/MidiPresets.h"

#include <array>
#include <string_view>

namespace velmo {

namespace {

constexpr int DRUM_CHANNEL = 9;
constexpr int BANK_SELECT = 0;

// A cursor over bytes that turns false on the first read past its end.
struct Reader {
    const uint8_t* at;
    const uint8_t* end;

    bool Has(size_t count) const { return size_t(end - at) >= count; }
    int Byte() { return Has(1) ? *at++ : -1; }
    uint32_t Be32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | uint32_t(Byte() & 0xFF);
        return value;
    }
    // A variable-length quantity; -1 when it runs past the end or beyond four bytes.
    int64_t Vlq() {
        int64_t value = 0;
        for (int i = 0; i < 4; ++i) {
            int b = Byte();
            if (b < 0) return -1;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        return -1;
    }
    bool Skip(int64_t count) {
        if (count < 0 || !Has(size_t(count))) return false;
        at += count;
        return true;
    }
    bool Tag(std::string_view tag) {
        if (!Has(4) || std::string_view(reinterpret_cast<const char*>(at), 4) != tag) return false;
        at += 4;
        return true;
    }
};

void ReadTrack(Reader track, std::set<std::pair<int, int>>& presets) {
    std::array<int, 16> bank{};
    int status = 0;
    while (track.Has(1)) {
        if (track.Vlq() < 0) return;
        int first = track.Byte();
        if (first < 0) return;
        if (first == 0xFF) {
            if (track.Byte() < 0 || !track.Skip(track.Vlq())) return;
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            if (!track.Skip(track.Vlq())) return;
            continue;
        }
        if (first & 0x80) {
            status = first;
            first = track.Byte();
        } else if (!status) {
            return;  // data without a status to run on
        }
        int kind = status & 0xF0, channel = status & 0x0F;
        int second = (kind == 0xC0 || kind == 0xD0) ? 0 : track.Byte();
        if (first < 0 || second < 0) return;
        if (kind == 0xB0 && first == BANK_SELECT) bank[size_t(channel)] = second;
        if (kind == 0xC0)
            presets.emplace(channel == DRUM_CHANNEL ? DRUM_BANK : bank[size_t(channel)], first);
    }
}

}  // namespace

std::set<std::pair<int, int>> MidiPresets(const std::vector<uint8_t>& file) {
    std::set<std::pair<int, int>> presets;
    Reader reader{file.data(), file.data() + file.size()};
    while (reader.Has(8)) {
        bool isTrack = reader.Tag("MTrk");
        if (!isTrack) reader.Skip(4);
        uint32_t length = reader.Be32();
        if (!reader.Has(length)) break;
        if (isTrack) ReadTrack({reader.at, reader.at + length}, presets);
        reader.Skip(length);
    }
    return presets;
}

}  // namespace velmo
