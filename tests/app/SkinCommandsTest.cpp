// Choosing a skin, the skin wizard and the About box, through the fake window and dialog host.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameCommands.h"
#include "fakes/BmpFile.h"
#include "fakes/GameFixture.h"
#include "fakes/TestSkin.h"
#include "settings/OptionsFile.h"
#include "skins/SkinWizardTemplate.h"
#include "ui/AboutTemplate.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

namespace {

// A started game whose skin command will be handed `fileName` at `path` by the file dialog.
struct SkinChoice : GameFixture {
    SkinChoice() { Start(); }
    // Earlier messages and presents are dropped first, so what a test checks afterwards comes from
    // this choice alone. The result must be queued before F3, because the file dialog takes it
    // while the key is being handled.
    void Choose(const std::string& path, const std::string& fileName) {
        window.messages.clear();
        window.presents.clear();
        window.fileResults.push_back({true, path, fileName});
        Handlers(game).OnKeyDown(VK_F3);
    }
    // Reads the options back from the game folder instead of from the running game's records, so a
    // test can tell a value that was saved from one that only changed in memory.
    GameOptions StoredOptions() {
        GameOptions o;
        LoadOptions(folder.Path(), o);
        return o;
    }
};

}  // namespace

// No file result is queued here, which the fake window treats as a cancelled dialog. The options
// file is compared byte for byte with its state before the command.
TEST(SkinCommand, AsksForASkinFileAndCancelChangesNothing) {
    SkinChoice t;
    Bytes before = t.folder.Read("velmo.dat");
    Handlers(t.game).OnCommand(ID_SKIN);
    ASSERT_EQ(t.window.fileRequests.size(), 1u);
    const FileDialogRequest& r = t.window.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.defaultExt, "vsn");
    EXPECT_EQ(r.initialName, "untitled");
    // The filter is a row of description and pattern pairs parted by "|" and closed by "||": two
    // pairs here, the skin files first.
    EXPECT_EQ(r.filter, "Velmo Skin Files (*.vsn)|*.vsn|All Files (*.*)|*.*||");
    EXPECT_EQ(r.caption, "Choose Skin");
    EXPECT_TRUE(t.window.messages.empty());
    EXPECT_EQ(t.folder.Read("velmo.dat"), before);
}

TEST(SkinCommand, TheStandardSkinAgainLoadsSavesAndRedraws) {
    SkinChoice t;
    // With the file gone, finding it again afterwards proves that the command saved the options,
    // even though the skin's name has not changed.
    fs::remove(t.folder / "velmo.dat");
    t.Choose(t.folder / "standart.vsn", "standart.vsn");
    EXPECT_TRUE(t.window.messages.empty());
    EXPECT_TRUE(t.folder.Exists("velmo.dat"));
    ASSERT_FALSE(t.window.presents.empty());
    // The last present starts at the origin and covers 382 by 430, so the whole picture is redrawn
    // and not just a strip of it.
    EXPECT_EQ(t.window.presents.back(), (Rect{0, 0, 382, 430}));
}

// The disc holds "Night.vsn" while the records and the options file hold "night.vsn", so the
// stored name differs from the real one on a disc that tells letter case apart. The skin's title
// and author come from inside the skin file and keep their capitals.
TEST(SkinCommand, ANameWithCapitalsIsStoredInLowerCaseAndStillFound) {
    SkinChoice t;
    WriteTestSkin(t.folder, "Night.vsn", "Night", "Night skin", "Owl");
    t.Choose(t.folder / "Night.vsn", "Night.vsn");
    EXPECT_TRUE(t.window.messages.empty());
    EXPECT_EQ(t.game->Records().options.skinFileName, "night.vsn");
    EXPECT_EQ(t.StoredOptions().skinFileName, "night.vsn");
    EXPECT_EQ(t.game->Records().skinName, "Night skin");
    EXPECT_EQ(t.game->Records().skinAuthor, "Owl");
}

// A name is bytes: one that is not UTF-8 (Latin-1 here) is chosen, stored and loaded again at
// the next start as it stands on the disc.
TEST(SkinCommand, ANameThatIsNotUtf8IsChosenStoredAndLoadedAgain) {
    // Each \xe9 is a single byte with no continuation byte after it, which UTF-8 does not allow.
    // The escapes end where they should because neither "t" nor "." is a hexadecimal digit.
    const std::string name = "Nuit \xe9t\xe9.vsn";
    SkinChoice t;
    WriteTestSkin(t.folder, name, "nuit", "Nuit", "Hibou");
    t.Choose(t.folder / name, name);
    EXPECT_TRUE(t.window.messages.empty());
    EXPECT_EQ(t.game->Records().skinName, "Nuit");
    // Only the ASCII "N" is lowered; the two bytes above 127 pass through unchanged.
    EXPECT_EQ(t.StoredOptions().skinFileName, "nuit \xe9t\xe9.vsn");
    GameFixture next;
    // The second game gets the first one's options file, skin file and pictures. The copy has to
    // come before Start, which reads the stored name; that name begins with "n" while the file on
    // the disc begins with "N", so the start must find it regardless of case.
    std::filesystem::copy(t.folder.Path(), next.folder.Path(), fs::copy_options::recursive);
    CGameDialog& g = next.Start();
    EXPECT_TRUE(next.window.messages.empty());
    EXPECT_EQ(g.Records().skinName, "Nuit");
}

TEST(SkinCommand, APathInOtherLetterCaseOrThroughDotDotStillLiesInTheGameFolder) {
    SkinChoice t;
    WriteTestSkin(t.folder, "other.vsn", "other", "Other", "Me");
    std::string upper = t.folder.Path();
    // The cast matters: toupper is undefined for a negative char, which a byte above 127 would be
    // where char is signed.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Folder and file name are both in capitals here, a path that does not exist as spelt on a
    // disc that tells case apart. The plain joining works because the folder's path ends in a
    // slash.
    t.Choose(upper + "OTHER.VSN", "OTHER.VSN");
    EXPECT_EQ(t.game->Records().skinName, "Other");
    // The path goes down into skins and up again, so it must be resolved before its folder is
    // compared. As "Other" is in force by now, the name checked below can only come from this
    // second choice.
    t.Choose(t.folder / "skins/../standart.vsn", "standart.vsn");
    EXPECT_TRUE(t.window.messages.empty());
    EXPECT_EQ(t.game->Records().options.skinFileName, "standart.vsn");
}

// The game folder reached through a symbolic link is the same folder; a link to another folder
// is not.
TEST(SkinCommand, TheGameFolderThroughALinkIsTheGameFolder) {
    SkinChoice t;
    WriteTestSkin(t.folder, "other.vsn", "other", "Other", "Me");
    TempFolder elsewhere;
    fs::create_directory_symlink(t.folder.Path(), elsewhere / "game");
    // This link leads to the skins sub-folder, which is a real folder but not the game folder. No
    // other.vsn lies in it, only the pictures' folder "other", and still the message is about the
    // place: the folder is checked before the file is looked for.
    fs::create_directory_symlink(t.folder / "skins", elsewhere / "skins");
    t.Choose(elsewhere / "skins/other.vsn", "other.vsn");
    ASSERT_EQ(t.window.messages.size(), 1u);
    EXPECT_EQ(t.window.messages[0].text, "Skin file must be situated in the game folder");
    t.window.messages.clear();
    // Now the link leads to the game folder itself. The skin is accepted, and only its bare name
    // is stored, without the path through the link.
    t.Choose(elsewhere / "game/other.vsn", "other.vsn");
    EXPECT_TRUE(t.window.messages.empty());
    EXPECT_EQ(t.game->Records().skinName, "Other");
    EXPECT_EQ(t.StoredOptions().skinFileName, "other.vsn");
}

TEST(SkinCommand, RefusalsLeaveTheSkinInForce) {
    struct Case {
        const char* name;
        std::string path, fileName, message, caption;
    };
    SkinChoice t;
    WriteTestSkin(t.folder, "broken.vsn", "broken", "Broken", "Nobody");
    // The skin file itself stays readable and just one of its pictures is gone, so the refusal has
    // to come from loading the elements.
    fs::remove(t.folder / "skins/broken/newballs.bmp");
    WriteTestSkin(t.folder, "inner.vsn", "inner");
    // The pictures stay in place under skins/inner, so this skin is complete and its location is
    // the only ground for refusing it.
    fs::rename(t.folder / "inner.vsn", t.folder / "skins/inner.vsn");
    const std::string& dir = t.folder.Path();
    Case cases[] = {
        {"sub-folder", dir + "skins/inner.vsn", "inner.vsn",
         "Skin file must be situated in the game folder", "Attention"},
        {"missing element", dir + "broken.vsn", "broken.vsn",
         "Some element of " + dir + "broken.vsn was not founded !", "Warning"},
        {"typed name", dir + "absent.vsn", "absent.vsn",
         "File " + dir + "absent.vsn was not founded !", "Warning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so that a refusal which rewrote the options file with other
        // contents would show up under that case's name.
        Bytes options = t.folder.Read("velmo.dat");
        t.Choose(c.path, c.fileName);
        ASSERT_EQ(t.window.messages.size(), 1u);
        EXPECT_EQ(t.window.messages[0].text, c.message);
        EXPECT_EQ(t.window.messages[0].caption, c.caption);
        EXPECT_EQ(t.game->Records().options.skinFileName, "standart.vsn");
        // "Test skin" by "Tester" is the fixture's own standard skin. Title and author must
        // survive too, so a load that fails halfway may not leave the new skin's details behind.
        EXPECT_EQ(t.game->Records().skinName, "Test skin");
        EXPECT_EQ(t.game->Records().skinAuthor, "Tester");
        // Choose emptied the list beforehand, so an empty list means that the refused skin caused
        // no redraw.
        EXPECT_TRUE(t.window.presents.empty());
        EXPECT_EQ(t.folder.Read("velmo.dat"), options);
    }
}

TEST(SkinCommand, TheShippedNightSkinChangesThePicture) {
    SkinChoice t;
    for (const char* name : {"standart.vsn", "night.vsn"})
        fs::copy_file(fs::path(VELMO_GAME_DIR) / name, t.folder / name,
                      fs::copy_options::overwrite_existing);
    // Overwriting is needed because the fixture's folder already holds the test skin's files, and
    // a plain copy stops with an error at a file that exists.
    fs::copy(fs::path(VELMO_GAME_DIR) / "skins", t.folder / "skins",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The running game still shows the test skin it loaded at its start. Choosing standart.vsn
    // again brings in the shipped pictures; without this step the night skin would be compared
    // with the test skin.
    t.Choose(t.folder / "standart.vsn", "standart.vsn");
    // One pixel of the board and one of the panel are kept by value before the next choice redraws
    // the buffer. Both must differ, so a skin that changed only one of the two areas would fail.
    Pixel standardBoard = Handlers(t.game).BackBuffer()->At(31, 54);
    Pixel standardPanel = Handlers(t.game).BackBuffer()->At(5, 5);
    t.Choose(t.folder / "night.vsn", "night.vsn");
    EXPECT_TRUE(t.window.messages.empty());
    EXPECT_EQ(t.game->Records().skinName, "Night");
    EXPECT_NE(Handlers(t.game).BackBuffer()->At(31, 54), standardBoard);
    EXPECT_NE(Handlers(t.game).BackBuffer()->At(5, 5), standardPanel);
}

namespace {

// The wizard run with a script: types the four fields and presses Create Skin.
struct Wizard : GameFixture {
    // The message boxes of the latest run, copied out of the dialog's host so that they can be
    // read once the dialog is over. Each Run replaces them, so they do not add up over a loop.
    std::vector<MessageBoxRequest> shown;
    std::array<std::string, 4> after;  // source, name, author, output once it ran

    Wizard() {
        Start();
        // Written only for the pictures it puts into skins/autumn. The skin file is removed again,
        // which leaves the wizard a complete source folder that no skin uses yet.
        WriteTestSkin(folder, "source.vsn", "autumn");
        fs::remove(folder / "source.vsn");
    }
    void Run(const std::string& source, const std::string& name, const std::string& author,
             const std::string& output) {
        // The script is queued first and runs while F4 has the dialog open, so shown and after are
        // filled when Run returns. The texts are captured by value, the fixture through its
        // pointer.
        window.dialogScripts.push_back([=, this](CDialog&, FakeDialogHost& host) {
            host.Type(IDC_WIZARD_SOURCE, source);
            host.Type(IDC_WIZARD_NAME, name);
            host.Type(IDC_WIZARD_AUTHOR, author);
            host.Type(IDC_WIZARD_OUTPUT, output);
            host.Click(IDC_WIZARD_CREATE);
            shown = host.messages;
            after = {host.GetText(IDC_WIZARD_SOURCE), host.GetText(IDC_WIZARD_NAME),
                     host.GetText(IDC_WIZARD_AUTHOR), host.GetText(IDC_WIZARD_OUTPUT)};
        });
        Handlers(game).OnKeyDown(VK_F4);
    }
    // Only the texts, in the order shown. Comparing the whole list with a single expected text
    // also proves that no second message followed.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const MessageBoxRequest& m : shown) out.push_back(m.text);
        return out;
    }
};

}  // namespace

TEST(SkinWizard, MissingFieldsAreAskedForInOrder) {
    struct Case {
        const char *source, *name, *author, *output;
        std::string message;
    };
    Wizard w;
    // The contents are no skin at all: that the file exists is enough for the wizard to refuse the
    // name.
    w.folder.Write("taken.vsn", "x");
    // Together the cases fix the order of the checks: name, author, output, whether the output
    // exists, and source last. The fourth and fifth both lack a source, yet with "taken" the
    // existing file is reported, so that check comes before the one for the source.
    Case cases[] = {
        {"", "", "", "", "Please enter Skin Name !"},
        {"autumn", "N", "", "", "Please enter Skin Author !"},
        {"autumn", "N", "A", "", "Please enter Skin Output File Name !"},
        {"", "N", "A", "new", "Please enter Skin Source Directory !"},
        {"", "N", "A", "taken",
         "File taken.vsn already exist, please enter another Skin Output File Name !"},
        {"autumn", "N", "A", "standart",
         "File standart.vsn already exist, please enter another Skin Output File Name !"},
    };
    for (const Case& c : cases) {
        w.Run(c.source, c.name, c.author, c.output);
        EXPECT_EQ(w.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(w.shown[0].caption, "Attention");
        EXPECT_EQ(w.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(w.after[1], c.name) << "the fields keep what was typed";
    }
    EXPECT_FALSE(w.folder.Exists("new.vsn"));
}

TEST(SkinWizard, AWrongSizedOrMissingElementIsNamedAndNothingIsWritten) {
    Wizard w;
    // The digit picture is one row too high, 22 instead of the 21 that the message asks for; its
    // width is right.
    w.folder.Write("skins/autumn/digit.bmp",
                   MakeBmp(176, 22, 24, [](int, int) { return Rgb(1, 2, 3); }));
    w.Run("autumn", "N", "A", "new");
    std::string digit = w.folder.Path() + "skins\\autumn\\digit.bmp";
    EXPECT_EQ(w.Texts(), std::vector<std::string>{
                             "File " + digit +
                             " has wrong size.\nIt must be 176x21. Please fix it and try again !"});
    // Of the right size, but compressed in a way the loader refuses.
    w.folder.Write("skins/autumn/digit.bmp", WithCompression(TestElementBmp(8), 4));
    // A picture that cannot be decoded gets the same message as one of the wrong size, although
    // its size is right here.
    w.Run("autumn", "N", "A", "new");
    EXPECT_EQ(w.Texts(), std::vector<std::string>{
                             "File " + digit +
                             " has wrong size.\nIt must be 176x21. Please fix it and try again !"});
    // The digit picture is made good first, so that the missing table is the only thing left to
    // report. The 8 is the digit's place, counted from 0, in the order in which the elements are
    // written to a skin file.
    w.folder.Write("skins/autumn/digit.bmp", TestElementBmp(8));
    fs::remove(w.folder / "skins/autumn/table.bmp");
    w.Run("autumn", "N", "A", "new");
    std::string table = w.folder.Path() + "skins\\autumn\\table.bmp";
    EXPECT_EQ(w.Texts(), std::vector<std::string>{
                             "File " + table + " was not founded\nPlease fix it and try again !"});
    EXPECT_FALSE(w.folder.Exists("new.vsn"));
}

TEST(SkinWizard, ASuccessfulRunWritesTheSkinFileAndClearsTheFields) {
    Wizard w;
    w.Run("autumn", "Autumn", "Leaf", "autumn");
    EXPECT_EQ(w.Texts(), std::vector<std::string>{"Skin was created successfully !"});
    EXPECT_EQ(w.shown[0].caption, "Velmo");
    // Success empties all four fields, whereas the refusals leave in them what was typed.
    EXPECT_EQ(w.after, (std::array<std::string, 4>{"", "", "", ""}));
    // Each text follows its length in one byte: 0f is 15 for VELMO_SKIN_FILE, 08 for EXTERNAL, 06
    // for Autumn and 04 for Leaf. The number between the first two is four bytes long with the low
    // byte first, 64 00 00 00 being 100.
    Bytes expected = Concat({Hex("0f"), Text("VELMO_SKIN_FILE"), Hex("64000000 08"),
                             Text("EXTERNAL"), Hex("06"), Text("Autumn"), Hex("04"), Text("Leaf")});
    // The file gives the paths without saying which element each one is, so their order is part of
    // the format. It is alphabetical except for newballs, which comes last.
    for (const char* file :
         {"balls", "bexit", "bload", "blscr", "boptions", "bsave", "bstart", "cross", "digit",
          "downp", "field", "leftp", "nballs", "rghtp", "sballs", "table", "uperp", "newballs"}) {
        // The separators are backslashes inside the file, whatever the system uses. The digit's
        // path, for example, has 22 characters and gets the length byte 16 in hexadecimal; the
        // longest has 25, so one byte is enough for each.
        std::string path = std::string("skins\\autumn\\") + file + ".bmp";
        expected.push_back(uint8_t(path.size()));
        expected.insert(expected.end(), path.begin(), path.end());
    }
    EXPECT_EQ(w.folder.Read("autumn.vsn"), expected);
    EXPECT_EQ(w.game->Records().skinName, "Test skin") << "the wizard does not load the new skin";

    // The wizard has only written the file. Choosing it through the skin command shows that the
    // loader accepts what the wizard wrote.
    w.window.fileResults.push_back({true, w.folder / "autumn.vsn", "autumn.vsn"});
    Handlers(w.game).OnCommand(ID_SKIN);
    EXPECT_EQ(w.game->Records().skinName, "Autumn");
}

TEST(SkinWizard, ALongNameIsWrittenInFull) {
    Wizard w;
    std::string name(300, 'n');
    w.Run("autumn", name, "A", "long");
    Bytes file = w.folder.Read("long.vsn");
    // The name begins after 1 + 15 bytes of magic, 4 of version and 1 + 8 of kind, at offset 29.
    // The size is asserted first because the iterators below reach up to offset 332.
    size_t at = 16 + 4 + 9;  // magic, version, kind
    ASSERT_GT(file.size(), at + 303);
    // 300 does not fit into a single length byte. An ff says that a two-byte length follows, low
    // byte first: 2c 01 is 0x012c, or 300.
    EXPECT_EQ(Bytes(file.begin() + long(at), file.begin() + long(at) + 3), Hex("ff 2c01"));
    EXPECT_EQ(std::string(file.begin() + long(at) + 3, file.begin() + long(at) + 303), name);
}

TEST(SkinWizard, NameAndAuthorStopAtAThousandCharactersAndTheSkinLoads) {
    Wizard w;
    // One text is far beyond the limit and the other a single character over it; both must come
    // back from the loaded skin at exactly 1000.
    w.Run("autumn", std::string(2'000'000, 'n'), std::string(1001, 'a'), "pasted");
    ASSERT_EQ(w.Texts(), std::vector<std::string>{"Skin was created successfully !"});
    w.window.fileResults.push_back({true, w.folder / "pasted.vsn", "pasted.vsn"});
    Handlers(w.game).OnCommand(ID_SKIN);
    EXPECT_EQ(w.game->Records().skinName, std::string(1000, 'n'));
    EXPECT_EQ(w.game->Records().skinAuthor, std::string(1000, 'a'));
}

TEST(SkinWizard, AnOutputNameThatCannotBeCreatedGivesTheWarning) {
    Wizard w;
    const std::string tooLong(300, 'x');  // longer than a file name may be
    w.Run("autumn", "N", "A", tooLong);
    EXPECT_EQ(w.Texts(), std::vector<std::string>{"I/O Error accessing file" + tooLong + ".vsn"});
    EXPECT_EQ(w.shown[0].caption, "Warning");
    // The output name stays in its field after the failed write, so it can be corrected.
    EXPECT_EQ(w.after[3], tooLong);
}

// The skin file is written into the game folder, never beside or below it; "a..b", "." and ".."
// are names there, as "a..b.vsn", "..vsn" and "...vsn".
TEST(SkinWizard, AnOutputNameWithAFolderInItIsRefused) {
    Wizard w;
    // The folder exists, so writing skins/deeper/x.vsn would succeed if the name were let through.
    fs::create_directories(w.folder / "skins/deeper");
    // Both kinds of slash are refused, although a backslash is an ordinary character in a Linux
    // file name. Even "./x" is refused, which would end up in the game folder: what counts is the
    // separator, not where the path leads.
    for (const char* name : {"../x", "..\\x", "skins/deeper/x", "skins\\x", "./x", "/tmp/x"}) {
        w.Run("autumn", "N", "A", name);
        EXPECT_EQ(w.Texts(),
                  std::vector<std::string>{
                      "Skin Output File Name must be a file name in the game folder !"})
            << name;
        EXPECT_EQ(w.shown[0].caption, "Attention");
        EXPECT_EQ(w.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(w.after[3], name);
    }
    EXPECT_FALSE(fs::exists(w.folder / "../x.vsn"));
    EXPECT_FALSE(fs::exists(w.folder / "skins/deeper/x.vsn"));
    for (const char* name : {"a..b", ".", ".."}) {
        w.Run("autumn", "N", "A", name);
        EXPECT_EQ(w.Texts(), std::vector<std::string>{"Skin was created successfully !"}) << name;
        EXPECT_TRUE(w.folder.Exists(std::string(name) + ".vsn")) << name;
    }
}

TEST(AboutBox, ShowsTheSkinInForce) {
    GameFixture f;
    CGameDialog& g = f.Start();
    WriteTestSkin(f.folder, "mine.vsn", "mine", "My skin", "");
    f.window.fileResults.push_back({true, f.folder / "mine.vsn", "mine.vsn"});
    Handlers(g).OnCommand(ID_SKIN);
    // The question marks tell a script that never ran from an author that is really empty, as it
    // is in this skin.
    std::string name = "?", author = "?";
    f.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost& host) {
        name = host.GetText(IDC_ABOUT_SKIN_NAME);
        author = host.GetText(IDC_ABOUT_SKIN_AUTHOR);
        host.PressEnter();
    });
    Handlers(g).OnCommand(ID_ABOUT);
    EXPECT_EQ(f.window.dialogsRun.back(), IDD_ABOUT);
    EXPECT_EQ(name, "My skin");
    EXPECT_EQ(author, "");
}
