// Files made to hurt: huge files behind a valid magic, bitmaps whose headers claim far more
// than the file holds, saved games with every field at its extreme. The game must cope with
// each, and never need more memory than a few times the file's own size.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AnimationInFile.h"
#include "fakes/GameFixture.h"
#include "platform/Archive.h"
#include "scores/BestPlayersFile.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"
#include "skins/DibImage.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

namespace {

constexpr size_t MB = 1 << 20;
constexpr size_t HUGE_SIZE = 100 * MB;

Bytes Padded(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// How far the resident memory rose above where it stood while `load` ran, in bytes; -1 when
// the peak cannot be reset here.
template <typename Load>
long PeakGrowth(Load&& load) {
    if (!(std::ofstream("/proc/self/clear_refs") << "5")) return -1;
    long before = StatusKb("VmRSS:");
    load();
    long peak = StatusKb("VmHWM:");
    return before < 0 || peak < 0 ? -1 : (peak - before) * 1024;
}

// Room for a read up to its bound (4 MB at most), a copy of it and what the allocator keeps
// around (a sanitizer's quarantine holds freed blocks); nothing that grows with the file.
void ExpectBoundedGrowth(long growth) {
    if (growth < 0) GTEST_SKIP() << "the peak memory cannot be measured here";
    EXPECT_LE(size_t(growth), 16 * MB);
}

// A skin file written with the archive writer, so that a name can be of any length.
Bytes SkinFileWith(const std::string& name, const std::string& elementFolder) {
    CArchiveWriter out;
    WriteFileHeader(out, SKIN_MAGIC);
    out.WriteString("EXTERNAL");
    out.WriteString(name);
    out.WriteString("Tester");
    for (const std::string& path : SkinPaths(elementFolder)) out.WriteString(path);
    return out.Data();
}

// A BMP file header and a 40-byte info header with the given fields, nothing behind them.
Bytes BmpHeaders(uint32_t headerSize, int32_t width, int32_t height, uint16_t bitCount,
                 uint32_t colorsUsed) {
    Bytes b = {'B', 'M'};
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    put32(0);  // bfSize
    put32(0);  // reserved
    put32(54);
    put32(headerSize);
    put32(uint32_t(width));
    put32(uint32_t(height));
    put16(1);
    put16(bitCount);
    for (int i = 0; i < 4; ++i) put32(0);  // compression, size, resolutions
    put32(colorsUsed);
    put32(0);
    return b;
}

}  // namespace

// Each huge file is made by the test before the measurement starts.
// Every read stops at a bound far above any real file of its kind: a file whose values run past
// it is damaged, as one that ends too soon, and costs no more memory than the bound, however
// long it is.
TEST(HugeFile, ValuesRunningPastTheBoundAreDamagedAndCostNoMoreThanTheBound) {
    struct Case {
        const char* name;
        void (*write)(TempFolder&);
        void (*expectRefused)(TempFolder&);
    } cases[] = {
        {"options with a 100 MB skin name",
         [](TempFolder& dir) {
             GameOptions mine;
             mine.skinFileName.assign(HUGE_SIZE, 'n');
             dir.Write("velmo.dat", EncodeOptions(mine));
         },
         [](TempFolder& dir) {
             GameOptions read;
             EXPECT_EQ(LoadOptions(dir.Path(), read), 0);
         }},
        {"options that lead to an endless file",
         [](TempFolder& dir) { fs::create_symlink("/proc/self/pagemap", dir / "velmo.dat"); },
         [](TempFolder& dir) {
             GameOptions read;
             EXPECT_EQ(LoadOptions(dir.Path(), read), 0);
         }},
        {"a skin file with a 100 MB name",
         [](TempFolder& dir) {
             WriteTestSkin(dir, "huge.vsn", "test");
             dir.Write("huge.vsn", SkinFileWith(std::string(HUGE_SIZE, 's'), "test"));
         },
         [](TempFolder& dir) {
             LoadedSkin loaded;
             EXPECT_EQ(ReadSkin(dir.Path(), "huge.vsn", loaded), SKIN_FILE_CORRUPTED);
         }},
        {"a 100 MB balls picture",
         [](TempFolder& dir) {
             WriteTestSkin(dir, "huge.vsn", "test");
             Bytes bmp = BmpHeaders(40, 5000, 7000, 24, 0);  // 15000 bytes a row
             dir.Write("skins/test/balls.bmp", Padded(bmp, bmp.size() + size_t(15000) * 7000));
         },
         [](TempFolder& dir) {
             std::unique_ptr<CDibImage> image = CDibImage::FromFile(dir / "skins/test/balls.bmp");
             ASSERT_NE(image, nullptr) << "it opens";
             EXPECT_EQ(image->Width(), 0);
             LoadedSkin loaded;
             EXPECT_EQ(ReadSkin(dir.Path(), "huge.vsn", loaded), SKIN_ELEMENT_CORRUPTED);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        c.write(dir);
        long growth = PeakGrowth([&] { c.expectRefused(dir); });
        ExpectBoundedGrowth(growth);
    }
}

// Bytes behind the last value are not looked at, however many: the settings, the tables and
// a saved game read from the bound's prefix as they stand, and nothing is kept as damaged.
TEST(HugeFile, ValuesWithinTheBoundAreReadWhateverFollowsThem) {
    TempFolder dir;
    GameOptions mine;
    mine.ballsAnimationDelay = 321;
    dir.Write("velmo.dat", Padded(EncodeOptions(mine), 5 * MB));
    BestPlayersTables tables;
    tables.Of(1)[0].playerName = "Far ahead";
    dir.Write("velmot.dat", Padded(EncodeTables(tables), 5 * MB));
    GameOptions read;
    BestPlayersTables readTables;
    long growth = PeakGrowth([&] {
        EXPECT_EQ(LoadOptions(dir.Path(), read), 1);
        EXPECT_EQ(LoadTables(dir.Path(), readTables), 1);
    });
    EXPECT_EQ(read, mine);
    EXPECT_EQ(readTables.Of(1)[0].playerName, "Far ahead");
    EXPECT_FALSE(dir.Exists("velmo.dat.bak"));
    EXPECT_FALSE(dir.Exists("velmot.dat.bak"));
    EXPECT_EQ(dir.Read("velmot.dat").size(), 5 * MB) << "left as it stands";
    ExpectBoundedGrowth(growth);
}

TEST(HugeFile, ASavedGameWithAHundredMegabytesBehindItLoads) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    GameState saved = g.Records().state;
    saved.score = 4321;
    f.folder.Write("velmo.vsv", Padded(EncodeSavedGame(saved, {}, 2), HUGE_SIZE));
    Handlers(g).OnCommand(ID_NEW_GAME);
    f.window.messages.clear();
    f.window.answers.push_back(IDYES);  // cancel the running game
    long growth = PeakGrowth([&] { Handlers(g).OnCommand(ID_QUICK_LOAD); });
    EXPECT_EQ(g.Records().state.score, 4321);
    ExpectBoundedGrowth(growth);
}

// Files far longer than the game writes but within the bound read as before: what follows the
// values is not looked at.
TEST(HugeFile, ThreeMegabytesBehindTheValuesAreStillRead) {
    TempFolder dir;
    GameOptions mine;
    mine.ballsAnimationDelay = 321;
    dir.Write("velmo.dat", Padded(EncodeOptions(mine), 3 * MB));
    GameOptions read;
    EXPECT_EQ(LoadOptions(dir.Path(), read), 1);
    EXPECT_EQ(read, mine);
}

namespace {

struct LyingBmp {
    const char* name;
    Bytes file;
};
void PrintTo(const LyingBmp& c, std::ostream* os) {
    *os << c.name;
}

class LyingBitmap : public ::testing::TestWithParam<LyingBmp> {};

}  // namespace

// A skin chosen earlier whose balls.bmp claims what its few bytes cannot hold: the start-up
// reports the element, falls back to the standard skin, and needs no memory for the claim.
TEST_P(LyingBitmap, IsACorruptedElementThatCostsNothing) {
    GameFixture f;
    WriteTestSkin(f.folder, "lying.vsn", "lying");
    f.folder.Write("skins/lying/balls.bmp", GetParam().file);
    GameOptions options;
    options.skinFileName = "lying.vsn";
    ASSERT_EQ(SaveOptions(f.folder.Path(), options), 1);
    long growth = PeakGrowth([&] { f.Start(); });
    ASSERT_FALSE(f.window.messages.empty());
    EXPECT_EQ(f.window.messages[0].text,
              "Some element of " + f.folder.Path() +
                  "lying.vsn is corrupted ! \nStandart skin will be loaded now");
    EXPECT_EQ(f.game->Records().options.skinFileName, "standart.vsn");
    EXPECT_EQ(f.game->Records().skinName, "Test skin");
    EXPECT_FALSE(f.window.quitRequested);
    if (growth < 0) GTEST_SKIP() << "the peak memory cannot be measured here";
    EXPECT_LE(size_t(growth), 16 * MB);
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, LyingBitmap,
    ::testing::Values(
        LyingBmp{"HundredThousandSquare", Padded(BmpHeaders(40, 100000, 100000, 24, 0), 4096)},
        LyingBmp{"HundredThousandSquareOfNoBits",
                 Padded(BmpHeaders(40, 100000, 100000, 0, 0), 4096)},
        LyingBmp{"RightSizeRowsMissing", Padded(BmpHeaders(40, 480, 280, 8, 0), 4096)},
        LyingBmp{"InfoHeaderOfFourGigabytes", Padded(BmpHeaders(0xFFFFFFFF, 480, 280, 8, 0), 4096)},
        LyingBmp{"FourBillionColours", Padded(BmpHeaders(40, 480, 280, 8, 0xFFFFFFFF), 4096)},
        LyingBmp{"SixtyFiveThousandBitsAPixel", Padded(BmpHeaders(40, 480, 280, 0xFFFF, 0), 4096)},
        LyingBmp{"MostNegativeSize", Padded(BmpHeaders(40, INT_MIN, INT_MIN, 24, 0), 4096)}),
    [](const auto& info) { return std::string(info.param.name); });

// A shared skin whose element leads to something that is no file: a device that never ends
// (reached up through "..", or by a link), a pipe that would wait forever for a writer. The
// element is not found, and the start-up goes on with the standard skin.
TEST(NoPlainFile, AsASkinElementIsNotFound) {
    ::alarm(60);  // a read that waits on the pipe would hang the run
    struct Case {
        const char* name;
        std::function<void(TempFolder&)> make;
    };
    const Case cases[] = {
        {"DeviceUpTheFolders",
         [](TempFolder& dir) {
             std::array<std::string, SKIN_ELEMENT_COUNT> paths = SkinPaths("test");
             paths[0] = "..\\..\\..\\..\\..\\..\\..\\..\\dev\\null";
             dir.Write("other.vsn", SkinFileBytes("Other", "Someone", paths));
         }},
        {"LinkToADevice",
         [](TempFolder& dir) {
             WriteTestSkin(dir, "other.vsn", "other");
             std::filesystem::remove(dir / "skins/other/balls.bmp");
             std::filesystem::create_symlink("/dev/null", dir / "skins/other/balls.bmp");
         }},
        {"Pipe",
         [](TempFolder& dir) {
             WriteTestSkin(dir, "other.vsn", "other");
             std::filesystem::remove(dir / "skins/other/balls.bmp");
             ASSERT_EQ(::mkfifo((dir / "skins/other/balls.bmp").c_str(), 0644), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        c.make(f.folder);
        GameOptions options;
        options.skinFileName = "other.vsn";
        ASSERT_EQ(SaveOptions(f.folder.Path(), options), 1);
        f.Start();
        EXPECT_EQ(f.window.MessageTexts(),
                  std::vector<std::string>{
                      "Some element of " + f.folder.Path() +
                      "other.vsn was not founded ! \nStandart skin will be loaded now"});
        EXPECT_EQ(f.game->Records().skinName, "Test skin");
        EXPECT_FALSE(f.window.quitRequested);
    }
    // Nor is a pipe a saved game.
    GameFixture f;
    f.Start();
    ASSERT_EQ(::mkfifo((f.folder / "velmo.vsv").c_str(), 0644), 0);
    Handlers(f.game).OnCommand(ID_QUICK_LOAD);
    EXPECT_EQ(f.window.MessageTexts(), std::vector<std::string>{"Save game is absent"});
    ::alarm(0);
}

// Every field of a saved record in turn at the most negative and the largest value: the game
// either refuses the file whole, or loads it and goes on playing, drawing and ticking with it.
TEST(ExtremeSavedGame, EveryFieldAtEachEndLoadsAndPlaysOrIsRefusedWhole) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    const GameState running = g.Records().state;
    const AnimationState animation = g.Records().animation;
    const int32_t difficulty = g.Records().options.difficulty;
    const Bytes good = EncodeSavedGame(running, ForFile(animation), difficulty);
    const auto inForce = [&] {
        return EncodeSavedGame(g.Records().state, ForFile(g.Records().animation),
                               g.Records().options.difficulty);
    };
    const std::string refused = "File " + f.folder.Path() + "velmo.vsv is not Velmo save file";
    int loaded = 0, refusals = 0;
    for (size_t offset = 20; offset + 4 <= good.size(); offset += 4) {
        for (uint32_t value : {uint32_t(INT32_MIN), uint32_t(INT32_MAX)}) {
            SCOPED_TRACE("offset " + std::to_string(offset) + " value " +
                         std::to_string(int32_t(value)));
            Bytes file = good;
            for (int i = 0; i < 4; ++i) file[offset + i] = uint8_t(value >> (8 * i));
            f.folder.Write("velmo.vsv", file);
            RecordsOf(g).state = running;
            RecordsOf(g).animation = animation;
            RecordsOf(g).options.difficulty = difficulty;
            f.window.messages.clear();
            f.window.answers = {IDYES, IDYES};
            Handlers(g).OnCommand(ID_QUICK_LOAD);
            ASSERT_FALSE(f.window.messages.empty());
            if (f.window.MessageTexts().back() == refused) {
                ++refusals;
                ASSERT_EQ(inForce(), good);
                continue;
            }
            ++loaded;
            ASSERT_EQ(inForce(), file);
            for (int tick = 0; tick < 3; ++tick) {
                f.media.now += 5000;
                Handlers(g).OnTimer();
            }
            for (int cell : {0, 4, 8}) {
                Rect r = g.Records().layout.CellRect(cell, 8 - cell);
                Handlers(g).OnLButtonDown(r.left + 5, r.top + 5);
                Handlers(g).OnRButtonDown(r.left + 5, r.top + 5);
            }
            Handlers(g).OnPaint();
            // A new game takes every difficulty number afresh but the count of its first balls.
            if (offset == 28) Handlers(g).OnCommand(ID_NEW_GAME);
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refusals, 0);

    // All of them at once, either way.
    for (uint8_t fill : {0x80, 0x7F}) {
        Bytes file = good;
        for (size_t offset = 20; offset < file.size(); offset += 4) {
            file[offset] = fill == 0x80 ? 0 : 0xFF;
            file[offset + 1] = file[offset + 2] = fill == 0x80 ? 0 : 0xFF;
            file[offset + 3] = fill;
        }
        f.folder.Write("velmo.vsv", file);
        RecordsOf(g).state = running;
        RecordsOf(g).animation = animation;
        f.window.messages.clear();
        Handlers(g).OnCommand(ID_QUICK_LOAD);
        EXPECT_EQ(f.window.MessageTexts(), std::vector<std::string>{refused});
        EXPECT_EQ(inForce(), good);
    }
}
