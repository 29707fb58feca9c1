// The audio module loaded at the first sound or music command: where it is looked for, a
// program without it playing on silently, and the real module answering music commands.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "adapters/media/LazyAudioMedia.h"

using namespace velmo;
namespace fs = std::filesystem;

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

TEST_F(LazyAudioMediaTest, WithoutTheModuleMusicFailsAndSoundsAreSilent) {
    for (const auto& candidates : {std::vector<std::string>{},
                                   {folder / "missing/libvelmo_audio.so"},
                                   {folder / "libvelmo_audio.so"}}) {
        CLazyAudioMedia media(candidates);
        media.PlaySoundAsync("sound\\click.wav");
        for (const char* command : COMMANDS) EXPECT_NE(media.SendCommand(command), 0) << command;
        media.PlaySoundAsync("sound\\click.wav");
        EXPECT_GT(media.CalendarSeconds(), 0);
    }
}

#ifdef VELMO_AUDIO_MODULE
TEST_F(LazyAudioMediaTest, TheBuiltModuleAnswersMusicCommands) {
    CLazyAudioMedia media(
        {folder / "missing/libvelmo_audio.so", folder / "libvelmo_audio.so", VELMO_AUDIO_MODULE});
    EXPECT_EQ(media.SendCommand("close all"), 0);
    EXPECT_NE(
        media.SendCommand("open " + (folder / "none.mid").string() + " type sequencer alias MUSIC"),
        0);
    media.PlaySoundAsync((folder / "none.wav").string());  // the default tone
    // Only the module's command reader tells an unknown command from a missing device.
    EXPECT_EQ(media.SendCommand("rewind MUSIC"), 2);
}
#endif

}  // namespace
