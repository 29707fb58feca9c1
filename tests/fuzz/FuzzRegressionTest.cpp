// Every input kept under tests/data/fuzz/<reader>/ goes through its reader again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "skins/SkinLoader.h"

namespace fs = std::filesystem;

TEST(FuzzRegression, KeptInputsReadWithoutFault) {
    fs::path root = fs::path(VELMO_TEST_DATA) / "fuzz";
    if (!fs::exists(root)) GTEST_SKIP() << "no kept inputs";
    for (const auto& folder : fs::directory_iterator(root)) {
        velmo::fuzz::Entry entry = velmo::fuzz::EntryByName(folder.path().filename().string());
        ASSERT_NE(entry, nullptr) << "no reader named " << folder.path().filename();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            std::ifstream in(file.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            SCOPED_TRACE(file.path().string());
            entry(bytes.data(), bytes.size());
        }
    }
}

// The skin fuzzer's seeds reach what they are for in its fake game folder: a whole load from
// plain, run-length and bit-field elements, one through deep case-matched folders and one
// through a link, and each kind of path that must fail.
TEST(FuzzRegression, FakeFolderSkinsLoadOrFailAsMeant) {
    using namespace velmo;
    const int expected[] = {SKIN_OK,
                            SKIN_OK,
                            SKIN_OK,
                            SKIN_ELEMENT_NOT_FOUND,
                            SKIN_ELEMENT_NOT_FOUND,
                            SKIN_ELEMENT_NOT_FOUND,
                            SKIN_ELEMENT_NOT_FOUND,
                            SKIN_ELEMENT_CORRUPTED,  // endless
                            SKIN_OK,  // a gigabyte behind a whole picture, never read
                            SKIN_ELEMENT_CORRUPTED};
    std::vector<Bytes> seeds = fuzz::SkinSeeds();
    ASSERT_EQ(seeds.size(), std::size(expected));
    const std::string& folder = fuzz::FakeGameFolder();
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream(folder + "seed.vsn", std::ios::binary)
            .write(reinterpret_cast<const char*>(seeds[i].data()),
                   std::streamsize(seeds[i].size()));
        LoadedSkin loaded;
        EXPECT_EQ(ReadSkin(folder, "seed.vsn", loaded), expected[i]) << "seed " << i;
    }
}
