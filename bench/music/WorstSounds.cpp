#include "WorstSounds.h"

#include <algorithm>
#include <cstdint>

#include "platform/SoundFileCheck.h"

namespace velmo::bench {

namespace {

using test::PutBe;
using test::PutLe;
using test::SoundBytes;

const MidiDensity& LIMIT = MIDI_DENSITY_LIMIT;
constexpr size_t HEADER_BYTES = 14, TRACK_HEADER_BYTES = 8;
const SoundBytes END_OF_TRACK = {0x00, 0xFF, 0x2F, 0x00};

// Events as crowded as the check lets `tracks` tracks be together: bursts at one tick a
// quarter of a second apart (240 ticks at 480 a quarter note and the default tempo).
class CBurstTrack {
  public:
    explicit CBurstTrack(uint16_t tracks)
        : perBurst_(std::min(LIMIT.eventsAtOneTick, LIMIT.eventsInOneSecond / 4) / tracks) {}

    void Add(const SoundBytes& event) {
        if (inBurst_ == perBurst_) {
            PutBe(body_, 0x8170, 2);
            inBurst_ = 0;
        } else {
            body_.push_back(0);
        }
        ++inBurst_;
        body_.insert(body_.end(), event.begin(), event.end());
    }
    // The longest delta time there is: 2^28 - 1 ticks, a few days.
    void AddLongAfter(const SoundBytes& event) {
        PutBe(body_, 0xFFFFFF7F, 4);
        inBurst_ = 1;
        body_.insert(body_.end(), event.begin(), event.end());
    }
    // A full burst leaves no room at its tick for the track's end, which then comes a burst on.
    size_t Size() const { return body_.size() + END_OF_TRACK.size() + (inBurst_ == perBurst_); }
    SoundBytes Chunk() const {
        SoundBytes chunk = {'M', 'T', 'r', 'k'};
        PutBe(chunk, uint32_t(Size()), 4);
        chunk.insert(chunk.end(), body_.begin(), body_.end());
        if (inBurst_ == perBurst_) {
            PutBe(chunk, 0x8170, 2);
            chunk.insert(chunk.end(), END_OF_TRACK.begin() + 1, END_OF_TRACK.end());
        } else {
            chunk.insert(chunk.end(), END_OF_TRACK.begin(), END_OF_TRACK.end());
        }
        return chunk;
    }

  private:
    uint32_t perBurst_;
    uint32_t inBurst_ = 0;
    SoundBytes body_;
};

SoundBytes Tune(const std::vector<CBurstTrack>& tracks) {
    SoundBytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    PutBe(file, uint32_t(tracks.size()), 2);
    PutBe(file, 480, 2);
    for (const CBurstTrack& track : tracks) {
        SoundBytes chunk = track.Chunk();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

constexpr uint32_t PRESET_EVENTS = 256;

// Every program on the first channel, every drum kit on the drums' channel.
void SelectEveryPreset(CBurstTrack& track) {
    for (uint8_t channel : {uint8_t(0xC0), uint8_t(0xC9)})
        for (uint8_t program = 0; program < 128; ++program) track.Add({channel, program});
}

SoundBytes Text(size_t length) {
    SoundBytes text = {0xFF, 0x01};
    for (int shift = 21; shift > 0; shift -= 7)
        if (length >> shift) text.push_back(uint8_t(0x80 | (length >> shift & 0x7F)));
    text.push_back(uint8_t(length & 0x7F));
    text.resize(text.size() + length, 'a');
    return text;
}

// The events left once every preset is selected and every track has its end.
uint32_t EventsLeft(uint32_t tracks) {
    return LIMIT.events - PRESET_EVENTS - tracks;
}

SoundBytes Texts() {
    CBurstTrack track(1);
    SelectEveryPreset(track);
    const uint32_t texts = EventsLeft(1);
    // Each text takes a delta, its three bytes before its text and a byte more a burst.
    const size_t room = MAX_MIDI_FILE_BYTES - HEADER_BYTES - TRACK_HEADER_BYTES - track.Size();
    const size_t each = room / texts - 5;
    for (uint32_t i = 0; i + 1 < texts; ++i) track.Add(Text(each));
    const size_t rest = MAX_MIDI_FILE_BYTES - HEADER_BYTES - TRACK_HEADER_BYTES - track.Size();
    track.Add(Text(rest - 8));  // its delta, status, type and length take up to 8 bytes
    return Tune({track});
}

SoundBytes Notes(uint16_t trackCount) {
    std::vector<CBurstTrack> tracks(trackCount, CBurstTrack(trackCount));
    SelectEveryPreset(tracks[0]);
    const uint32_t each = EventsLeft(trackCount) / trackCount;
    for (CBurstTrack& track : tracks) {
        track.Add({0x90, 60, 64});
        for (uint32_t i = 1; i < each; ++i) track.Add({uint8_t(48 + i % 24), uint8_t(i % 2 * 64)});
    }
    return Tune(tracks);
}

SoundBytes Exclusive() {
    CBurstTrack track(1);
    SelectEveryPreset(track);
    const uint32_t notes = EventsLeft(1) - LIMIT.systemExclusive;
    track.Add({0x90, 60, 64});
    for (uint32_t i = 1; i < notes; ++i) track.Add({uint8_t(48 + i % 24), uint8_t(i % 2 * 64)});
    // Each message takes a delta, its status, three bytes of length and its end.
    const size_t room = MAX_MIDI_FILE_BYTES - HEADER_BYTES - TRACK_HEADER_BYTES - track.Size() -
                        LIMIT.systemExclusive / 2048 - 1;
    const size_t data = room / LIMIT.systemExclusive - 6;
    for (uint32_t i = 0; i < LIMIT.systemExclusive; ++i) {
        SoundBytes message = {0xF0, uint8_t(0x80 | (data + 1) >> 14),
                              uint8_t(0x80 | ((data + 1) >> 7 & 0x7F)), uint8_t((data + 1) & 0x7F)};
        message.resize(message.size() + data, 0x7E);
        message.push_back(0xF7);
        track.Add(message);
    }
    return Tune({track});
}

// One track: every event the longest a delta time can be after the one before.
SoundBytes Deltas() {
    CBurstTrack track(1);
    SelectEveryPreset(track);
    for (uint32_t i = 0; i < EventsLeft(1); ++i) track.AddLongAfter({0xC0, uint8_t(i % 128)});
    return Tune({track});
}

enum : uint16_t { PCM = 1, FLOAT = 3, IMA_ADPCM = 0x11 };

// A RIFF/WAVE of `dataBytes` of silence; IMA ADPCM blocks of 2048 bytes.
SoundBytes Wave(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t dataBytes) {
    const bool adpcm = tag == IMA_ADPCM;
    const uint16_t blockAlign = adpcm ? 2048 : uint16_t(channels * bits / 8);
    const uint32_t formatBytes = adpcm ? 20 : 16;
    SoundBytes b = {'R', 'I', 'F', 'F'};
    PutLe(b, uint32_t(4 + 8 + formatBytes + 8 + dataBytes + dataBytes % 2), 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(b, formatBytes, 4), PutLe(b, tag, 2), PutLe(b, channels, 2), PutLe(b, rate, 4);
    PutLe(b, rate * blockAlign / (adpcm ? 2041 : 1), 4), PutLe(b, blockAlign, 2), PutLe(b, bits, 2);
    if (adpcm) PutLe(b, 2, 2), PutLe(b, (blockAlign - 4 * channels) * 2 / channels + 1, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutLe(b, uint32_t(dataBytes), 4);
    b.resize(b.size() + dataBytes + dataBytes % 2, bits == 8 ? 0x80 : 0);
    return b;
}

constexpr size_t WAVE_HEADER_BYTES = 44;

}  // namespace

std::vector<WorstSound> WorstTunes() {
    return {{"texts", Texts()},
            {"notes", Notes(1)},
            {"tracks", Notes(MAX_MIDI_TRACKS)},
            {"exclusive", Exclusive()},
            {"deltas", Deltas()}};
}

std::vector<WorstSound> WorstEffects() {
    const size_t work = MAX_WAVE_WORK_BYTES / 8, file = MAX_WAVE_FILE_BYTES - WAVE_HEADER_BYTES;
    return {
        {"8-bit mono 192 kHz", Wave(PCM, 1, 192000, 8, work)},
        {"32-bit mono 192 kHz", Wave(PCM, 1, 192000, 32, std::min(work, file / 4) * 4)},
        {"float mono 44.1 kHz", Wave(FLOAT, 1, 44100, 32, std::min(work, file / 4) * 4)},
        {"8-bit mono 4 kHz", Wave(PCM, 1, 4000, 8, size_t(MAX_DECODED_WAVE_BYTES / 44.1) - 8)},
        {"IMA ADPCM 192 kHz", Wave(IMA_ADPCM, 2, 192000, 4, work / 2048 * 2048)},
        {"CD stereo", Wave(PCM, 2, 44100, 16, file / 4 * 4)},
    };
}

}  // namespace velmo::bench
