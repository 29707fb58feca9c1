// The best-players file byte for byte, what LoadTables does with every kind of file it meets,
// and that a failed write never costs the scores already there.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "fakes/TempFolder.h"
#include "scores/BestPlayersFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// The text is preceded by its length in one byte and the number is little endian. Together that is
// 1 + 17 + 4 = 22 bytes, so the first place starts at offset 22.
const char* const HEADER =
    "11 56454c4d4f5f5441424c45535f46494c45 64000000";  // 17, "VELMO_TABLES_FILE", 100
// One length byte, five letters and two numbers of four bytes: 14 bytes per default place.
const char* const DEFAULT_PLACE = "05 546172736b 02000000 02000000";  // "Tarsk", 2, 2

Bytes DefaultFile() {
    std::string hex = HEADER;
    for (int i = 0; i < 30; ++i) hex += DEFAULT_PLACE;
    return Hex(hex);
}

// The length goes into a single byte without a marker, so this helper is for names shorter than
// 255 characters. Longer ones are stored with the ff prefix that LongNameTakesTheLongPrefix
// checks.
Bytes Place(const std::string& name, int32_t score, int32_t bestShot) {
    return Concat({Bytes{uint8_t(name.size())}, Text(name), Int32(score), Int32(bestShot)});
}

// Ten places of one table, named after the table's letter.
Bytes TableBytes(char letter) {
    // Place 3 of table 'n' is "n3" with score 97 and best shot 3. TableOf builds the same entries
    // in memory, so the two formulas have to change together.
    Bytes out;
    for (int i = 0; i < 10; ++i) {
        Bytes place = Place(std::string(1, letter) + std::to_string(i), 100 - i, i);
        out.insert(out.end(), place.begin(), place.end());
    }
    return out;
}

Bytes DefaultTableBytes() {
    std::string hex;
    for (int i = 0; i < 10; ++i) hex += DEFAULT_PLACE;
    return Hex(hex);
}

BestPlayersTable TableOf(char letter) {
    BestPlayersTable table;
    for (int i = 0; i < 10; ++i)
        table[size_t(i)] = {std::string(1, letter) + std::to_string(i), 100 - i, i};
    return table;
}

// No two of the 30 entries are alike and none is a default, so swapped tables, swapped places and
// a silent reset all show in a comparison.
BestPlayersTables Distinct() {
    BestPlayersTables t;
    t.Of(1) = TableOf('e');
    t.Of(2) = TableOf('n');
    t.Of(3) = TableOf('h');
    return t;
}

Bytes DistinctFile() {
    // The tables follow one another without separator or count; just their order tells Easy,
    // Normal and Hard apart.
    return Concat({Hex(HEADER), TableBytes('e'), TableBytes('n'), TableBytes('h')});
}

// Runs `body` in a child that may write only 100 bytes per file, as on a disk that is full;
// true when the body returned true.
bool WithFullDisk(const std::function<bool()>& body) {
    // What the body changes in captured variables stays in the child; the parent sees its return
    // value and the files on disk. A fork that fails counts as false, so the test fails rather
    // than passing unchecked.
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are lowered. SIGXFSZ is ignored above, because it would
        // otherwise end the child at the write that should merely fail.
        struct rlimit limit {
            100, 100
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was ended by a signal counts as false, like one whose body returned false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The tables file and, when `backup` is given, its backup, but no temporary.
bool OnlyTheTablesFileIsThere(const TempFolder& dir, bool backup = false) {
    // Tells only that nothing else lies in the folder. Whether the tables file itself exists has
    // to be checked separately, as an empty folder passes too.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename() != "velmot.dat" &&
            (!backup || entry.path().filename() != "velmot.dat.bak"))
            return false;
    return true;
}

}  // namespace

TEST(BestPlayersFile, NoFileWritesThe442ByteDefaultFile) {
    TempFolder dir;
    // Starts from other entries, so the defaults found afterwards must have been put there by
    // LoadTables.
    BestPlayersTables tables = Distinct();
    ASSERT_EQ(LoadTables(dir.Path(), tables), 1);
    ASSERT_EQ(DefaultFile().size(), 442u);
    EXPECT_EQ(dir.Read("velmot.dat"), DefaultFile());
    for (int level = 1; level <= 3; ++level)
        for (const PlayerEntry& place : tables.Of(level))
            EXPECT_EQ(place, (PlayerEntry{"Tarsk", 2, 2}));
}

TEST(BestPlayersFile, SaveWritesEasyNormalHardPlaceByPlace) {
    TempFolder dir;
    ASSERT_EQ(SaveTables(dir.Path(), Distinct()), 1);
    EXPECT_EQ(dir.Read("velmot.dat"), DistinctFile());
}

TEST(BestPlayersFile, LongNameTakesTheLongPrefix) {
    TempFolder dir;
    BestPlayersTables tables;
    tables.Of(1)[0].playerName = std::string(300, 'x');
    ASSERT_EQ(SaveTables(dir.Path(), tables), 1);
    Bytes file = dir.Read("velmot.dat");
    // The default place of 14 bytes gives way to one of 311: a prefix of 3, the 300 letters and
    // two numbers of 4 bytes.
    ASSERT_EQ(file.size(), 442u - 14 + 311);
    // The prefix is ff and then the length in two bytes, low byte first: 2c 01 is 0x012c, which is
    // 300.
    EXPECT_EQ(Bytes(file.begin() + 22, file.begin() + 25), Hex("ff 2c01"));
    // The name ends at 22 + 3 + 300 = 325, and the score and best shot fill the 8 bytes up to 333.
    EXPECT_EQ(Bytes(file.begin() + 25 + 300, file.begin() + 22 + 311), Hex("02000000 02000000"));
    BestPlayersTables read;
    ASSERT_EQ(LoadTables(dir.Path(), read), 1);
    EXPECT_EQ(read, tables);
}

TEST(BestPlayersFile, ReadsThePlacesAsStoredIgnoringTrailingBytes) {
    TempFolder dir;
    // Out of order on purpose: the game never sorts what it reads.
    Bytes hard = Concat({Place("low", -1, 0), Place("high", 900, 7)});
    for (int i = 2; i < 10; ++i) hard = Concat({hard, Hex(DEFAULT_PLACE)});
    Bytes file = Concat({Hex(HEADER), TableBytes('e'), TableBytes('n'), hard, Text("trailing")});
    dir.Write("velmot.dat", file);
    BestPlayersTables tables;
    ASSERT_EQ(LoadTables(dir.Path(), tables), 1);
    EXPECT_EQ(tables.Of(1), TableOf('e'));
    EXPECT_EQ(tables.Of(2), TableOf('n'));
    EXPECT_EQ(tables.Of(3)[0], (PlayerEntry{"low", -1, 0}));
    EXPECT_EQ(tables.Of(3)[1], (PlayerEntry{"high", 900, 7}));
    EXPECT_EQ(dir.Read("velmot.dat"), file) << "a good file is not rewritten";
}

struct UnusableFile {
    const char* name;
    Bytes bytes;
};

// GoogleTest picks this up by argument lookup and prints the case's name where it would otherwise
// dump the bytes.
void PrintTo(const UnusableFile& f, std::ostream* os) {
    *os << f.name;
}

class UnusableTablesFile : public testing::TestWithParam<UnusableFile> {};

// Each is replaced silently by the default file, and no half-read place reaches the tables;
// the file itself is kept once as velmot.dat.bak, over an older backup.
TEST_P(UnusableTablesFile, IsReplacedByTheDefaultFileAndKeptAsBackup) {
    TempFolder dir;
    dir.Write("velmot.dat", GetParam().bytes);
    dir.Write("velmot.dat.bak", "an older backup");
    // The tables passed in hold entries of their own, so a load that left them alone or filled
    // them halfway would fail the comparison with the defaults.
    BestPlayersTables tables = Distinct();
    ASSERT_EQ(LoadTables(dir.Path(), tables), 1);
    EXPECT_EQ(tables, BestPlayersTables{});
    EXPECT_EQ(dir.Read("velmot.dat"), DefaultFile());
    EXPECT_EQ(dir.Read("velmot.dat.bak"), GetParam().bytes);
    EXPECT_TRUE(OnlyTheTablesFileIsThere(dir, true));
}

// These files fail at different depths: at the first byte, in the header, between two tables, in
// the last number. In the last case fe announces 254 letters while just the five of "short"
// follow.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableTablesFile,
    testing::Values(UnusableFile{"Empty", {}},
                    UnusableFile{"Version99",
                                 [] {
                                     Bytes b = DistinctFile();
                                     // Offset 18 comes after the length byte and the 17 letters,
                                     // so it is the low byte of the number 100.
                                     b[18] = 99;
                                     return b;
                                 }()},
                    UnusableFile{"OtherMagic",
                                 [] {
                                     Bytes b = DistinctFile();
                                     // The letters occupy offsets 1 to 17, so this changes the
                                     // last one and keeps the length right.
                                     b[17] = 'f';  // "VELMO_TABLES_FILf"
                                     return b;
                                 }()},
                    UnusableFile{"OptionsFileMagic", Concat({Hex("12"), Text("VELMO_OPTIONS_FILE"),
                                                             Int32(100), TableBytes('e')})},
                    UnusableFile{"EndsBeforeTheThirtiethPlace",
                                 [] {
                                     Bytes b = DistinctFile();
                                     // Just the last byte of the final best shot is gone. The 29
                                     // places before it are whole, and still none of them may be
                                     // taken over.
                                     b.resize(b.size() - 1);
                                     return b;
                                 }()},
                    UnusableFile{"EndsAfterTheEasyTable", Concat({Hex(HEADER), TableBytes('e')})},
                    UnusableFile{"NameLengthRunsPastTheEnd",
                                 Concat({Hex(HEADER), Hex("fe"), Text("short")})}),
    [](const testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

TEST(BestPlayersFile, FileThatCanBeNeitherReadNorWrittenFails) {
    TempFolder dir;
    BestPlayersTables tables = Distinct();
    EXPECT_EQ(LoadTables(dir / "no/such/folder/", tables), 0);
    // A failed load reports 0 and leaves the caller's tables as they were. The same goes for the
    // failed clear below, which must not reset in memory what it could not store.
    EXPECT_EQ(tables, Distinct());
    EXPECT_EQ(SaveTables(dir / "no/such/folder/", tables), 0);
    EXPECT_EQ(ClearTable(dir / "no/such/folder/", tables, 2), 0);
    EXPECT_EQ(tables, Distinct());
}

TEST(BestPlayersFile, ClearResetsOneTableAndKeepsTheOthersAsInMemory) {
    TempFolder dir;
    dir.Write("velmot.dat", DefaultFile());
    BestPlayersTables tables = Distinct();  // differs from the file: memory is what is kept
    ASSERT_EQ(ClearTable(dir.Path(), tables, 2), 1);
    EXPECT_EQ(dir.Read("velmot.dat"),
              Concat({Hex(HEADER), TableBytes('e'), DefaultTableBytes(), TableBytes('h')}));
    BestPlayersTables expected = Distinct();
    expected.Of(2).fill(DefaultPlayerEntry());
    EXPECT_EQ(tables, expected);
}

TEST(BestPlayersFile, FailedWritesKeepTheScoresAlreadyThere) {
    TempFolder dir;
    dir.Write("velmot.dat", DistinctFile());
    // The tables take over 350 bytes, so both writes hit the limit of 100 partway through. The
    // folder is shared with the child, which lets the parent check afterwards what was left on
    // disk.
    EXPECT_TRUE(WithFullDisk([&] {
        BestPlayersTables tables = Distinct();
        tables.Of(1)[0].playerName = "changed";
        bool saveFailed = SaveTables(dir.Path(), tables) == 0;
        // Copied after the failed save, so it holds "changed" in the very table the clear is aimed
        // at; a clear that reset memory before a failed write would be noticed.
        BestPlayersTables before = tables;
        bool clearFailed = ClearTable(dir.Path(), tables, 1) == 0;
        return saveFailed && clearFailed && tables == before;
    }));
    EXPECT_EQ(dir.Read("velmot.dat"), DistinctFile());
    // The unfinished output must be gone as well, and no backup may have been made.
    EXPECT_TRUE(OnlyTheTablesFileIsThere(dir));
}
