// The SDL media layer through SDL's disk audio driver: music commands on a generated tune,
// effects replacing each other, and a machine without a device or without a sound font.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "adapters/sdl/SdlMedia.h"
#include "fakes/CrowdedSounds.h"

using namespace velmo;
namespace fs = std::filesystem;

namespace {

// The device and the tune's position, for the checks.
class TestSdlMedia : public CSdlMedia {
  public:
    explicit TestSdlMedia(const std::string& soundFont = DEFAULT_SOUND_FONT)
        : CSdlMedia(soundFont, VELMO_MUSIC_MODULE) {}
    bool HasDevice() { return EnsureDevice(); }
    bool Playing() { return EffectPlaying(); }
    // The MIDI tick the open tune has reached, or -1.
    int MusicTick() { return music_ ? music_->CurrentTick() : -1; }
};

const std::string TUNE = std::string(VELMO_GAME_DIR) + "/midi/music2.mid";
const char* COMMANDS[] = {"close all", "open midi\\music1.mid type sequencer alias MUSIC",
                          "play MUSIC from 0", "stop MUSIC", "play MUSIC notify"};

void Wait(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Waits up to five seconds for the condition.
template <class Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        Wait(10);
    }
    return condition();
}

// A folder of its own, made current, with the game's tune under the game's name for it.
struct SdlMediaTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("velmo_sdl_" + std::to_string(getpid()));
    fs::path previous = fs::current_path();

    void SetUp() override {
        fs::create_directories(folder / "midi");
        fs::copy_file(TUNE, folder / "midi/music2.mid");
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // A 16-bit mono WAV of a quiet tone lasting `ms`.
    void WriteWave(const std::string& name, int ms) {
        int count = 22050 * ms / 1000;
        std::string b = "RIFF" + Le(36 + 2 * count, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) +
                        Le(1, 2) + Le(22050, 4) + Le(44100, 4) + Le(2, 2) + Le(16, 2) + "data" +
                        Le(2 * count, 4);
        for (int i = 0; i < count; ++i) b += Le(i % 50 < 25 ? 2000 : -2000, 2);
        WriteFile(name, b);
    }
    static std::string Le(int value, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += char((unsigned(value) >> (8 * i)) & 0xFF);
        return s;
    }
};

// The loudest sample the device wrote from byte `from` of its output file on.
int LoudestSince(std::uintmax_t from) {
    std::ifstream in(std::getenv("SDL_DISKAUDIOFILE"), std::ios::binary);
    in.seekg(std::streamoff(from));
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    int loudest = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int v = int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(v));
    }
    return loudest;
}

std::uintmax_t OutputSize() {
    return fs::file_size(std::getenv("SDL_DISKAUDIOFILE"));
}

// Bytes that SDL's audio threads, which run the mixer, the music's render thread and the sound
// font's reader have read from files so far.
long AudioThreadReads() {
    long bytes = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        std::ifstream io(task.path() / "io");
        std::string key;
        long value = 0;
        const bool audio = name.starts_with("SDLAudio") || name == MUSIC_THREAD_NAME ||
                           name == FILE_READER_THREAD_NAME;
        while (audio && io >> key >> value)
            if (key == "rchar:") bytes += value;
    }
    return bytes;
}

// SDL's audio threads alive.
int SdlAudioThreads() {
    int count = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("SDLAudio")) ++count;
    }
    return count;
}

void DropFromPageCache(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0) << path;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

}  // namespace

TEST_F(SdlMediaTest, AGeneratedTunePlaysStopsPlaysOnAndStartsOver) {
    TestSdlMedia media;
    ASSERT_TRUE(media.HasDevice());
    EXPECT_EQ(media.SendCommand("close all"), 0);
    EXPECT_EQ(media.SendCommand("open MIDI\\Music2.MID type sequencer alias MUSIC"), 0);
    EXPECT_NE(media.SendCommand("open midi\\music2.mid type sequencer alias MUSIC"), 0)
        << "one at a time";
    EXPECT_EQ(media.MusicTick(), 0);
    std::uintmax_t before = OutputSize();
    EXPECT_EQ(media.SendCommand("play MUSIC from 0"), 0);
    ASSERT_TRUE(Eventually([&] { return media.MusicTick() > 1500; }));
    EXPECT_GT(LoudestSince(before), 300) << "the music is heard";

    EXPECT_EQ(media.SendCommand("stop MUSIC"), 0);
    Wait(100);
    int stoppedAt = media.MusicTick();
    Wait(300);
    EXPECT_EQ(media.MusicTick(), stoppedAt) << "stopped music stands still";
    EXPECT_EQ(media.SendCommand("play MUSIC notify"), 0);
    ASSERT_TRUE(Eventually([&] { return media.MusicTick() > stoppedAt + 100; }));
    EXPECT_LT(media.MusicTick(), stoppedAt + 2000) << "plays on from where it stopped";

    int reached = media.MusicTick();
    EXPECT_EQ(media.SendCommand("play MUSIC from 0"), 0);
    ASSERT_TRUE(Eventually([&] { return media.MusicTick() < reached; }));
    EXPECT_LT(media.MusicTick(), 1000) << "starts over";

    EXPECT_EQ(media.SendCommand("close all"), 0);
    EXPECT_EQ(media.MusicTick(), -1);
    EXPECT_NE(media.SendCommand("play MUSIC notify"), 0) << "nothing is open";
    EXPECT_NE(media.SendCommand("stop MUSIC"), 0);
    EXPECT_NE(media.SendCommand("play MUSIC from 0"), 0);
    EXPECT_EQ(media.SendCommand("close all"), 0);
}

// Reading on the audio thread would make the sound stutter at a track start while the disk
// is slow: the tune and its instruments are read before it plays. Once the open has been carried
// out, nothing is read while it plays, not even through the font's reader.
TEST_F(SdlMediaTest, PlayingATuneReadsNothingOnTheAudioThread) {
    TestSdlMedia media;
    ASSERT_EQ(media.SendCommand("close all"), 0);
    for (int start = 0; start < 2; ++start) {
        DropFromPageCache(DEFAULT_SOUND_FONT);
        DropFromPageCache("midi/music2.mid");
        ASSERT_EQ(media.SendCommand("close all"), 0);
        ASSERT_EQ(media.SendCommand("open midi\\music2.mid type sequencer alias MUSIC"), 0);
        ASSERT_EQ(media.MusicTick(), 0);  // the instruments read
        const long before = AudioThreadReads();
        std::uintmax_t from = OutputSize();
        ASSERT_EQ(media.SendCommand("play MUSIC from 0"), 0);
        ASSERT_TRUE(Eventually([&] { return media.MusicTick() > 1500; }));
        EXPECT_GT(LoudestSince(from), 300) << "the music is heard";
        EXPECT_EQ(AudioThreadReads(), before);
    }
}

TEST_F(SdlMediaTest, ATuneThatPlayedToItsEndIsNotStartedAgainByPlayingOn) {
    TestSdlMedia media;
    // One half-second note at the default tempo.
    WriteFile("midi/note.mid", std::string("MThd\0\0\0\6\0\0\0\1\x01\xE0MTrk\0\0\0\x0D"
                                           "\0\x90\x3C\x40\x83\x60\x80\x3C\0\0\xFF\x2F\0",
                                           35));
    ASSERT_EQ(media.SendCommand("open midi\\note.mid type sequencer alias MUSIC"), 0);
    ASSERT_EQ(media.SendCommand("play MUSIC from 0"), 0);
    int end = -1;
    for (int i = 0; i < 50 && end != media.MusicTick();
         ++i) {  // the player lets the last notes ring out
        end = media.MusicTick();
        Wait(200);
    }
    ASSERT_GE(end, 480);
    ASSERT_EQ(media.MusicTick(), end) << "the tune has ended";
    EXPECT_EQ(media.SendCommand("play MUSIC notify"), 0);
    Wait(300);
    EXPECT_EQ(media.MusicTick(), end);
    EXPECT_EQ(media.SendCommand("play MUSIC from 0"), 0);
    EXPECT_TRUE(Eventually([&] { return media.MusicTick() < end; }))
        << "from the start it plays again";
}

// A tune that crowds its events, which would stall the synthesizer, is refused as a missing one.
TEST_F(SdlMediaTest, OpenRefusesWhatIsNotAMidiFileAndUnknownCommandsFail) {
    TestSdlMedia media;
    WriteFile("midi/garbage.mid", std::string(2000, '\x5A'));
    WriteFile("midi/empty.mid", "");
    const test::SoundBytes crowded = test::NoteOnFlood(10000);
    WriteFile("midi/crowded.mid", std::string(crowded.begin(), crowded.end()));
    for (const char* name : {"midi\\missing.mid", "midi\\garbage.mid", "midi\\empty.mid",
                             "midi\\crowded.mid", "midi"}) {
        EXPECT_NE(media.SendCommand(std::string("open ") + name + " type sequencer alias MUSIC"), 0)
            << name;
        EXPECT_EQ(media.MusicTick(), -1) << name;
    }
    for (const char* text :
         {"", "open", "play MUSIC", "open  type sequencer alias MUSIC", "close MUSIC"})
        EXPECT_NE(media.SendCommand(text), 0) << '"' << text << '"';
}

TEST_F(SdlMediaTest, AnEffectReplacesTheOneStillPlaying) {
    TestSdlMedia media;
    WriteWave("long.wav", 2000);
    WriteWave("short.wav", 100);
    media.PlaySoundAsync(fs::path(folder / "long.wav").string());
    EXPECT_TRUE(media.Playing());
    media.PlaySoundAsync(folder.string() + "/SHORT.WAV");
    EXPECT_TRUE(media.Playing());
    Wait(600);
    EXPECT_FALSE(media.Playing()) << "the long sound was cut off by the short one";

    media.PlaySoundAsync(folder.string() + "/missing.wav");  // the default sound instead
    EXPECT_TRUE(media.Playing());
    Wait(400);
    EXPECT_FALSE(media.Playing());
}

// What SDL_mixer made of an effect for the game's device, which the device's own conversion
// and mix must give to the byte: opened on a disk device of its own, while the game's rests.
std::string MixerBytes(const test::SoundBytes& wave) {
    const std::string output = std::getenv("SDL_DISKAUDIOFILE");
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    std::string bytes;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
        if (Mix_Chunk* chunk =
                Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1)) {
            bytes.assign(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    return bytes;
}

// Effects sound as they did through SDL_mixer: each format converted and mixed over the silent
// music to the same bytes, one after the other in the device's output.
TEST_F(SdlMediaTest, AnEffectReachesTheDeviceAsTheMixerMadeIt) {
    const test::SoundBytes waves[] = {test::Wave8(8000, 3000), test::PcmWave(22050, 1, 16, 9000),
                                      test::PcmWave(11025, 2, 8, 5000),
                                      test::PcmWave(44100, 2, 16, 20000),
                                      test::PcmWave(48000, 2, 16, 19200)};
    std::vector<std::string> made;
    for (const test::SoundBytes& wave : waves) made.push_back(MixerBytes(wave));
    TestSdlMedia media;
    for (size_t i = 0; i < made.size(); ++i) {
        ASSERT_GT(made[i].size(), 4000u);
        const std::string name = "effect" + std::to_string(i) + ".wav";
        WriteFile(name, std::string(waves[i].begin(), waves[i].end()));
        ASSERT_TRUE(media.HasDevice());
        const std::uintmax_t from = OutputSize();
        media.PlaySoundAsync((folder / name).string());
        ASSERT_TRUE(Eventually([&] { return !media.Playing(); }));
        Wait(100);  // the buffer that ended it is written
        std::ifstream in(std::getenv("SDL_DISKAUDIOFILE"), std::ios::binary);
        in.seekg(std::streamoff(from));
        const std::string written((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(written.find(made[i]), std::string::npos)
            << "the " << made[i].size() << " bytes of a wave of " << waves[i].size() << " bytes";
    }
}

// An idle window runs no audio thread: the device closes when nothing sounds, effect or music,
// and opens again for the next sound or command, the music playing on from where it stood.
TEST_F(SdlMediaTest, TheDeviceRestsOnlyWhileNothingSounds) {
    TestSdlMedia media;
    WriteWave("long.wav", 800);
    const std::string wave = (folder / "long.wav").string();
    media.PlaySoundAsync(wave);
    EXPECT_FALSE(media.Rest()) << "an effect plays";
    ASSERT_TRUE(Eventually([&] { return !media.Playing(); }));
    EXPECT_TRUE(media.Rest());
    EXPECT_EQ(SdlAudioThreads(), 0);
    EXPECT_TRUE(media.Rest()) << "at rest it stays so";
    media.PlaySoundAsync(wave);
    EXPECT_TRUE(media.Playing()) << "the next sound opens it again";
    EXPECT_TRUE(Eventually([] { return SdlAudioThreads() > 0; }));

    ASSERT_EQ(media.SendCommand("open midi\\music2.mid type sequencer alias MUSIC"), 0);
    ASSERT_EQ(media.SendCommand("play MUSIC from 0"), 0);
    ASSERT_TRUE(Eventually([&] { return media.MusicTick() > 500 && !media.Playing(); }));
    EXPECT_FALSE(media.Rest()) << "the music plays";
    ASSERT_EQ(media.SendCommand("stop MUSIC"), 0);
    EXPECT_TRUE(Eventually([&] { return media.Rest(); })) << "once its last notes have rung out";
    EXPECT_EQ(SdlAudioThreads(), 0);
    const int stoppedAt = media.MusicTick();
    ASSERT_EQ(media.SendCommand("play MUSIC notify"), 0);
    const std::uintmax_t from = 0;  // the device opened again writes its file anew
    ASSERT_TRUE(Eventually([&] { return media.MusicTick() > stoppedAt + 500; }));
    EXPECT_LT(media.MusicTick(), stoppedAt + 3000) << "plays on from where it stopped";
    EXPECT_GT(LoudestSince(from), 300) << "and is heard";
}

// What could crash the mixer or block the window is never handed to it: the default sound
// plays instead, as for a missing file.
TEST_F(SdlMediaTest, AnEffectThatFailsTheCheckPlaysTheDefaultSound) {
    TestSdlMedia media;
    // 8 kHz, 8 bits, mono, with all of its 128 MiB of data there (a sparse file).
    const int data = 128 << 20;
    WriteFile("huge.wav", "RIFF" + Le(36 + data, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) +
                              Le(8000, 4) + Le(8000, 4) + Le(1, 2) + Le(8, 2) + "data" +
                              Le(data, 4));
    fs::resize_file(folder / "huge.wav", 44 + std::uintmax_t(data));
    ASSERT_EQ(mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
    for (const char* name : {"/huge.wav", "/pipe.wav"}) {
        media.PlaySoundAsync(folder.string() + name);
        EXPECT_TRUE(media.Playing()) << name;
        EXPECT_TRUE(Eventually([&] { return !media.Playing(); })) << "the short default";
    }
}

// Effects take 32 MiB at most together as the mixer holds them: eight of about 4 MB fit, a
// ninth plays the default sound, and so does it on every later play.
TEST_F(SdlMediaTest, AnEffectBeyondWhatAllEffectsMayHoldPlaysTheDefaultSound) {
    TestSdlMedia media;
    const test::SoundBytes long8k = test::Wave8(8000, 180'000);  // 3.97 MB at 44.1 kHz stereo
    for (char name = 'a'; name <= 'i'; ++name)
        WriteFile(std::string(1, name) + ".wav", std::string(long8k.begin(), long8k.end()));
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "i", "a"}) {
        media.PlaySoundAsync((folder / (std::string(name) + ".wav")).string());
        Wait(300);
        EXPECT_EQ(media.Playing(), std::string(name) != "i") << name;
    }
}

// A pipe would block the read for good and a device may never end: neither is a sound font.
TEST_F(SdlMediaTest, WithoutASoundFontEveryMusicCommandFailsOnceOpenHasTried) {
    ASSERT_EQ(mkfifo((folder / "pipe.sf2").c_str(), 0600), 0);
    for (const std::string& font : {folder.string() + "/none.sf2", folder.string() + "/pipe.sf2",
                                    std::string("/dev/zero"), folder.string()}) {
        TestSdlMedia media(font);
        EXPECT_NE(media.SendCommand("open midi\\music2.mid type sequencer alias MUSIC"), 0);
        for (const char* command : COMMANDS)
            EXPECT_NE(media.SendCommand(command), 0) << font << ": " << command;
        media.PlaySoundAsync(folder.string() + "/missing.wav");
    }
}

// The font is held from the start: removed, it plays on. Truncated under the descriptor, the
// font that a tune of other instruments needs fails to load: that tune is silent, without a
// crash, and so is the next; once the file is whole again the next tune is heard.
TEST_F(SdlMediaTest, ASoundFontChangedUnderTheGameSilencesTheMusicUntilItIsWholeAgain) {
    const fs::path font = folder / "font.sf2";
    fs::copy_file(DEFAULT_SOUND_FONT, font);
    std::ifstream in(font, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    fs::copy_file(std::string(VELMO_GAME_DIR) + "/midi/music1.mid", folder / "midi/music1.mid");
    TestSdlMedia media(font.string());
    fs::remove(font);
    auto play = [&](const std::string& tune) {
        EXPECT_EQ(media.SendCommand("close all"), 0);
        Wait(1500);  // the last notes ring out
        EXPECT_EQ(media.SendCommand("open midi\\" + tune + " type sequencer alias MUSIC"), 0);
        const std::uintmax_t from = OutputSize();
        EXPECT_EQ(media.SendCommand("play MUSIC from 0"), 0);
        EXPECT_TRUE(Eventually([&] { return media.MusicTick() > 1500; }));
        return LoudestSince(from);
    };
    EXPECT_GT(play("music2.mid"), 300) << "removed, it is still there";
    // The held descriptor is the only way left to the file's bytes.
    std::string held;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
        if (fs::read_symlink(entry).string().starts_with(font.string())) held = entry.path();
    ASSERT_FALSE(held.empty());
    ASSERT_EQ(truncate(held.c_str(), 4096), 0);
    EXPECT_LT(play("music1.mid"), 50) << "truncated: the font for other instruments fails";
    EXPECT_LT(play("music2.mid"), 50) << "and no font is left";
    std::ofstream(held, std::ios::binary | std::ios::in | std::ios::out) << whole;
    EXPECT_GT(play("music1.mid"), 300) << "whole again";
}

TEST_F(SdlMediaTest, WithoutAnAudioDeviceEveryMusicCommandFailsAndSoundsDoNothing) {
    std::string driver = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        TestSdlMedia media;
        EXPECT_FALSE(media.HasDevice());
        for (const char* command : COMMANDS) EXPECT_NE(media.SendCommand(command), 0) << command;
        media.PlaySoundAsync(folder.string() + "/missing.wav");
        uint32_t start = media.TimeGetTime();
        media.Sleep(20);
        EXPECT_GE(media.TimeGetTime() - start, 20u);
        EXPECT_GT(media.CalendarSeconds(), 1'600'000'000);
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}
