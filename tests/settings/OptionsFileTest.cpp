// The options file byte for byte, and LoadOptions on every kind of file it can meet.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "fakes/TempFolder.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// The 108 bytes of a file written with the defaults, by hand.
Bytes DefaultFile() {
    // Numbers are 32 bits with the low byte first, and a text has its length in front. That puts
    // the version at offset 19, the delays at 23, the four game numbers at 39, the level at 55,
    // the name's length at 59 with its text from 60, and the nine switches from 72 to 107. The
    // tests below patch and cut the file at these offsets.
    return Hex(
        "12 56454c4d4f5f4f5054494f4e535f46494c45"  // 18, "VELMO_OPTIONS_FILE"
        "64000000"                                 // version 100
        "64000000 64000000 64000000 64000000"      // the four delays
        "06000000 03000000 06000000 02000000"      // colours, per turn, initial, minimum
        "02000000"                                 // Normal
        "0c 7374616e646172742e76736e"              // 12, "standart.vsn"
        "01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000");
}

}  // namespace

TEST(OptionsFile, DefaultsWrite108HandComputedBytes) {
    TempFolder dir;
    ASSERT_EQ(SaveOptions(dir.Path(), GameOptions{}), 1);
    Bytes expected = DefaultFile();
    // Checks the handwritten bytes themselves, so a slip in the hex text is not mistaken for an
    // error of SaveOptions.
    ASSERT_EQ(expected.size(), 108u);
    EXPECT_EQ(dir.Read("velmo.dat"), expected);
}

TEST(OptionsFile, LongSkinNameTakesTheLongerPrefixAndShiftsLaterOffsets) {
    TempFolder dir;
    GameOptions o;
    // A length below 255 fits in one byte. For 300 that byte becomes ff and two bytes with the
    // real length follow, low byte first: 2c 01 is 0x012c, or 300.
    o.skinFileName = std::string(300, 's');
    o.selectBallSound = 0;
    ASSERT_EQ(SaveOptions(dir.Path(), o), 1);
    Bytes file = dir.Read("velmo.dat");
    // The default file without its 12 name characters has 96 bytes; the 300 characters and two
    // more length bytes make 398.
    ASSERT_EQ(file.size(), 96u + 300 + 2);
    EXPECT_EQ(Bytes(file.begin() + 59, file.begin() + 62), Hex("ff 2c01"));
    // With an empty name the last switch would begin at 92. Two extra length bytes and 300
    // characters move it to 394, which leaves exactly its four bytes up to the end.
    EXPECT_EQ(Bytes(file.begin() + 92 + 302, file.end()), Int32(0));
}

TEST(OptionsFile, ReadsEveryFieldInOrderAndTakesValuesAsTheyStand) {
    TempFolder dir;
    // The delays are four different numbers and the switches alternate between 0 and 1, so two
    // neighbouring fields read in the wrong order would show.
    Bytes file = Concat({Hex("12"),  Text("VELMO_OPTIONS_FILE"),
                         Int32(100), Int32(11),
                         Int32(12),  Int32(13),
                         Int32(14),  Int32(9),
                         Int32(7),   Int32(5),
                         Int32(4),   Int32(4),
                         Hex("05"),  Text("a.vsn"),
                         Int32(0),   Int32(1),
                         Int32(0),   Int32(1),
                         Int32(0),   Int32(1),
                         Int32(0),   Int32(1),
                         Int32(0),   Text("extra bytes are ignored")});
    dir.Write("velmo.dat", file);
    GameOptions o;
    ASSERT_EQ(LoadOptions(dir.Path(), o), 1);
    EXPECT_EQ(o.ballsAnimationDelay, 11);
    EXPECT_EQ(o.newBallsAnimationDelay, 14);
    EXPECT_EQ(o.colorCount, 9);  // no range is enforced on reading
    EXPECT_EQ(o.ballsPerTurn, 7);
    EXPECT_EQ(o.difficulty, 4);
    EXPECT_EQ(o.skinFileName, "a.vsn");
    EXPECT_EQ(o.showNextOnPanel, 0);
    EXPECT_EQ(o.musicEnabled, 0);
    EXPECT_EQ(o.tableMusic, 1);
    EXPECT_EQ(o.selectBallSound, 0);
}

TEST(OptionsFile, WideSkinNameReadsAsItsEightBitForm) {
    TempFolder dir;
    Bytes file = DefaultFile();
    // The marker ff feff announces a name in 16-bit characters, and 0c counts characters, not
    // bytes: 12 characters take 24 bytes.
    Bytes wide = Concat(
        {Hex("ff feff 0c"), Hex("7300 7400 6100 6e00 6400 6100 7200 7400 2e00 7600 7300 6e00")});
    // Takes out the length byte and the 12 characters, 13 bytes from offset 59, and puts the 28
    // bytes of the wide form in their place.
    file.erase(file.begin() + 59, file.begin() + 72);
    file.insert(file.begin() + 59, wide.begin(), wide.end());
    dir.Write("velmo.dat", file);
    GameOptions o;
    // Differs from the default name, so the comparison below only succeeds if the name was really
    // read from the file.
    o.skinFileName = "other";
    ASSERT_EQ(LoadOptions(dir.Path(), o), 1);
    EXPECT_EQ(o, GameOptions{});
}

// The name also becomes the last part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct RefusedFile {
    const char* name;
    Bytes bytes;
};

// Lets Google Test print the short name for a parameter in place of its raw bytes.
std::ostream& operator<<(std::ostream& os, const RefusedFile& c) {
    return os << c.name;
}

class OptionsFileRefused : public testing::TestWithParam<RefusedFile> {};

TEST_P(OptionsFileRefused, ReturnsZeroChangesNothingAndKeepsABackup) {
    TempFolder dir;
    dir.Write("velmo.dat", GetParam().bytes);
    GameOptions o;
    // Values other than the defaults, so neither a reset nor a partly finished reading could go
    // unnoticed.
    o.colorCount = 5;
    o.skinFileName = "mine.vsn";
    GameOptions before = o;
    EXPECT_EQ(LoadOptions(dir.Path(), o), 0);
    EXPECT_EQ(o, before);
    // The callers write the settings over it next; what it held is set aside first.
    EXPECT_FALSE(dir.Exists("velmo.dat"));
    EXPECT_EQ(dir.Read("velmo.dat.bak"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OptionsFileRefused,
    testing::Values(
        RefusedFile{"Empty", {}},
        RefusedFile{"LowerCaseMagic", Concat({Hex("12"), Text("velmo_options_file"), Int32(100)})},
        RefusedFile{"Version101",
                    [] {
                        Bytes b = DefaultFile();
                        // Offset 19 is the low byte of the version, so 100 becomes 101 and the
                        // rest stays valid.
                        b[19] = 101;
                        return b;
                    }()},
        RefusedFile{"EndsBeforeLastValue",
                    [] {
                        Bytes b = DefaultFile();
                        // 107 bytes remain: the last switch lacks one byte of its four, though all
                        // the values before it are complete.
                        b.resize(b.size() - 1);
                        return b;
                    }()},
        RefusedFile{"EndsInsideSkinName",
                    [] {
                        Bytes b = DefaultFile();
                        // The name begins at offset 60, so 5 of its 12 characters are left.
                        b.resize(65);
                        return b;
                    }()},
        RefusedFile{"SkinNameLengthPastEnd",
                    [] {
                        Bytes b = DefaultFile();
                        // 254 is the largest length that fits in the single byte, but only 48
                        // bytes follow it.
                        b[59] = 0xFE;
                        return b;
                    }()},
        RefusedFile{"Foreign",
                    Text("this is not an options file at all, though it is long enough")}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

TEST(OptionsFile, MissingFileReturnsZero) {
    TempFolder dir;
    GameOptions o;
    // There is nothing to set aside here. Loading reports 0 and does not create the file itself.
    EXPECT_EQ(LoadOptions(dir.Path(), o), 0);
    EXPECT_FALSE(dir.Exists("velmo.dat"));
}

TEST(OptionsFile, SaveIntoAMissingFolderFails) {
    TempFolder dir;
    // The folder has to end in a slash because the file name is appended to it directly. Saving
    // does not create missing folders.
    EXPECT_EQ(SaveOptions(dir / "no/such/folder/", GameOptions{}), 0);
}

TEST(OptionsFile, AWriteCutShortByAFullDiskLeavesTheOldFileWhole) {
    TempFolder dir;
    Bytes old = Text("old settings, kept");
    dir.Write("velmo.dat", old);
    // The size limit holds for a whole process, and a lowered hard limit cannot normally be raised
    // again, so it is set in a child and the test program stays unaffected.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends with _exit, which runs no destructors. Otherwise its copy of the temporary
    // folder object could act on the folder that the parent still has to look at.
    if (child == 0) {
        // The child may write 40 bytes per file, as on a disk that fills up during the save.
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 40 bytes, less than the 108 to be written. Going past the
        // limit would end the process by SIGXFSZ; with that signal ignored, the write fails with
        // an error that SaveOptions can report.
        struct rlimit limit {
            40, 40
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(SaveOptions(dir.Path(), GameOptions{}) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Tells a child that was killed by a signal from one that ended normally, since the exit code
    // only has a meaning for the latter.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    EXPECT_EQ(dir.Read("velmo.dat"), old);
    // The old bytes alone are not enough: a save that fails must also remove whatever it had
    // written beside them.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename(), "velmo.dat") << "a temporary file was left behind";
}
