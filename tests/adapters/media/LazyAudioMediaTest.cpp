// The audio module loaded on a thread of its own: where it is looked for, a program without it
// playing on silently, the game's thread never waiting for it, every sound carried out in turn,
// failures told by the next command, the device resting and the end bounded in time.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "adapters/media/LazyAudioMedia.h"
#include "fakes/CrowdedSounds.h"

using namespace velmo;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const char* COMMANDS[] = {"close all", "open midi\\music1.mid type sequencer alias MUSIC",
                          "play MUSIC from 0", "stop MUSIC", "play MUSIC notify"};

TEST(AudioModuleCandidatesTest, BesideTheProgramThenInTheInstalledLibraryFolder) {
    std::vector<std::string> found = AudioModuleCandidates("/opt/velmo/bin/velmo");
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], "/opt/velmo/bin/libvelmo_audio.so");
    EXPECT_EQ(found[1], "/opt/velmo/lib/velmo/libvelmo_audio.so");
    EXPECT_EQ(found.back(),
              (fs::path("/opt/velmo") / VELMO_INSTALL_LIBDIR / "velmo/libvelmo_audio.so")
                  .lexically_normal());
    EXPECT_LE(found.size(), 3u);
    EXPECT_TRUE(AudioModuleCandidates("").empty());
}

struct LazyAudioMediaTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("velmo_audio_" + std::to_string(getpid()));

    void SetUp() override {
        fs::create_directories(folder);
        std::ofstream(folder / "libvelmo_audio.so") << "not a module";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void TearDown() override { fs::remove_all(folder); }
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

TEST_F(LazyAudioMediaTest, WithoutTheModuleMusicFailsAndSoundsAreSilent) {
    for (const auto& candidates : {std::vector<std::string>{},
                                   {folder / "missing/libvelmo_audio.so"},
                                   {folder / "libvelmo_audio.so"}}) {
        CLazyAudioMedia media(candidates);
        media.PlaySoundAsync("sound\\click.wav");
        ASSERT_TRUE(media.Settle(5s));
        for (const char* command : COMMANDS) EXPECT_NE(media.SendCommand(command), 0) << command;
        media.PlaySoundAsync("sound\\click.wav");
        EXPECT_GT(media.CalendarSeconds(), 0);
    }
}

#ifdef VELMO_SLOW_AUDIO_MODULE
std::string SlowModuleLog() {
    void* module = dlopen(VELMO_SLOW_AUDIO_MODULE, RTLD_NOW | RTLD_NOLOAD);
    if (!module) return "(not loaded)";
    auto log = reinterpret_cast<const char* (*)()>(dlsym(module, "velmo_slow_audio_log"));
    std::string text = log ? log() : "(no log)";
    dlclose(module);
    return text;
}

// The module takes 300 ms to start and a command may keep its thread for seconds: the game's
// calls return at once all the same, and nothing asked for meanwhile is lost or reordered.
TEST_F(LazyAudioMediaTest, TheGameNeverWaitsAndEverySoundIsCarriedOutInTurn) {
    {
        CLazyAudioMedia media({VELMO_SLOW_AUDIO_MODULE});
        auto start = std::chrono::steady_clock::now();
        media.PlaySoundAsync("click.wav");
        EXPECT_EQ(media.SendCommand("fail"), 0) << "not carried out yet";
        media.PlaySoundAsync("sel.wav");
        EXPECT_LT(MillisecondsSince(start), 100) << "nothing waited for the module";
        ASSERT_TRUE(media.Settle(5s));
        EXPECT_EQ(SlowModuleLog(), "sound click.wav\nfail\nsound sel.wav\n");
        EXPECT_EQ(media.SendCommand("wait 1500"), 5) << "the failure, told by the next command";
        EXPECT_EQ(media.SendCommand("close all"), 0) << "told once";
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) media.PlaySoundAsync("move.wav");
        EXPECT_EQ(media.SendCommand("stop MUSIC"), 0);
        EXPECT_LT(MillisecondsSince(start), 100) << "nothing waited behind the long command";
        std::this_thread::sleep_for(100ms);
        start = std::chrono::steady_clock::now();
    }
    // The audio thread was still in its long command: the end did not wait for it.
    std::this_thread::sleep_for(2s);
    const std::string log = SlowModuleLog();
    EXPECT_TRUE(log.starts_with("wait 1500\nclose all\nsound move.wav\n")) << log;
    EXPECT_TRUE(log.ends_with("sound move.wav\nstop MUSIC\ndestroyed\n")) << log;
}

// Asked for while the game's thread is busy, the loading waits for it; what was asked for
// meanwhile is carried out once it has loaded, in turn.
TEST_F(LazyAudioMediaTest, ALoadingLeftForLaterWaitsForItsStartAndLosesNothing) {
    CLazyAudioMedia media({VELMO_SLOW_AUDIO_MODULE});
    std::vector<std::function<void()>> starts;
    media.LoadWhenIdle([&](std::function<void()> start) { starts.push_back(std::move(start)); });
    media.PlaySoundAsync("click.wav");
    EXPECT_EQ(media.SendCommand("close all"), 0);
    media.PlaySoundAsync("sel.wav");
    ASSERT_EQ(starts.size(), 1u) << "asked once";
    EXPECT_FALSE(media.Settle(500ms)) << "nothing loaded, nothing carried out";
    SlowModuleLog();  // what earlier tests left
    starts[0]();
    ASSERT_TRUE(media.Settle(5s));
    EXPECT_EQ(SlowModuleLog(), "sound click.wav\nclose all\nsound sel.wav\n");
    media.PlaySoundAsync("move.wav");
    ASSERT_TRUE(media.Settle(5s));
    EXPECT_EQ(SlowModuleLog(), "sound move.wav\n");
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(LazyAudioMediaTest, TheEndWaitsForTheAudioSideAtMostItsPatience) {
    auto start = std::chrono::steady_clock::now();
    {
        CLazyAudioMedia media({VELMO_SLOW_AUDIO_MODULE});
        media.SendCommand("wait 3000");
        ASSERT_FALSE(media.Settle(500ms));
        start = std::chrono::steady_clock::now();
    }
    EXPECT_LT(MillisecondsSince(start), AUDIO_END_PATIENCE.count() + 100);
    std::this_thread::sleep_for(3s);  // the module's thread ends its command and its object
    EXPECT_EQ(SlowModuleLog(), "wait 3000\ndestroyed\n");
}

TEST_F(LazyAudioMediaTest, TheDeviceRestsAfterAWhileWithoutSoundUntilTheNextOne) {
    CLazyAudioMedia media({VELMO_SLOW_AUDIO_MODULE}, 300ms);
    media.PlaySoundAsync("click.wav");
    ASSERT_TRUE(media.Settle(5s));
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(SlowModuleLog(), "sound click.wav\n") << "not yet";
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(SlowModuleLog(), "rest\n");
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(SlowModuleLog(), "") << "once rested, it waits for the next sound";
    media.PlaySoundAsync("sel.wav");
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(SlowModuleLog(), "sound sel.wav\nrest\n");
}
#endif

#ifdef VELMO_AUDIO_MODULE
TEST_F(LazyAudioMediaTest, TheBuiltModuleAnswersMusicCommands) {
    CLazyAudioMedia media(
        {folder / "missing/libvelmo_audio.so", folder / "libvelmo_audio.so", VELMO_AUDIO_MODULE});
    media.StartLoading();
    ASSERT_TRUE(media.Settle(10s));
    EXPECT_EQ(media.SendCommand("close all"), 0);
    EXPECT_EQ(
        media.SendCommand("open " + (folder / "none.mid").string() + " type sequencer alias MUSIC"),
        0);
    media.PlaySoundAsync((folder / "none.wav").string());  // the default tone
    ASSERT_TRUE(media.Settle(10s));
    EXPECT_NE(media.SendCommand("rewind MUSIC"), 0) << "the missing tune";
    ASSERT_TRUE(media.Settle(10s));
    // Only the module's command reader tells an unknown command from a missing device.
    EXPECT_EQ(media.SendCommand("close all"), 2);
}

bool SynthesizerMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libfluidsynth") != std::string::npos) return true;
    return false;
}

// Effects and the commands around them bring none of the music's libraries; the first tune
// that opens does.
TEST_F(LazyAudioMediaTest, TheSynthesizerIsLoadedOnlyWhenATuneOpens) {
    ASSERT_FALSE(SynthesizerMapped()) << "this program links it itself";
    CLazyAudioMedia media({VELMO_AUDIO_MODULE});
    media.PlaySoundAsync((folder / "none.wav").string());
    const test::SoundBytes wave = test::Wave8(8000, 800);
    std::ofstream(folder / "click.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    media.PlaySoundAsync((folder / "click.wav").string());
    EXPECT_EQ(media.SendCommand("close all"), 0);
    EXPECT_EQ(media.SendCommand("stop MUSIC"), 0);
    ASSERT_TRUE(media.Settle(10s));
    EXPECT_FALSE(SynthesizerMapped());
    const test::SoundBytes tune = test::OneTrackTune({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0});
    std::ofstream(folder / "tune.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(tune.data()), std::streamsize(tune.size()));
    EXPECT_NE(
        media.SendCommand("open " + (folder / "tune.mid").string() + " type sequencer alias MUSIC"),
        0)
        << "the stop before any tune failed, told now";
    ASSERT_TRUE(media.Settle(10s));
    EXPECT_EQ(media.SendCommand("play MUSIC from 0"), 0) << "the tune opened";
    ASSERT_TRUE(media.Settle(10s));
    EXPECT_TRUE(SynthesizerMapped());
}
#endif

}  // namespace
