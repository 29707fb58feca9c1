// Loading a skin: every result of the loader, the skin in force kept whole on each failure,
// the element test, and the start-up's fall-back to the standard skin with its messages.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "fakes/BmpFile.h"
#include "fakes/GameFixture.h"
#include "settings/OptionsFile.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// What a load may change, taken before and compared after.
struct SkinInForce {
    // Addresses, not contents: a load that put equal pictures in place of the old ones would still
    // count as a change.
    std::array<const uint8_t*, SKIN_IMAGE_COUNT> blocks;
    std::string tableImagePath, skinName, skinAuthor;

    explicit SkinInForce(const CGameDialog& g)
        : tableImagePath(g.Records().tableImagePath),
          skinName(g.Records().skinName),
          skinAuthor(g.Records().skinAuthor) {
        for (int i = 0; i < SKIN_IMAGE_COUNT; ++i) blocks[i] = g.Records().skin.images[i].Info();
    }
    // Compares the addresses and the three strings. The skin file name in the options is not part
    // of it, so the tests check that separately.
    bool operator==(const SkinInForce&) const = default;
};

// The Skin command, with the file dialog handing it `fileName` in the game folder.
void ChooseSkin(GameFixture& f, const std::string& fileName) {
    // The answer has to be queued before the command runs, since the command asks for it at once.
    f.window.fileResults.push_back({true, f.folder.Path() + fileName, fileName});
    Handlers(f.game).OnCommand(ID_SKIN);
}

// One colour throughout, as only the size and the format matter to the loader's tests.
Bytes Bmp(int width, int height) {
    return MakeBmp(width, height, 8, [](int, int) { return Rgb(1, 2, 3); });
}

// A complete skin that loads. Its name and author differ from those of the skin in force, so a
// load that stopped halfway would show in the records. The cases below call this first and then
// spoil one thing.
void WriteOther(const TempFolder& dir) {
    WriteTestSkin(dir, "other.vsn", "other", "Other", "Someone");
}

struct LoadCase {
    const char* name;
    std::function<void(const TempFolder&)> prepare;  // writes other.vsn and its elements
    // Compared with what ReadSkin returns; the command itself is only held to one warning.
    int result;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state: each test builds its own GameFixture, so one case's files cannot reach the next.
class LoadSkinResults : public testing::TestWithParam<LoadCase> {};

// Each damaged skin is loaded twice, first by ReadSkin directly for its exact result, then through
// the Skin command for what the player sees. The snapshot is taken before both, so neither way may
// touch the records.
TEST_P(LoadSkinResults, FailingLoadLeavesTheSkinInForce) {
    GameFixture f;
    CGameDialog& g = f.Start();
    // Without a skin in force at the outset, the comparison below would prove nothing.
    ASSERT_EQ(g.Records().skinName, "Test skin");
    GetParam().prepare(f.folder);
    SkinInForce before(g);
    LoadedSkin loaded;
    // ReadSkin fills a local LoadedSkin, so a failure can be dropped without undoing anything in
    // the game.
    EXPECT_EQ(ReadSkin(f.folder.Path(), "other.vsn", loaded), GetParam().result);
    ChooseSkin(f, "other.vsn");
    EXPECT_EQ(SkinInForce(g), before);
    // The options must go on naming the skin that is shown, or the next start would try the broken
    // one.
    EXPECT_EQ(g.Records().options.skinFileName, "standart.vsn");
    ASSERT_EQ(f.window.messages.size(), 1u) << "the command tells why, the loader nothing";
    EXPECT_EQ(f.window.messages[0].caption, "Warning");
}

// The paths in the order of the element table, so index 17 is the last of them.
std::array<std::string, SKIN_ELEMENT_COUNT> OtherPaths() {
    return SkinPaths("other");
}

// The cases go from the skin file itself, through its header and its paths, to the elements it
// names. The closing lambda turns each name into part of the test's name, so names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Skin, LoadSkinResults,
    testing::Values(
        LoadCase{"Missing", [](const TempFolder&) {}, SKIN_FILE_NOT_FOUND},
        LoadCase{"Folder",
                 [](const TempFolder& d) { std::filesystem::create_directory(d / "other.vsn"); },
                 SKIN_FILE_NOT_FOUND},
        LoadCase{"Version101",
                 [](const TempFolder& d) {
                     // The whole skin is laid down first and only the skin file is then replaced,
                     // which leaves the version as the one thing wrong.
                     WriteOther(d);
                     d.Write("other.vsn", SkinFileBytes("Other", "Someone", OtherPaths(),
                                                        "VELMO_SKIN_FILE", 101));
                 },
                 SKIN_FILE_CORRUPTED},
        LoadCase{"LowerCaseMagic",
                 [](const TempFolder& d) {
                     // The magic is compared with its letter case, unlike the element paths.
                     WriteOther(d);
                     d.Write("other.vsn",
                             SkinFileBytes("Other", "Someone", OtherPaths(), "velmo_skin_file"));
                 },
                 SKIN_FILE_CORRUPTED},
        LoadCase{"Empty", [](const TempFolder& d) { d.Write("other.vsn", Bytes{}); },
                 SKIN_FILE_CORRUPTED},
        LoadCase{"EndsInsideVersion",
                 [](const TempFolder& d) {
                     // The end comes partway through a number, so the reader has to notice it
                     // inside a field as well as between two.
                     d.Write("other.vsn", Hex("0f"
                                              "56454c4d4f5f534b494e5f46494c45"
                                              "6400"));
                 },
                 SKIN_FILE_CORRUPTED},
        LoadCase{"EndsBeforeTheLastPath",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     Bytes file = SkinFileBytes("Other", "Someone", OtherPaths());
                     // The 1 is the length byte in front of the path. With both gone the file ends
                     // cleanly after the path before it, and only the count of paths gives it
                     // away.
                     file.resize(file.size() - (1 + OtherPaths()[17].size()));
                     d.Write("other.vsn", file);
                 },
                 SKIN_FILE_CORRUPTED},
        LoadCase{"LastPathRunsPastTheEnd",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     Bytes file = SkinFileBytes("Other", "Someone", OtherPaths());
                     // The length byte stays as it was and now promises one byte more than the
                     // file holds.
                     file.pop_back();
                     d.Write("other.vsn", file);
                 },
                 SKIN_FILE_CORRUPTED},
        // balls is tested first, so the wrong table size is never reached.
        LoadCase{"BallsMissingAndTableWrong",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     std::filesystem::remove(d / "skins/other/balls.bmp");
                     d.Write("skins/other/table.bmp", Bmp(118, 354));
                 },
                 SKIN_ELEMENT_NOT_FOUND},
        LoadCase{"NewBallsOneRowTooHigh",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     // The right height is 280. One row more is refused, so the size must match
                     // exactly rather than be large enough.
                     d.Write("skins/other/newballs.bmp", Bmp(160, 281));
                 },
                 SKIN_ELEMENT_CORRUPTED},
        LoadCase{"FieldIsText",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     // The file is there and opens, so this counts as corrupted and not as
                     // missing.
                     d.Write("skins/other/field.bmp", "forty by forty");
                 },
                 SKIN_ELEMENT_CORRUPTED},
        LoadCase{"FieldTopDown",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     // A top-down BMP stores its height as a negative number, so the size differs
                     // from 40 by 40 although the picture has as many rows.
                     d.Write("skins/other/field.bmp",
                             MakeBmp(
                                 40, 40, 8, [](int, int) { return Rgb(1, 1, 1); }, true));
                 },
                 SKIN_ELEMENT_CORRUPTED},
        // A picture inside that the game cannot draw: refused rather than shown black.
        LoadCase{"FieldJpegInside",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     d.Write("skins/other/field.bmp", WithCompression(Bmp(40, 40), 4));
                 },
                 SKIN_ELEMENT_CORRUPTED},
        LoadCase{"FieldCutShort",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     Bytes field = Bmp(40, 40);
                     // The header still says 40 by 40, so checking the size alone would let this
                     // through; the length of the pixel data has to be checked too.
                     field.pop_back();
                     d.Write("skins/other/field.bmp", field);
                 },
                 SKIN_ELEMENT_CORRUPTED},
        LoadCase{"TableMissing",
                 [](const TempFolder& d) {
                     WriteOther(d);
                     // The table is no window picture and the records keep only its path, yet a
                     // skin without it must fail now and not when the table is first shown.
                     std::filesystem::remove(d / "skins/other/table.bmp");
                 },
                 SKIN_ELEMENT_NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadSkin, SuccessReplacesImagesNameAuthorAndTablePath) {
    GameFixture f;
    CGameDialog& g = f.Start();
    // The elements go to skins/Other while the skin file written below names skins\other, so the
    // folder too must be found without regard to case.
    WriteTestSkin(f.folder, "other.vsn", "Other", "Other", "Someone");
    f.folder.Write("skins/Other/Field.bmp", Bmp(40, 40));  // found whatever the letter case
    std::filesystem::remove(f.folder / "skins/Other/field.bmp");
    f.folder.Write("other.vsn", SkinFileBytes("Other", "Someone", SkinPaths("other"),
                                              "VELMO_SKIN_FILE", 100, "INTERNAL"));
    SkinInForce before(g);
    ChooseSkin(f, "other.vsn");
    ASSERT_TRUE(f.window.messages.empty());
    EXPECT_EQ(g.Records().skinName, "Other");
    EXPECT_EQ(g.Records().skinAuthor, "Someone");
    // The path is kept as the skin file spells it, not as the folder on disk is spelled.
    EXPECT_EQ(g.Records().tableImagePath, "skins\\other\\table.bmp");
    for (int i = 0; i < SKIN_IMAGE_COUNT; ++i)
        EXPECT_NE(g.Records().skin.images[i].Info(), before.blocks[i]) << i;
    // The full strip: 480 is 12 tiles of 40 side by side.
    EXPECT_EQ(g.Records().skin[SKIN_BALLS].Width(), 480);
    EXPECT_EQ(g.Records().skin[SKIN_NEWBALLS].Height(), 280);
    EXPECT_EQ(g.Records().skin[SKIN_FIELD].ColorCount(), 256u);
}

TEST(LoadSkin, TwoSkinFilesMayShareTheirElements) {
    GameFixture f;
    CGameDialog& g = f.Start();
    // The twin names the very pictures that the skin in force was read from, so loading it and
    // then going back reads the same files again each time.
    f.folder.Write("twin.vsn", SkinFileBytes("Twin", "", SkinPaths("test")));
    ChooseSkin(f, "twin.vsn");
    EXPECT_EQ(g.Records().skinName, "Twin");
    ChooseSkin(f, "standart.vsn");
    EXPECT_EQ(g.Records().skinName, "Test skin");
    EXPECT_TRUE(f.window.messages.empty());
}

TEST(LoadSkin, CheckSkinElementTellsSizeFromAbsence) {
    GameFixture f;
    const std::string game = f.folder.Path();
    f.folder.Write("skins/x/field.bmp", Bmp(40, 40));
    f.folder.Write("skins/x/text.bmp", "text");
    EXPECT_EQ(CheckSkinElement(game, "skins\\x\\field.bmp", 40, 40), ElementCheck::Fits);
    // One row off is enough to be another size.
    EXPECT_EQ(CheckSkinElement(game, "skins\\x\\field.bmp", 40, 41), ElementCheck::OtherSize);
    EXPECT_EQ(CheckSkinElement(game, "skins\\x\\text.bmp", 0, 0), ElementCheck::Fits)
        << "no BMP reads as 0 by 0";
    EXPECT_EQ(CheckSkinElement(game, "skins\\x\\text.bmp", 40, 40), ElementCheck::OtherSize);
    EXPECT_EQ(CheckSkinElement(game, "skins\\x\\absent.bmp", 40, 40), ElementCheck::DoesNotOpen);
    // A folder exists under that name but does not open as a file.
    EXPECT_EQ(CheckSkinElement(game, "skins\\x", 40, 40), ElementCheck::DoesNotOpen);
}

// Start-up with the options file naming other.vsn.
struct StartupCase {
    const char* name;
    std::function<void(const TempFolder&)> prepare;
    std::string text;  // after "File " or "Some element of " and the path
};
void PrintTo(const StartupCase& c, std::ostream* os) {
    *os << c.name;
}

class StartupSkinFallback : public testing::TestWithParam<StartupCase> {};

TEST_P(StartupSkinFallback, WarnsLoadsTheStandardSkinAndStoresItsName) {
    GameFixture f;
    GameOptions o;
    o.skinFileName = "other.vsn";
    // Saved before Start, because start-up reads the skin's name from this file.
    ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1);
    GetParam().prepare(f.folder);
    CGameDialog& g = f.Start();
    std::string text = GetParam().text;
    // The game folder is a temporary one known only at run time, so the expected text marks its
    // place with two percent signs. A text without the mark would make replace throw, as find
    // would return npos.
    text.replace(text.find("%%"), 2, f.folder.Path());
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, text + " \nStandart skin will be loaded now");
    EXPECT_EQ(f.window.messages[0].caption, "Warning");
    EXPECT_EQ(f.window.messages[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(f.window.quitRequested);
    EXPECT_EQ(g.Records().skinName, "Test skin");
    EXPECT_EQ(g.Records().options.skinFileName, "standart.vsn");
    // Read back from disk: had the standard skin's name changed only in memory, the next start
    // would warn again.
    GameOptions stored;
    ASSERT_EQ(LoadOptions(f.folder.Path(), stored), 1);
    EXPECT_EQ(stored.skinFileName, "standart.vsn");
}

// One case for each failing result of the loader, since each has its own wording. The text is
// compared letter for letter.
INSTANTIATE_TEST_SUITE_P(
    Startup, StartupSkinFallback,
    testing::Values(
        StartupCase{"Corrupted", [](const TempFolder& d) { d.Write("other.vsn", "junk"); },
                    "File %%other.vsn is corrupted !"},
        StartupCase{"NotFound", [](const TempFolder&) {}, "File %%other.vsn was not founded !"},
        StartupCase{"ElementCorrupted",
                    [](const TempFolder& d) {
                        WriteOther(d);
                        // A sound BMP of the wrong size, which is reported like a damaged one.
                        d.Write("skins/other/cross.bmp", Bmp(40, 40));
                    },
                    "Some element of %%other.vsn is corrupted !"},
        StartupCase{"ElementNotFound",
                    [](const TempFolder& d) {
                        WriteOther(d);
                        std::filesystem::remove(d / "skins/other/newballs.bmp");
                    },
                    "Some element of %%other.vsn was not founded !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupSkin, ChosenSkinLoadsWithoutSavingTheOptions) {
    GameFixture f;
    WriteOther(f.folder);
    GameOptions o;
    o.skinFileName = "other.vsn";
    // Reading the options passes over the extra bytes, while a save would write the file without
    // them. Equal bytes after the start therefore prove that nothing was saved, not even the same
    // options.
    Bytes file = Concat({EncodeOptions(o), Text("trailing bytes a save would drop")});
    f.folder.Write("velmo.dat", file);
    CGameDialog& g = f.Start();
    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_EQ(g.Records().skinName, "Other");
    EXPECT_EQ(f.folder.Read("velmo.dat"), file);
}

// With no options file the standard skin is already the one chosen, so the same file is tried
// twice: once as the chosen skin and once as the fall-back.
TEST(StartupSkin, StandardSkinFailingTooEndsTheProgram) {
    struct Case {
        std::function<void(const TempFolder&)> prepare;
        std::string second;
    } cases[] = {
        {[](const TempFolder&) {}, "File %%standart.vsn was not founded !"},
        {[](const TempFolder& d) { d.Write("standart.vsn", "junk"); },
         "File %%standart.vsn is corrupted !"},
    };
    for (const Case& c : cases) {
        GameFixture f;
        // Has to be set before Start, which would otherwise find the test skin in place as the
        // standard one.
        f.withTestSkin = false;
        c.prepare(f.folder);
        CGameDialog& g = f.Start();
        std::string second = c.second;
        second.replace(second.find("%%"), 2, f.folder.Path());
        ASSERT_EQ(f.window.messages.size(), 2u);
        EXPECT_EQ(f.window.messages[0].text, second + " \nStandart skin will be loaded now");
        // The second warning leaves out the line about loading the standard skin, as there is
        // nothing left to fall back to.
        EXPECT_EQ(f.window.messages[1].text, second);
        EXPECT_EQ(f.window.messages[1].caption, "Warning");
        EXPECT_EQ(f.window.messages[1].icon, MsgIcon::Warning);
        EXPECT_TRUE(f.window.quitRequested);
        EXPECT_EQ(f.window.quitCode, 0);
        EXPECT_TRUE(g.Records().skin[SKIN_FIELD].Empty());
        // The request to quit does not cut start-up short: the idle state and the timer are still
        // set, and that has to work with empty pictures.
        EXPECT_EQ(g.Records().state.gameIdle, 1) << "start-up ran on to the idle picture";
        EXPECT_EQ(f.window.timerPeriod, 50u);
    }
}

TEST(StartupSkin, FallBackThatCannotBeStoredEndsTheProgram) {
    GameFixture f;
    WriteTestSkin(f.folder);
    GameOptions o;
    o.skinFileName = "other.vsn";
    // Written while files may still grow, so that there is a whole old file to keep.
    ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1);
    // From here on no file may grow past 40 bytes, as on a disc that is full.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    // Starting from the old limits keeps the hard limit, without which the soft one could not be
    // raised again afterwards. With SIGXFSZ ignored, a write past the limit fails with an error
    // instead of ending the test process.
    struct rlimit limit = old;
    limit.rlim_cur = 40;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The limit holds for the whole process, so it is lifted straight after this call and before
    // any assertion can leave the test early.
    f.Start();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_EQ(f.window.messages.size(), 2u);
    // The first message is the warning about the missing skin; this one comes from storing the
    // fall-back's name.
    EXPECT_EQ(f.window.messages[1].text, "I/O Error accessing " + f.folder.Path() + "velmo.dat");
    EXPECT_EQ(f.window.messages[1].caption, "Error");
    EXPECT_EQ(f.window.messages[1].icon, MsgIcon::Warning);
    EXPECT_TRUE(f.window.quitRequested);
    // A save that emptied the old file before writing the new one would fail here.
    GameOptions stored;
    ASSERT_EQ(LoadOptions(f.folder.Path(), stored), 1);
    EXPECT_EQ(stored.skinFileName, "other.vsn") << "the old file stays whole";
}

}  // namespace
