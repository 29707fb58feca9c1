// The look the game takes at sound effects and tunes before the libraries get them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "fakes/CrowdedSounds.h"
#include "fakes/TempFolder.h"
#include "platform/SoundFileCheck.h"

using namespace velmo;
using namespace velmo::test;

namespace {

Bytes Le(uint32_t v, int n) {
    Bytes b;
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
    return b;
}
Bytes Be(uint32_t v, int n) {
    Bytes b;
    for (int i = n - 1; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
    return b;
}
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes Id(const char* id) {
    return Bytes(id, id + 4);
}
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes c = Cat({Id(id), Le(uint32_t(body.size()), 4), body});
    if (body.size() % 2) c.push_back(0);
    return c;
}
Bytes MidiChunk(const char* id, const Bytes& body) {
    return Cat({Id(id), Be(uint32_t(body.size()), 4), body});
}
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits) {
    return Chunk("fmt ", Cat({Le(tag, 2), Le(channels, 2), Le(rate, 4), Le(rate * blockAlign, 4),
                              Le(blockAlign, 2), Le(bits, 2)}));
}
Bytes Riff(const Bytes& chunks) {
    return Cat({Id("RIFF"), Le(uint32_t(chunks.size() + 4), 4), Id("WAVE"), chunks});
}
Bytes Wave(const Bytes& fmt, size_t dataBytes = 100) {
    return Riff(Cat({fmt, Chunk("data", Bytes(dataBytes, 0x80))}));
}

}  // namespace

// The smallest effect, by hand: 8 kHz, 8 bits, mono, four samples.
TEST(SoundFileCheck, AHandWrittenWaveIsPlayable) {
    const Bytes file = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W',  'A',  'V',  'E',  //
                        'f',  'm',  't', ' ', 16,   0,    0, 0, 1,    0,    1,    0,
                        0x40, 0x1F, 0,   0,   0x40, 0x1F, 0, 0, 1,    0,    8,    0,  //
                        'd',  'a',  't', 'a', 4,    0,    0, 0, 0x80, 0x80, 0x80, 0x80};
    EXPECT_TRUE(IsPlayableWave(file));
    EXPECT_EQ(file, Wave(Fmt(1, 1, 8000, 1, 8), 4));
}

TEST(SoundFileCheck, WavesTheMixerCannotTakeSafelyAreRefused) {
    const Bytes pcm8k = Fmt(1, 1, 8000, 1, 8);
    Bytes claimsMore = Wave(pcm8k);
    claimsMore[36 + 4 + 3] = 0x08;  // the data chunk's size says 128 MiB and more
    Bytes riffBeyond = Wave(pcm8k);
    riffBeyond[4] += 2;
    Bytes extensibleShort = Wave(Fmt(0xFFFE, 2, 44100, 4, 16));
    const struct {
        const char* name;
        Bytes file;
        bool playable;
    } cases[] = {
        {"16-bit stereo at 44.1 kHz", Wave(Fmt(1, 2, 44100, 4, 16)), true},
        {"float, 32 bits", Wave(Fmt(3, 1, 48000, 4, 32)), true},
        {"IMA ADPCM", Wave(Fmt(0x11, 1, 22050, 256, 4)), true},
        {"4 kHz", Wave(Fmt(1, 1, 4000, 1, 8)), true},
        {"192 kHz", Wave(Fmt(1, 1, 192000, 1, 8)), true},
        {"an odd chunk before the format, padded",
         Riff(Cat({Chunk("LIST", {1, 2, 3}), pcm8k, Chunk("data", {1, 2})})), true},
        {"3999 Hz", Wave(Fmt(1, 1, 3999, 1, 8)), false},
        {"192001 Hz", Wave(Fmt(1, 1, 192001, 1, 8)), false},
        {"no channel", Wave(Fmt(1, 0, 8000, 1, 8)), false},
        {"three channels", Wave(Fmt(1, 3, 8000, 3, 8)), false},
        {"12-bit PCM", Wave(Fmt(1, 1, 8000, 2, 12)), false},
        {"MPEG inside", Wave(Fmt(0x55, 1, 8000, 1, 0)), false},
        {"extensible without its sub-format", extensibleShort, false},
        {"no block size", Wave(Fmt(1, 1, 8000, 0, 8)), false},
        {"a data chunk claiming 128 MiB", claimsMore, false},
        {"RIFF longer than the file", riffBeyond, false},
        {"no format", Riff(Chunk("data", {1, 2})), false},
        {"no data", Riff(pcm8k), false},
        {"not RIFF", Bytes(44, 0), false},
        {"empty", {}, false},
        // 6 MiB at 8 kHz 8-bit mono become 132 MB at 44.1 kHz 16-bit stereo.
        {"too long once converted", Wave(pcm8k, size_t(6) << 20), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlayableWave(c.file), c.playable) << c.name;
}

// The converter's work is two channels of 32-bit floats at the higher rate: at 8 kHz, 190,218
// frames become 1,048,576 at 44.1 kHz, 8 MiB of work (4 MiB once converted), a frame more
// 1,048,581; at 192 kHz 1,048,576 frames are 8 MiB of work as they are. IMA ADPCM holds a
// stereo frame in a byte.
TEST(SoundFileCheck, AnEffectsConversionIsBounded) {
    const struct {
        const char* name;
        Bytes file;
        bool playable;
    } cases[] = {
        {"8 kHz 8-bit mono, converted at the bound", Wave(Fmt(1, 1, 8000, 1, 8), 190'218), true},
        {"a frame more", Wave(Fmt(1, 1, 8000, 1, 8), 190'219), false},
        {"192 kHz 8-bit mono at the bound", Wave(Fmt(1, 1, 192000, 1, 8), 1'048'576), true},
        {"a frame more", Wave(Fmt(1, 1, 192000, 1, 8), 1'048'577), false},
        {"192 kHz 16-bit stereo at the bound", Wave(Fmt(1, 2, 192000, 4, 16), 4'194'304), true},
        {"a frame more", Wave(Fmt(1, 2, 192000, 4, 16), 4'194'308), false},
        {"IMA ADPCM stereo at the bound", Wave(Fmt(0x11, 2, 192000, 2048, 4), 1'048'576), true},
        {"a frame more", Wave(Fmt(0x11, 2, 192000, 2048, 4), 1'048'577), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlayableWave(c.file), c.playable) << c.name;
    EXPECT_EQ(WaveBytesAtDeviceFormat(cases[0].file), 4u << 20);
}

// A file at its bound is read whole; a byte more, even past the RIFF chunk, and it is not.
TEST(SoundFileCheck, AnEffectOrATuneAtItsFileBoundIsReadAndAByteMoreIsNot) {
    TempFolder dir;
    const Bytes wave = Wave(Fmt(1, 2, 44100, 4, 16), (4 << 20) - 44);
    const Bytes tuneEnd = {0x00, 0xFF, 0x2F, 0x00};
    // One text meta event fills the file: 22 bytes of headers, 6 before the text, 4 after.
    const size_t text = (1 << 19) - 22 - 6 - 4;
    Bytes track = {0x00,
                   0xFF,
                   0x01,
                   uint8_t(0x80 | text >> 14),
                   uint8_t(0x80 | (text >> 7 & 0x7F)),
                   uint8_t(text & 0x7F)};
    track.resize(track.size() + text, 'a');
    const Bytes tune = Cat({Id("MThd"), Be(6, 4), Be(0, 2), Be(1, 2), Be(96, 2),
                            MidiChunk("MTrk", Cat({track, tuneEnd}))});
    ASSERT_EQ(wave.size(), MAX_WAVE_FILE_BYTES);
    ASSERT_EQ(tune.size(), MAX_MIDI_FILE_BYTES);
    dir.Write("bound.wav", wave);
    dir.Write("past.wav", Cat({wave, {0}}));
    dir.Write("bound.mid", tune);
    dir.Write("past.mid", Cat({tune, {0}}));
    EXPECT_EQ(ReadCheckedWave(dir.Path() + "bound.wav"), wave);
    EXPECT_EQ(ReadCheckedWave(dir.Path() + "past.wav"), std::nullopt);
    EXPECT_EQ(ReadCheckedMidi(dir.Path() + "bound.mid"), tune);
    EXPECT_EQ(ReadCheckedMidi(dir.Path() + "past.mid"), std::nullopt);
}

// What the synthesizer holds of a tune grows with its events; it plays no more than 127
// tracks. A delta time costs nothing, however long.
TEST(SoundFileCheck, ATunesEventsAndTracksAreBounded) {
    const Bytes tuneEnd = {0x00, 0xFF, 0x2F, 0x00};
    auto tune = [](uint16_t format, uint16_t tracks, const Bytes& chunks) {
        return Cat({Id("MThd"), Be(6, 4), Be(format, 2), Be(tracks, 2), Be(96, 2), chunks});
    };
    // Notes a second and more apart (1000 ticks), and the end: `events` in all.
    auto spread = [&](uint32_t events) {
        Bytes body = {0x00, 0x90, 0x3C, 0x40};
        for (uint32_t i = 2; i < events; ++i) body.insert(body.end(), {0x87, 0x68, 0x3C, 0x40});
        return tune(0, 1, MidiChunk("MTrk", Cat({body, tuneEnd})));
    };
    auto ends = [&](uint16_t announced, int chunks) {
        Bytes all;
        for (int i = 0; i < chunks; ++i) all = Cat({all, MidiChunk("MTrk", tuneEnd)});
        return tune(1, announced, all);
    };
    const uint32_t events = MIDI_DENSITY_LIMIT.events;
    const struct {
        const char* name;
        Bytes file;
        bool playable;
    } cases[] = {
        {"49,152 events", spread(events), true},
        {"an event more", spread(events + 1), false},
        {"127 tracks", ends(127, 127), true},
        {"128 tracks", ends(128, 128), false},
        {"128 track chunks, 127 announced", ends(127, 128), true},
        {"the longest delta time",
         tune(0, 1, MidiChunk("MTrk", {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00})), true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlayableMidi(c.file), c.playable) << c.name;
}

TEST(SoundFileCheck, MidiFilesWithTheirTracksInsideArePlayable) {
    const Bytes track = MidiChunk("MTrk", {0x00, 0xFF, 0x2F, 0x00});  // end of track
    auto midi = [&](uint16_t format, uint16_t tracks, uint16_t division, const Bytes& rest) {
        return Cat({Id("MThd"), Be(6, 4), Be(format, 2), Be(tracks, 2), Be(division, 2), rest});
    };
    const Bytes handWritten = {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,    1,    0,
                               96,  'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
    EXPECT_EQ(midi(0, 1, 96, track), handWritten);
    Bytes longTrack = midi(0, 1, 96, track);
    longTrack[21] = 5;  // the track claims a byte more than the file holds
    Bytes longHeader = midi(0, 1, 96, track);
    longHeader[7] = 40;
    const struct {
        const char* name;
        Bytes file;
        bool playable;
    } cases[] = {
        {"one track", handWritten, true},
        {"two tracks and a chunk of another kind",
         midi(1, 2, 480, Cat({track, MidiChunk("XFIH", {1, 2}), track})), true},
        {"format 3", midi(3, 1, 96, track), false},
        {"division 0", midi(0, 1, 0, track), false},
        {"no track announced", midi(0, 0, 96, {}), false},
        {"fewer tracks than announced", midi(1, 2, 96, track), false},
        {"a track beyond the end", longTrack, false},
        {"a header beyond the end", longHeader, false},
        {"a RIFF file", Wave(Fmt(1, 1, 8000, 1, 8)), false},
        {"empty", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlayableMidi(c.file), c.playable) << c.name;
}

// Two tracks by hand: their densest tick and second add up as if they fell together, at the
// fastest tempo the file sets (here twice the default: 1920 ticks a second).
TEST(SoundFileCheck, ATunesDensityCountsEveryTrackAtItsFastestTempo) {
    const Bytes first = MidiChunk("MTrk", {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // tempo
                                           0x00, 0xF0, 0x02, 0x01, 0xF7,              // sysex
                                           0x00, 0x90, 0x3C, 0x40, 0x00, 0x40, 0x40,  // chord
                                           0x8E, 0x00, 0x3C, 0x00,  // 1792 ticks on
                                           0x83, 0x00, 0xFF, 0x2F, 0x00});
    const Bytes second = MidiChunk("MTrk", {0x83, 0x00, 0xC0, 0x05, 0x00, 0xF7, 0x01, 0x00,  //
                                            0x00, 0xFF, 0x2F, 0x00});
    const Bytes file = Cat({Id("MThd"), Be(6, 4), Be(1, 2), Be(2, 2), Be(480, 2), first, second});
    const MidiDensity unbounded = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
    std::optional<MidiDensity> d = MeasureMidiDensity(file, unbounded);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->eventsAtOneTick, 4u + 3u);
    EXPECT_EQ(d->eventsInOneSecond, 5u + 3u);
    EXPECT_EQ(d->systemExclusive, 2u);
    EXPECT_EQ(d->events, 6u + 3u);
    EXPECT_TRUE(MeasureMidiDensity(file, {7, 8, 2, 9}));
    EXPECT_FALSE(MeasureMidiDensity(file, {6, 8, 2, 9}));
    EXPECT_FALSE(MeasureMidiDensity(file, {7, 7, 2, 9}));
    EXPECT_FALSE(MeasureMidiDensity(file, {7, 8, 1, 9}));
    EXPECT_FALSE(MeasureMidiDensity(file, {7, 8, 2, 8}));
}

// Tunes that crowd their events make the synthesizer stall; the densest the bounds allow
// still plays.
TEST(SoundFileCheck, CrowdedTunesAreRefused) {
    const MidiDensity& limit = MIDI_DENSITY_LIMIT;
    // Nearly at the bounds at the default tempo, with a second track that sets a tempo two
    // seconds in: at twice the speed, two of those seconds fall into one.
    auto withTempo = [&](uint8_t high, uint8_t middle, uint8_t low) {
        Bytes file = DensestPassingTune(2, limit.eventsAtOneTick - 1, 0);
        file[9] = 1, file[11] = 2;  // format 1, two tracks
        return Cat({file, MidiChunk("MTrk", {0x8F, 0x00, 0xFF, 0x51, 0x03, high, middle, low, 0x10,
                                             0xFF, 0x2F, 0x00})});
    };
    const struct {
        const char* name;
        Bytes file;
        bool playable;
    } cases[] = {
        {"at every bound", DensestPassingTune(3, limit.eventsAtOneTick, limit.systemExclusive),
         true},
        {"an event more at one tick",
         DensestPassingTune(1, limit.eventsAtOneTick + 1, limit.systemExclusive), false},
        {"a system-exclusive message more",
         DensestPassingTune(1, limit.eventsAtOneTick, limit.systemExclusive + 1), false},
        {"an event more in one second", DensestPassingTune(1, limit.eventsInOneSecond / 3 + 1, 0),
         false},
        {"nearly at the bounds, the default tempo set again", withTempo(0x07, 0xA1, 0x20), true},
        {"nearly at the bounds, then at twice the tempo", withTempo(0x03, 0xD0, 0x90), false},
        {"GM system on flood", SystemOnFlood(size_t(4) << 20), false},
        {"note-on flood by running status", NoteOnFlood(size_t(4) << 20), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlayableMidi(c.file), c.playable) << c.name;
}

// A pipe would block the read for good and /proc/self/pagemap never ends: neither is read past
// what the kind can hold.
TEST(SoundFileCheck, PipesEndlessAndHugeFilesAreRefusedUnread) {
    TempFolder dir;
    ASSERT_EQ(mkfifo((dir.Path() + "pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("/proc/self/pagemap", dir / "endless.mid");
    dir.Write("huge.wav", Wave(Fmt(1, 2, 44100, 4, 16), MAX_WAVE_FILE_BYTES));
    dir.Write("good.wav", Wave(Fmt(1, 2, 44100, 4, 16)));
    EXPECT_EQ(ReadCheckedWave(dir.Path() + "pipe.wav"), std::nullopt);
    EXPECT_EQ(ReadCheckedMidi(dir.Path() + "endless.mid"), std::nullopt);
    EXPECT_EQ(ReadCheckedWave(dir.Path() + "huge.wav"), std::nullopt);
    EXPECT_EQ(ReadCheckedWave(dir.Path() + "good.wav"), Wave(Fmt(1, 2, 44100, 4, 16)));
}

TEST(SoundFileCheck, EveryShippedEffectAndTunePasses) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMO_GAME_DIR)) {
        const std::string path = entry.path().string(), ext = entry.path().extension().string();
        if (ext == ".wav") {
            EXPECT_TRUE(ReadCheckedWave(path)) << path;
        } else if (ext == ".mid") {
            EXPECT_TRUE(ReadCheckedMidi(path)) << path;
        }
        files += ext == ".wav" || ext == ".mid";
    }
    EXPECT_GE(files, 10);
}
