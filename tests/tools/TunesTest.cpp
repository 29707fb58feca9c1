// The tune and effect writers byte for byte, and the files of the game folder read back by a
// reader of their own: well formed, as long as the game expects, quiet at their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "Effects.h"
#include "MidiFile.h"
#include "Tunes.h"

using namespace tunes;

namespace {

// "0a ff" style hex to bytes; blanks are ignored, so literals may be split anywhere.
Bytes Hex(const std::string& hex) {
    // Removing the blanks first leaves plain digit pairs, so "0a ff" becomes "0aff" and then 0x0A,
    // 0xFF. A single digit left over at the end is dropped.
    std::string digits;
    for (char c : hex)
        if (c != ' ') digits += c;
    Bytes out;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(uint8_t(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// A file that cannot be opened comes back empty rather than as an error, so callers rely on their
// own size or format checks to notice it.
Bytes ReadGameFile(const std::string& name) {
    std::ifstream in(std::string(VELMO_GAME_DIR) + "/" + name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// Joins count bytes, highest first: 01 E0 gives 480. Count may be at most 4, or the high bytes are
// shifted out; at() throws if the range runs past the end.
uint32_t BigEndian(const Bytes& b, size_t at, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | b.at(at + size_t(i));
    return v;
}

// What a standard MIDI file holds, read without the writer's help.
struct MidiSummary {
    int format = -1, division = 0;
    std::vector<uint32_t> trackEnds;              // tick of each end-of-track event
    std::map<uint32_t, uint32_t> tempos;          // tick -> microseconds per quarter
    std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> notes on minus off
    std::map<int, int> notesByChannel;
    // Set only once every track has been read. A reader that stops early leaves it false with the
    // other fields partly filled, so check it before using them.
    bool wellFormed = false;

    // Adds up the stretches between tempo changes, up to the latest track end. Until the first
    // change the MIDI default of 500000 microseconds per quarter holds: with division 480, an end
    // at tick 1200 gives 1200 * 500000 / 480 / 1e6 = 1.25 s.
    double Seconds() const {
        uint32_t end = 0;
        for (uint32_t e : trackEnds) end = std::max(end, e);
        double seconds = 0;
        uint32_t tick = 0, tempo = 500000;
        for (auto [at, value] : tempos) {
            // The map runs in tick order, so the first change past the end finishes the walk.
            // Going on would make the unsigned end - tick below wrap around.
            if (at > end) break;
            seconds += double(at - tick) * tempo / division / 1e6;
            tick = at;
            tempo = value;
        }
        return seconds + double(end - tick) * tempo / division / 1e6;
    }
};

MidiSummary ReadMidi(const Bytes& b) {
    MidiSummary s;
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || BigEndian(b, 4, 4) != 6)
        return s;
    s.format = int(BigEndian(b, 8, 2));
    size_t tracks = BigEndian(b, 10, 2);
    s.division = int(BigEndian(b, 12, 2));
    size_t at = 14;
    for (size_t t = 0; t < tracks; ++t) {
        if (std::string(b.begin() + long(at), b.begin() + long(at) + 4) != "MTrk") return s;
        // The chunk's length does not count its own 8 bytes of name and length.
        size_t end = at + 8 + BigEndian(b, at + 4, 4);
        if (end > b.size()) return s;
        at += 8;
        uint32_t tick = 0;
        bool ended = false;
        while (at < end && !ended) {
            // Delta times hold seven bits per byte, high bits first, with the top bit set on all
            // but the last: 83 60 is 3 * 128 + 96 = 480 ticks.
            uint32_t delta = 0;
            do delta = (delta << 7) | (b[at] & 0x7F);
            while (b[at++] & 0x80);
            tick += delta;
            uint8_t status = b[at++];
            if (status == 0xFF) {
                uint8_t type = b[at++];
                size_t length = b[at++];  // every meta event here is shorter than 128 bytes
                // Tempos from all tracks share one map, since a tempo change applies to the whole
                // file; a later one at the same tick replaces the earlier.
                if (type == 0x51) s.tempos[tick] = BigEndian(b, at, 3);
                if (type == 0x2F) {
                    ended = true;
                    s.trackEnds.push_back(tick);
                }
                at += length;
            } else if (status >= 0x80 && status < 0xF0) {
                int kind = status & 0xF0, channel = status & 0x0F;
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                if (kind == 0xC0 || kind == 0xD0) {
                    at += 1;
                    continue;
                }
                int key = b[at], velocity = b[at + 1];
                at += 2;
                // A note-on with velocity 0 means note-off, so it is counted down below.
                if (kind == 0x90 && velocity > 0) {
                    ++s.sounding[{channel, key}];
                    ++s.notesByChannel[channel];
                } else if (kind == 0x80 || kind == 0x90) {
                    --s.sounding[{channel, key}];
                }
            } else {
                return s;  // running status and system events are not written by the game's tools
            }
        }
        // The end-of-track event must be there and must fall exactly on the end of the chunk.
        if (!ended || at != end) return s;
    }
    s.wellFormed = at == b.size();
    return s;
}

}  // namespace

// The cases sit on both sides of each step in length: 0x7F still fits seven bits, while 0x80 needs
// a second byte.
TEST(MidiWriter, VariableLengthQuantities) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "00"},
        {0x40, "40"},
        {0x7F, "7F"},
        {0x80, "81 00"},
        {0x2000, "C0 00"},
        {0x3FFF, "FF 7F"},
        {0x4000, "81 80 00"},
        {0x1FFFFF, "FF FF 7F"},
        {0x200000, "81 80 80 00"},
        {0x0FFFFFFF, "FF FF FF 7F"},
    };
    for (auto [value, hex] : cases) EXPECT_EQ(VarLength(value), Hex(hex)) << std::hex << value;
}

// Events are added out of order on purpose: the writer must sort them by tick. The last note ends
// at 960, so the end of track at 1200 has a delta of 240, written 81 70.
TEST(MidiWriter, AFileOfOneTrackByteForByte) {
    CMidiTrack track;
    track.Tempo(0, 500000);
    track.Note(480, 480, 2, 60, 100);
    track.Note(0, 480, 2, 60, 90);  // ends where the next starts: the off comes first
    track.Program(0, 2, 12);
    Bytes expected =
        Hex("4D 54 68 64 00 00 00 06 00 01 00 01 01 E0"
            "4D 54 72 6B 00 00 00 21"
            "00 FF 51 03 07 A1 20"
            "00 C2 0C"
            "00 92 3C 5A"
            "83 60 82 3C 00"
            "00 92 3C 64"
            "83 60 82 3C 00"
            "81 70 FF 2F 00");
    EXPECT_EQ(MidiFileBytes(480, {track}, 1200), expected);
}

// Two 16-bit samples make 4 data bytes, so the RIFF size is 36 + 4 = 0x28, and the byte rate is
// 44100 * 2 = 88200.
TEST(WaveWriter, HeaderAndSamplesByteForByte) {
    Bytes expected =
        Hex("52 49 46 46 28 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 01 00"
            "44 AC 00 00 88 58 01 00 02 00 10 00 64 61 74 61 04 00 00 00 01 00 FF 7F");
    EXPECT_EQ(WaveFileBytes({1, 32767}, 44100), expected);
}

TEST(GameTunes, AreWellFormedAndLastAFifthLongerThanTheGameLetsThemPlay) {
    const std::pair<const char*, double> tracks[] = {
        {"midi/music1.mid", 300}, {"midi/music2.mid", 600}, {"midi/music3.mid", 84},
        {"midi/music4.mid", 80},  {"midi/music5.mid", 225}, {"midi/gameover.mid", 0},
        {"midi/table.mid", 0}};
    // A length of 0 marks a short tune, which only has an upper limit. For the others, 84 s means
    // 100.8 s, give or take 1.68.
    for (auto [file, trackLength] : tracks) {
        SCOPED_TRACE(file);
        MidiSummary s = ReadMidi(ReadGameFile(file));
        ASSERT_TRUE(s.wellFormed);
        EXPECT_EQ(s.format, 1);
        EXPECT_EQ(s.division, 480);
        for (auto [note, balance] : s.sounding) EXPECT_EQ(balance, 0) << "a note left sounding";
        double seconds = s.Seconds();
        std::cout << file << ": " << seconds << " s\n";
        if (trackLength > 0) {
            EXPECT_NEAR(seconds, 1.2 * trackLength, 0.02 * trackLength);
            double bpm = 60e6 / s.tempos.begin()->second;
            EXPECT_GE(bpm, 80);
            EXPECT_LE(bpm, 130);
            EXPECT_GE(s.notesByChannel.size(), 4u) << "a full arrangement";
        } else {
            EXPECT_LT(seconds, 10.0) << "a short tune";
        }
    }
}

// Composes everything again and compares it with the files on disk, so the generators must give
// the same bytes on every run.
TEST(GameTunes, TheSameBuildWritesTheSameFiles) {
    for (const Tune& tune : ComposeTunes())
        EXPECT_EQ(tune.bytes, ReadGameFile(tune.file)) << tune.file;
    for (const Effect& effect : MakeEffects())
        EXPECT_EQ(effect.bytes, ReadGameFile(effect.file)) << effect.file;
}

TEST(GameEffects, AreShortQuietPcmSoundsThatStartAndEndAtRest) {
    const std::pair<const char*, double> effects[] = {{"sound/click.wav", 0.150},
                                                      {"sound/sel.wav", 0.150},
                                                      {"sound/move.wav", 0.150},
                                                      {"sound/newballs.wav", 0.400}};
    for (auto [file, longest] : effects) {
        SCOPED_TRACE(file);
        Bytes b = ReadGameFile(file);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        auto le = [&](size_t at, int n) {
            uint32_t v = 0;
            for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
            return v;
        };
        EXPECT_EQ(le(20, 2), 1u) << "PCM";
        EXPECT_EQ(le(22, 2), 1u) << "mono";
        EXPECT_EQ(le(34, 2), 16u) << "16-bit";
        uint32_t rate = le(24, 4), count = le(40, 4) / 2;
        // Two bytes per mono sample: this also keeps the sample reads below inside the file.
        ASSERT_EQ(b.size(), 44u + 2 * count);
        EXPECT_LT(double(count) / rate, longest);
        int peak = 0;
        // The int16_t cast restores the sign, so FF FF is -1; widening to int before abs lets
        // -32768 become 32768.
        for (uint32_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(int(int16_t(le(44 + 2 * i, 2)))));
        EXPECT_LE(peak, 32767 * 3 / 10) << "below the music's peaks";
        EXPECT_GT(peak, 32767 / 20) << "still heard";
        // A sound that begins or breaks off far from zero is heard as a click.
        for (uint32_t i : {0u, 1u, count - 2, count - 1})
            EXPECT_LT(std::abs(int(int16_t(le(44 + 2 * i, 2)))), 300) << i;
    }
}
