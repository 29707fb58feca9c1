// Every input kept under tests/data/fuzz/<reader>/ goes through its reader again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzEntries.h"

namespace fs = std::filesystem;

// No result is compared: the test passes when the readers get through the inputs without crashing
// or raising a failure.
TEST(FuzzRegression, KeptInputsReadWithoutFault) {
    fs::path root = fs::path(VELMO_TEST_DATA) / "fuzz";
    if (!fs::exists(root)) GTEST_SKIP() << "no kept inputs";
    for (const auto& folder : fs::directory_iterator(root)) {
        velmo::fuzz::Entry entry = velmo::fuzz::EntryByName(folder.path().filename().string());
        // The folder's name picks the reader, so a misnamed folder fails here instead of being
        // passed over.
        ASSERT_NE(entry, nullptr) << "no reader named " << folder.path().filename();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            std::ifstream in(file.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            SCOPED_TRACE(file.path().string());
            // An empty file arrives as size 0, possibly with a null pointer.
            entry(bytes.data(), bytes.size());
        }
    }
}
