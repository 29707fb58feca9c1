// The file saved after every turn: its saves trade names with a spare, so no file is made or
// freed per save; the file keeps its mode and the other names it has; the spare is held
// against every cleaner while the game runs and gone when it ends.
#include "platform/FileWithSpare.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <set>

#include "fakes/TempFolder.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

TEST(FileWithSpare, SavesTradeNamesWithOneSpareThatGoesWithIt) {
    TempFolder dir;
    std::set<ino_t> inodes;
    {
        CFileWithSpare file(dir / "kept.vsv");
        for (int save = 0; save < 6; ++save) {
            const Bytes record = Text("record " + std::to_string(save));
            ASSERT_TRUE(file.Save(record));
            EXPECT_EQ(dir.Read("kept.vsv"), record);
            if (save > 0) inodes.insert(StatOf(dir / "kept.vsv").st_ino);
            if (save == 2) ::chmod((dir / "kept.vsv").c_str(), 0640);  // by the player
            if (save > 2) {
                EXPECT_EQ(StatOf(dir / "kept.vsv").st_mode & 07777, 0640u);
            }
            EXPECT_LE(NamesIn(dir.Path()).size(), 2u);
        }
        EXPECT_EQ(inodes.size(), 2u) << "a file made or freed for a save";
        // Another copy's start finds the spare old and leaves it: it is held.
        EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), std::time(nullptr) + 120), 0);
        EXPECT_EQ(NamesIn(dir.Path()).size(), 2u);
    }
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"kept.vsv"});
    EXPECT_EQ(dir.Read("kept.vsv"), Text("record 5"));
}

// A name the player gave the file too sees every save, as a save in place would give it.
TEST(FileWithSpare, AFileWithAnotherNameIsWrittenForBoth) {
    TempFolder dir;
    CFileWithSpare file(dir / "kept.vsv");
    ASSERT_TRUE(file.Save(Text("first")));
    ASSERT_TRUE(file.Save(Text("second")));
    ASSERT_EQ(::link((dir / "kept.vsv").c_str(), (dir / "mine.vsv").c_str()), 0);
    for (const char* text : {"third, longer", "fourth"}) {
        ASSERT_TRUE(file.Save(Text(text)));
        EXPECT_EQ(dir.Read("mine.vsv"), Text(text));
        EXPECT_EQ(StatOf(dir / "kept.vsv").st_ino, StatOf(dir / "mine.vsv").st_ino);
    }
}

TEST(FileWithSpare, RemoveTakesTheFileAndTheSpareAndTheNextSaveStartsOver) {
    TempFolder dir;
    CFileWithSpare file(dir / "kept.vsv");
    for (const char* text : {"one", "two", "three"}) ASSERT_TRUE(file.Save(Text(text)));
    file.Remove();
    EXPECT_TRUE(NamesIn(dir.Path()).empty());
    ASSERT_TRUE(file.Save(Text("four")));
    ASSERT_TRUE(file.Save(Text("five")));
    EXPECT_EQ(dir.Read("kept.vsv"), Text("five"));
}
