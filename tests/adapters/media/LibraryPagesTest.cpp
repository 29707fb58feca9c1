// The pages of libraries loaded after the start given back: only theirs, only where nothing was
// written, and the libraries work on as before; by the audio thread, a while after its load.
#include "adapters/media/LibraryPages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "adapters/media/LazyAudioMedia.h"
#include "adapters/sdl/AudioModule.h"

using namespace velmo;
namespace fs = std::filesystem;

namespace {

#ifdef VELMO_SLOW_AUDIO_MODULE
struct Resident {
    long fromFile = 0, written = 0;  // KiB
};

// What the program holds of the library at `path`: pages as its file has them, and pages the
// loader or the library wrote.
Resident ResidentOf(const fs::path& path) {
    std::ifstream smaps("/proc/self/smaps");
    Resident resident;
    bool ours = false;
    for (std::string line; std::getline(smaps, line);) {
        const size_t dash = line.find('-'), space = line.find(' ');
        if (dash != std::string::npos && space != std::string::npos && dash < space)
            ours = line.ends_with(" " + path.string());
        else if (ours && line.starts_with("Rss:"))
            resident.fromFile += std::stol(line.substr(4));
        else if (ours && line.starts_with("Anonymous:"))
            resident.written += std::stol(line.substr(10));
    }
    resident.fromFile -= resident.written;
    return resident;
}

// Two copies of the slow module, each a library of its own: one loaded before the pages' start,
// one after, each made to note a sound.
struct LibraryPagesTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("velmo_pages_" + std::to_string(getpid()));
    fs::path early = folder / "early.so", late = folder / "late.so";

    void SetUp() override {
        fs::create_directories(folder);
        fs::copy_file(VELMO_SLOW_AUDIO_MODULE, early);
        fs::copy_file(VELMO_SLOW_AUDIO_MODULE, late);
    }
    void TearDown() override { fs::remove_all(folder); }

    static void* Load(const fs::path& path) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_TRUE(module) << dlerror();
        return module;
    }
    static std::string SoundAndLog(void* module, const char* sound) {
        auto calls = reinterpret_cast<VelmoAudioEntry>(dlsym(module, AUDIO_MODULE_ENTRY))();
        calls->playSound(nullptr, sound);
        return reinterpret_cast<const char* (*)()>(dlsym(module, "velmo_slow_audio_log"))();
    }
};

TEST_F(LibraryPagesTest, OnlyTheLibrariesLoadedSinceAreGivenBackAndTheyWorkOn) {
    void* earlyModule = Load(early);
    EXPECT_EQ(SoundAndLog(earlyModule, "a.wav"), "sound a.wav\n");
    CLibraryPages pages;
    EXPECT_FALSE(pages.Grown());
    void* lateModule = Load(late);
    EXPECT_TRUE(pages.Grown());
    auto calls = reinterpret_cast<VelmoAudioEntry>(dlsym(lateModule, AUDIO_MODULE_ENTRY))();
    calls->playSound(nullptr, "b.wav");  // noted in its writable data, read back after
    const Resident before = ResidentOf(late);
    ASSERT_GT(before.fromFile, 0);
    ASSERT_GT(before.written, 0);

    EXPECT_GE(pages.Release(), uint64_t(before.fromFile) * 1024);
    EXPECT_FALSE(pages.Grown());
    const Resident after = ResidentOf(late);
    EXPECT_EQ(after.fromFile, 0);
    EXPECT_EQ(after.written, before.written);
    EXPECT_GT(ResidentOf(early).fromFile, 0) << "loaded before: left alone";
    EXPECT_EQ(SoundAndLog(lateModule, "c.wav"), "sound b.wav\nsound c.wav\n");
    EXPECT_GT(ResidentOf(late).fromFile, 0) << "the code it ran came back";
    dlclose(lateModule);
    dlclose(earlyModule);
}

// The audio thread gives back the pages of what a command loaded, a while after it.
TEST_F(LibraryPagesTest, TheAudioThreadGivesBackWhatItsCommandsLoadedAWhileAfter) {
    CLazyAudioMedia media({early});
    EXPECT_EQ(media.SendCommand("load " + late.string()), 0);
    ASSERT_TRUE(media.Settle(std::chrono::seconds(5)));
    EXPECT_EQ(media.SendCommand("close all"), 0) << "the load succeeded";
    ASSERT_TRUE(media.Settle(std::chrono::seconds(5)));
    EXPECT_GT(ResidentOf(late).fromFile, 0) << "not yet";
    std::this_thread::sleep_for(AUDIO_PAGES_AFTER + std::chrono::milliseconds(500));
    EXPECT_EQ(ResidentOf(late).fromFile, 0);
    EXPECT_GT(ResidentOf(late).written, 0);
}
#endif

}  // namespace
