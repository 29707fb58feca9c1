// The generator's draws and reseeding, and the mapping of stored names to host paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "fakes/TempFolder.h"
#include "platform/FileIo.h"
#include "platform/HostPath.h"
#include "platform/Random.h"

using namespace velmo;
using namespace velmo::test;

TEST(Random, DrawsFifteenBitValuesAndRepeatsAfterTheSameSeed) {
    CRandom r;
    r.Seed(1);
    // The classic generator's first draws after seed 1.
    EXPECT_EQ(r.Draw(), 41);
    EXPECT_EQ(r.Draw(), 18467);
    EXPECT_EQ(r.Draw(), 6334);
    std::set<int> cells;
    r.Seed(1700000000);
    for (int i = 0; i < 20000; ++i) {
        int v = r.Draw();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
        cells.insert(v % 81);
    }
    EXPECT_EQ(cells.size(), 81u);
    CRandom a, b;
    a.Seed(77);
    b.Seed(77);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.DrawModulo(9), b.DrawModulo(9));
}

TEST(HostPath, BackslashesBecomeSlashesAndCaseIsMatchedWhereTheExactNameIsMissing) {
    TempFolder dir;
    dir.Write("Skins/Night/Balls.BMP", "x");
    dir.Write("sound/click.wav", "y");
    EXPECT_EQ(HostPath(dir.Path() + "sound\\click.wav"), dir.Path() + "sound/click.wav");
    EXPECT_EQ(HostPath(dir.Path() + "skins\\night\\balls.bmp"),
              dir.Path() + "Skins/Night/Balls.BMP");
    EXPECT_EQ(ReadWholeFile(dir.Path() + "SKINS\\NIGHT\\balls.bmp", 1), Text("x"));
    EXPECT_EQ(HostPath(dir.Path() + "skins\\absent\\x.bmp"), dir.Path() + "Skins/absent/x.bmp");
    EXPECT_FALSE(FileOpensForReading(dir.Path() + "skins\\absent\\x.bmp"));
    EXPECT_FALSE(FileOpensForReading(dir.Path() + "Skins"));  // a folder is no file
}

// Every component matched at depth, and paths the system could never open left as given
// without a look at the disc: 60,000 components of a missing folder, and a long path of
// folders that do exist.
TEST(HostPath, DeepPathsMatchAndPathsBeyondTheSystemLimitAreNotFound) {
    TempFolder dir;
    std::string stored, host;
    for (int i = 0; i < 500; ++i) stored += "d\\", host += "D/";
    dir.Write(host + "Leaf.bmp", "deep");
    EXPECT_EQ(HostPath(dir.Path() + stored + "leaf.BMP"), dir.Path() + host + "Leaf.bmp");
    EXPECT_EQ(ReadWholeFile(dir.Path() + stored + "leaf.bmp", MAX_GAME_FILE_BYTES), Text("deep"));

    std::string endless;
    for (int i = 0; i < 60000; ++i) endless += "x\\";
    endless += "balls.bmp";
    std::string slashed = endless;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    EXPECT_EQ(HostPath(dir.Path() + endless), dir.Path() + slashed);
    EXPECT_FALSE(FileOpensForReading(dir.Path() + endless));

    // Past the limit even where every component exists but for its case.
    std::string tooLong;
    while (tooLong.size() <= 4096) tooLong += "D/../";
    std::string asked = tooLong;
    std::replace(asked.begin(), asked.end(), 'D', 'd');
    EXPECT_EQ(HostPath(dir.Path() + asked + "leaf.bmp"), dir.Path() + asked + "leaf.bmp");
    EXPECT_FALSE(ReadWholeFile(dir.Path() + asked + "leaf.bmp", MAX_GAME_FILE_BYTES));
}

TEST(HostPath, NormaliseRemovesDotSegments) {
    EXPECT_EQ(NormalisePath("/a/b/../c/./d"), "/a/c/d");
    EXPECT_EQ(NormalisePath("/a\\b\\..\\c"), "/a/c");
}

TEST(FileIo, SaveNewFileNeverReplacesAnExistingFile) {
    TempFolder dir;
    dir.Write("skin.vsn", "the player's");
    EXPECT_FALSE(SaveNewFile(dir / "skin.vsn", Text("new")));
    EXPECT_EQ(dir.Read("skin.vsn"), Text("the player's"));
    EXPECT_TRUE(SaveNewFile(dir / "other.vsn", Text("new")));
    EXPECT_EQ(dir.Read("other.vsn"), Text("new"));
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 2);
}
