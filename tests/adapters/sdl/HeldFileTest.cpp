// The file held open: read through its descriptor after it is gone, every read checked against
// what the file holds now, and a read that the disk keeps too long given up on.
#include "adapters/sdl/HeldFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/FileIo.h"

using namespace velmo;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

struct HeldFileTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("velmo_held_" + std::to_string(getpid()));
    fs::path file = folder / "font.sf2";

    void SetUp() override {
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << "0123456789";
    }
    void TearDown() override { fs::remove_all(folder); }
};

std::string Read(CHeldFile& held, uint64_t at, size_t count) {
    std::string bytes(count, '\0');
    if (!held.ReadAt(at, reinterpret_cast<uint8_t*>(bytes.data()), count)) return "(failed)";
    return bytes;
}

TEST_F(HeldFileTest, OnlyAPlainFileIsHeldAndItOutlivesItsName) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const fs::path& other : {folder / "none", folder / "pipe", fs::path("/dev/zero"), folder})
        EXPECT_FALSE(CHeldFile::Open(other)) << other;
    auto held = CHeldFile::Open(file);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->SizeAtOpen(), 10u);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << "abcdefghij";  // another file under the name
    EXPECT_EQ(Read(*held, 2, 3), "234");
    EXPECT_EQ(Read(*held, 8, 3), "(failed)") << "past its end";
}

TEST_F(HeldFileTest, AFileTruncatedUnderTheDescriptorFailsTheReadsPastItsNewEnd) {
    auto held = CHeldFile::Open(file);
    ASSERT_TRUE(held);
    fs::resize_file(file, 4);
    EXPECT_EQ(Read(*held, 0, 4), "0123");
    EXPECT_EQ(Read(*held, 2, 4), "(failed)");
}

// A read held up as on a hung mount: gSlowMs long at offset 1, at once elsewhere.
std::atomic<int> gSlowMs{0};
bool SlowRead(int fd, uint64_t offset, uint8_t* to, size_t count) {
    if (offset == 1) std::this_thread::sleep_for(std::chrono::milliseconds(gSlowMs.load()));
    return ReadAt(fd, offset, to, count);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Given up on after its patience; while it is still under way later reads fail at once rather
// than wait behind it, and once it has ended reads succeed again.
TEST_F(HeldFileTest, AReadThatTakesLongerThanItsPatienceFailsAndTheNextOnesDoNotWait) {
    gSlowMs = 600;
    auto held = CHeldFile::Open(file, 150ms, SlowRead);
    ASSERT_TRUE(held);
    EXPECT_EQ(Read(*held, 0, 2), "01");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Read(*held, 1, 2), "(failed)");
    EXPECT_GE(MillisecondsSince(start), 140);
    EXPECT_LT(MillisecondsSince(start), 450);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(Read(*held, 0, 2), "(failed)");
    EXPECT_LT(MillisecondsSince(start), 50) << "no wait behind the stuck read";
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(Read(*held, 4, 2), "45") << "the stuck read has ended";
    gSlowMs = 50;
    EXPECT_EQ(Read(*held, 1, 2), "12") << "slow but within its patience";
}

TEST_F(HeldFileTest, ItsEndDoesNotWaitForAStuckRead) {
    gSlowMs = 800;
    auto held = CHeldFile::Open(file, 100ms, SlowRead);
    ASSERT_TRUE(held);
    EXPECT_EQ(Read(*held, 1, 2), "(failed)");
    const auto start = std::chrono::steady_clock::now();
    held.reset();
    EXPECT_LT(MillisecondsSince(start), 50);
    std::this_thread::sleep_for(900ms);  // the reader ends on its own
}

}  // namespace
