// The generator's draws and reseeding, and the mapping of stored names to host paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "fakes/TempFolder.h"
#include "platform/FileIo.h"
#include "platform/HostPath.h"
#include "platform/Random.h"

using namespace velmo;
using namespace velmo::test;

TEST(Random, DrawsFifteenBitValuesAndRepeatsAfterTheSameSeed) {
    // One generator is seeded twice here: the known values need seed 1, and the later range check
    // works from any seed.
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
        // Folds each draw onto the 81 cells of a 9 by 9 board. With 20000 draws a cell is hit
        // about 247 times on average, so a missing one means a badly spread generator.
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
    // Only the part that exists takes the spelling found on disk: "skins" becomes "Skins", while
    // "absent" and what follows keep the requested case and just get forward slashes.
    EXPECT_EQ(HostPath(dir.Path() + "skins\\absent\\x.bmp"), dir.Path() + "Skins/absent/x.bmp");
    EXPECT_FALSE(FileOpensForReading(dir.Path() + "skins\\absent\\x.bmp"));
    EXPECT_FALSE(FileOpensForReading(dir.Path() + "Skins"));  // a folder is no file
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
    // The refused save and the successful one together leave exactly two files, so neither may
    // leave a temporary file behind.
    EXPECT_EQ(files, 2);
}
