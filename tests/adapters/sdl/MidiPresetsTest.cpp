// The instruments read from a MIDI file's bytes, on hand-made files.
#include "adapters/sdl/MidiPresets.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo;

namespace {

using Presets = std::set<std::pair<int, int>>;

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// The length goes in big-endian and is taken from the body, so it always fits: the six bytes of
// HEADER's body give 00 00 00 06. A case that needs a wrong length writes its chunk by hand.
std::string Chunk(const std::string& tag, const std::string& body) {
    size_t n = body.size();
    return tag + char(n >> 24) + char(n >> 16 & 0xFF) + char(n >> 8 & 0xFF) + char(n & 0xFF) + body;
}

// Format 1, two tracks, 0x01E0 = 480 ticks to the quarter note. The explicit count 6 is needed
// because the literal holds zero bytes, at which a plain conversion would stop. Cases with a
// single track use this header too, so the expected sets also hold when the track count doesn't
// match.
const std::string HEADER = Chunk("MThd", std::string("\0\1\0\2\x01\xE0", 6));
const std::string END = std::string("\0\xFF\x2F\0", 4);

}  // namespace

TEST(MidiPresetsTest, ProgramChangesOfEveryTrackWithTheirBanks) {
    struct Case {
        const char* what;
        std::string file;
        Presets expected;
    };
    // A changed literal needs its byte count changed with it. In the running-status case the delta
    // time 81 00 is 128 ticks, and the last two bytes, 00 08, are a delta and a bare program
    // number under the C4 before them, hence {0, 8} after {0, 7}.
    const Case cases[] = {
        {"one per channel, the drum channel in the drum bank",
         HEADER + Chunk("MTrk", std::string("\0\xC0\x30\0\xC1\x00\0\xC9\x10", 9) + END),
         {{0, 48}, {0, 0}, {DRUM_BANK, 16}}},
        {"tracks add up; a repeated program counts once",
         HEADER + Chunk("MTrk", std::string("\0\xC0\x30", 3) + END) +
             Chunk("MTrk", std::string("\0\xC3\x30\0\xC3\x49", 6) + END),
         {{0, 48}, {0, 73}}},
        {"a bank select holds for its channel in its track",
         HEADER + Chunk("MTrk", std::string("\0\xB2\x00\x01\0\xC2\x05\0\xC3\x05", 10) + END) +
             Chunk("MTrk", std::string("\0\xC2\x06", 3) + END),
         {{1, 5}, {0, 5}, {0, 6}}},
        {"running status, notes, meta and system-exclusive events are stepped over",
         HEADER + Chunk("MTrk", std::string("\0\xFF\x03\x02hi\0\xF0\x03\x41\x10\xF7"
                                            "\0\x90\x3C\x40\x81\x00\x3C\x00\0\xC4\x07\0\x08",
                                            25) +
                                    END),
         {{0, 7}, {0, 8}}},
        {"a chunk of another kind is skipped",
         HEADER + Chunk("XFIH", "\xC0\x11") + Chunk("MTrk", std::string("\0\xC0\x12", 3) + END),
         {{0, 18}}},
        {"a track cut short keeps what came before the cut",
         HEADER + Chunk("MTrk", std::string("\0\xC0\x13\0\xB0", 5)),
         {{0, 19}}},
        {"a chunk longer than the file reads nothing of it",
         HEADER + "MTrk" + std::string("\0\0\1\0\0\xC0\x14", 7),
         {}},
        {"data with no status before it ends the track",
         HEADER + Chunk("MTrk", std::string("\0\x15\0\xC0\x16", 5)),
         {}},
        {"no file", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(MidiPresets(Bytes(c.file)), c.expected) << c.what;
}
