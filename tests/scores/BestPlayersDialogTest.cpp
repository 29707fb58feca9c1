// The best-players dialog over the fake host: what it loads, places, saves and says, what its
// buttons do, and what it paints where.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "fakes/BmpFile.h"
#include "fakes/FakeWindow.h"
#include "fakes/PngFile.h"
#include "fakes/TempFolder.h"
#include "platform/Color.h"
#include "scores/BestPlayersDialog.h"
#include "scores/BestPlayersFile.h"
#include "scores/BestPlayersTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Expected when the dialog is opened without a new result. The other two answer a result that was
// handed in: FIRST when it took the top place, NO_PLACE_MESSAGE when it did not enter the table.
constexpr const char* VIEWING = "Let's try to take first place !";
constexpr const char* FIRST = "CONGRATULATIONS !!! You are first !";
constexpr const char* NO_PLACE_MESSAGE = "UNFORTUNATELY !!! You dont get the table !";

// A file that cannot be decoded comes back as the default tables, so a check through this helper
// proves something just when it expects an entry that differs from the defaults.
BestPlayersTables FileTables(const TempFolder& dir) {
    std::optional<BestPlayersTables> t = DecodeTables(dir.Read("velmot.dat"));
    return t ? *t : BestPlayersTables{};
}

// One dialog over a folder of its own. Files, Result and scripted answers have to be set up before
// Run, because the dialog loads, places and saves while it opens; the fields below are filled
// during Run and read afterwards.
struct DialogRun {
    TempFolder folder;
    FakeWindow window;
    CBestPlayersDialog dialog;
    // What the host recorded, copied out before it went away.
    std::vector<MessageBoxRequest> messages;
    // Ten rows of eight texts: four for the light pass, then four for the dark one. The index is
    // row * 8 + pass * 4 + column, so 75 is the tenth row, light pass, best shot (72 + 0 + 3).
    std::vector<DrawnText> texts;
    std::vector<DrawnPixels> pictures;
    std::string levelText, messageText;
    std::optional<Pixel> faceColor;
    std::array<bool, 3> checked{};   // Easy, Normal, Hard
    std::vector<TableWords> tables;  // as a screen reader reads them
    int invalidations = 0;
    int result = 0;

    DialogRun() { dialog.gameFolder = folder.Path(); }

    // Call before Run. The level counts from 1 for Easy to 3 for Hard; a run without this call
    // just views the tables.
    void Result(const std::string& name, int32_t score, int32_t bestShot, int32_t level) {
        dialog.newName = name;
        dialog.newScore = score;
        dialog.newBestShot = bestShot;
        dialog.newLevel = level;
    }

    // Runs the dialog, paints it once after `actions`, then closes it with OK.
    void Run(const std::function<void(FakeDialogHost&)>& actions = {}) {
        // This only queues the script; RunModal below runs it once the dialog is open. The actions
        // are copied into it, while `this` must stay at the same address until the run is over.
        window.dialogScripts.push_back([this, actions](CDialog&, FakeDialogHost& host) {
            if (actions) actions(host);
            // An action may have ended the dialog already. Then nothing is painted or clicked, and
            // the fields copied from the host keep their initial values.
            if (host.ended) return;
            // Drops what earlier paints recorded, so that exactly one paint is left and the index
            // arithmetic of Row holds.
            host.texts.clear();
            host.Paint();
            texts = host.texts;
            pictures = host.pictures;
            levelText = host.GetText(IDC_LEVEL_TEXT);
            messageText = host.GetText(IDC_MESSAGE_TEXT);
            invalidations = host.invalidations;
            tables = host.tables;
            faceColor = host.faceColor;
            checked = {host.GetCheck(IDC_EASY), host.GetCheck(IDC_NORMAL), host.GetCheck(IDC_HARD)};
            host.Click(IDOK);
        });
        // The messages belong to the window and not to the host, so they can be fetched after the
        // dialog has closed, and also when it closed before its script ran.
        result = window.RunModal(dialog);
        messages = window.messages;
    }

    // The texts of one pass of one row: rank, name, score, best shot.
    std::vector<std::string> Row(int place) const {
        // Takes the light pass of a place counted from 0: place 9 reads the texts 72 to 75. With
        // nothing painted, at() throws instead of reading past the end.
        std::vector<std::string> row;
        for (size_t i = 0; i < 4; ++i) row.push_back(texts.at(size_t(place) * 8 + i).text);
        return row;
    }
};

}  // namespace

TEST(BestPlayersDialog, ViewingAFreshInstallationCreatesTheFileAndShowsEasy) {
    DialogRun run;
    run.Run();
    EXPECT_EQ(run.result, IDOK);
    // A header of 22 bytes and 30 default places of 14 bytes each: 22 + 420 = 442.
    EXPECT_EQ(run.folder.Read("velmot.dat").size(), 442u);
    EXPECT_EQ(run.dialog.shownLevel, 1);
    EXPECT_EQ(run.levelText, "Easy difficulty");
    EXPECT_EQ(run.messageText, VIEWING);
    // Ten rows, four columns, two passes. The assertion has to stop the test here, because Row
    // would throw on a shorter list.
    ASSERT_EQ(run.texts.size(), 80u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(run.Row(i),
                  (std::vector<std::string>{std::to_string(i + 1) + ".", "Tarsk", "2", "2"}));
    EXPECT_TRUE(run.messages.empty());
}

// The ranks end 3 pixels before the names, so that "10." keeps clear of its name; the numbers
// end under their headings; the rims lie on a face darker than the lightest of them.
TEST(BestPlayersDialog, PaintsEachRowLightThenDarkTwoPixelsLowerAndRight) {
    DialogRun run;
    BestPlayersTables tables;
    // A score of -1 has all 32 bits set, so read as unsigned it is 4294967295. The file is written
    // before Run because the dialog reads it while opening.
    tables.Of(1)[0] = {"a name long enough to run into the score column", -1, 7};
    ASSERT_EQ(SaveTables(run.folder.Path(), tables), 1);
    run.Run();
    ASSERT_EQ(run.texts.size(), 80u);
    struct Expected {
        size_t index;
        int x, y;
        std::string text;
        Pixel color;
    };
    const Pixel white = Rgb(255, 255, 255), black = Rgb(0, 0, 0);
    // Rows lie 21 pixels apart: the third is painted at 68 + 2 * 21 = 110 and its dark pass 2
    // pixels further at 112. The colors fade from white and black in the first row to 180 and 70,
    // which the fourth row shares with the last.
    for (const Expected& e : {
             Expected{0, 170, 68, "1.", white},
             Expected{1, 173, 68, "a name long enough to run into the score column", white},
             Expected{2, 327, 68, "4294967295", white},  // numbers are shown unsigned
             Expected{3, 386, 68, "7", white},
             Expected{4, 172, 70, "1.", black},
             Expected{5, 175, 70, "a name long enough to run into the score column", black},
             Expected{6, 329, 70, "4294967295", black},
             Expected{7, 388, 70, "7", black},
             Expected{8, 170, 89, "2.", Rgb(225, 225, 225)},
             Expected{12, 172, 91, "2.", Rgb(50, 50, 50)},
             Expected{16, 170, 110, "3.", Rgb(200, 200, 200)},
             Expected{20, 172, 112, "3.", Rgb(70, 70, 70)},
             Expected{24, 170, 131, "4.", Rgb(180, 180, 180)},
             Expected{28, 172, 133, "4.", Rgb(70, 70, 70)},
             Expected{64, 170, 236, "9.", Rgb(180, 180, 180)},
             Expected{72, 170, 257, "10.", Rgb(180, 180, 180)},
             Expected{75, 386, 257, "2", Rgb(180, 180, 180)},
             Expected{76, 172, 259, "10.", Rgb(70, 70, 70)},
             Expected{79, 388, 259, "2", Rgb(70, 70, 70)},
         }) {
        const DrawnText& t = run.texts[e.index];
        EXPECT_EQ(t.x, e.x) << e.index;
        EXPECT_EQ(t.y, e.y) << e.index;
        EXPECT_EQ(t.text, e.text) << e.index;
        EXPECT_EQ(t.color, e.color) << e.index;
    }
    // Column 1 is the name, which starts at its x. The other columns are right-aligned, so their x
    // is where the text ends, whatever its length.
    for (size_t i = 0; i < run.texts.size(); ++i)
        EXPECT_EQ(run.texts[i].align, i % 4 == 1 ? TextAlign::Left : TextAlign::Right) << i;
    ASSERT_TRUE(run.faceColor);
    EXPECT_EQ(*run.faceColor, Rgb(192, 192, 192));
    // A cell of 18 pixels and the 2 pixels of offset take 20 of the 21 pixels between rows, so the
    // dark pass of one row stays clear of the next.
    for (const DrawnText& t : run.texts) {
        EXPECT_EQ(t.font.cellHeight, 18);
        EXPECT_EQ(t.font.weight, 950);
        EXPECT_EQ(t.font.face, "Arial");
    }
}

namespace {
// Gives each pixel of a 118 by 355 picture its own color, so a shifted or flipped picture shows.
// Red reaches 234 at x = 117; y exceeds a byte, so blue tells the upper part from the lower: y =
// 44 gives green 44, blue 7 and y = 300 gives green 44, blue 107.
Pixel PicturePixel(int x, int y) {
    return Rgb(uint8_t(x * 2), uint8_t(y % 256), uint8_t(y / 256 * 100 + 7));
}
}  // namespace

TEST(BestPlayersDialog, PaintsTheTablePictureBesideTheRows) {
    DialogRun run;
    // A row of 118 pixels has 354 bytes, which the bitmap format pads to 356. A reader that
    // ignored the padding would slant the picture, and the corners checked below would differ.
    run.folder.Write("skins/test/table.bmp", MakeBmp(118, 355, 24, PicturePixel));
    // The path uses backslashes and is relative, while the file was written with slashes below the
    // game folder; the dialog has to bring the two together.
    run.dialog.tableImagePath = "skins\\test\\table.bmp";
    run.Run();
    ASSERT_EQ(run.pictures.size(), 1u);
    const DrawnPixels& p = run.pictures[0];
    EXPECT_EQ(p.x, 15);
    EXPECT_EQ(p.y, 13);
    // Both sizes are asserted before the pixels are indexed, since the last corner is element 354
    // * 118 + 117, the very end of the list.
    ASSERT_EQ(p.width, 118);
    ASSERT_EQ(p.height, 355);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{117, 0}, std::pair{0, 354}, std::pair{117, 354},
                        std::pair{60, 300}})
        EXPECT_EQ(p.pixels[size_t(y) * 118 + x], PicturePixel(x, y)) << x << "," << y;
}

// In the player's language the picture beside the skin's own with the language in its name;
// the skin's own where that is missing, damaged or of another size.
TEST(BestPlayersDialog, PaintsThePictureInThePlayersLanguage) {
    // PicturePixel yields a blue of 7 or 107, so this color with its blue of 3 cannot be mistaken
    // for the skin's own picture.
    const Pixel GERMAN = Rgb(1, 2, 3);
    // The cut takes the closing chunk of the PNG along with the end of its data. The encoded
    // picture must be longer than 500 bytes, or the unsigned subtraction would wrap.
    Bytes cut = SolidPng(118, 355, GERMAN);
    cut.resize(cut.size() - 500);
    const struct {
        const char* language;
        Bytes german;
        bool shown;
    } cases[] = {
        {"de", SolidPng(118, 355, GERMAN), true},
        {"fr", SolidPng(118, 355, GERMAN), false},
        {"de", cut, false},
        {"de", SolidPng(118, 354, GERMAN), false},
    };
    // The picture is stored as table.de.png in each case. The "fr" run therefore finds no picture
    // of its own language and falls back to the bitmap, although a good German one lies beside it.
    for (const auto& c : cases) {
        DialogRun run;
        run.folder.Write("skins/test/table.bmp", MakeBmp(118, 355, 24, PicturePixel));
        run.folder.Write("skins/test/table.de.png", c.german);
        run.dialog.tableImagePath = "skins\\test\\table.bmp";
        run.dialog.language = c.language;
        run.Run();
        ASSERT_EQ(run.pictures.size(), 1u);
        // Pixel (60, 300) is element 35460. It is Rgb(120, 44, 107) in the skin's own picture and
        // Rgb(1, 2, 3) in the German one.
        EXPECT_EQ(run.pictures[0].pixels[size_t(300) * 118 + 60],
                  c.shown ? GERMAN : PicturePixel(60, 300))
            << c.language << " " << c.german.size();
    }
}

// Gone or replaced since the skin was loaded: the area stays blank, the table works as ever.
TEST(BestPlayersDialog, PictureThatCanNoLongerBeReadLeavesItsAreaBlank) {
    // Empty bytes stand for a file that is not there at all. The last case is a proper bitmap that
    // is one row short, so the size alone must be enough to refuse it.
    for (Bytes file : {Bytes{}, Text("not a bitmap"), MakeBmp(118, 354, 24, PicturePixel)}) {
        DialogRun run;
        if (!file.empty()) run.folder.Write("table.bmp", file);
        run.dialog.tableImagePath = "table.bmp";
        run.Result("Ann", 70, 7, 2);
        run.Run();
        EXPECT_TRUE(run.pictures.empty());
        EXPECT_EQ(run.texts.size(), 80u);
        EXPECT_EQ(run.messageText, FIRST);
        EXPECT_EQ(FileTables(run.folder).Of(2)[0].playerName, "Ann");
    }
}

TEST(BestPlayersDialog, FirstPlaceIsSavedAnnouncedAndShown) {
    DialogRun run;
    run.Result("Ann", 120, 6, 3);
    run.Run();
    EXPECT_EQ(run.messageText, FIRST);
    EXPECT_EQ(run.dialog.shownLevel, 3);
    EXPECT_EQ(run.levelText, "Hard difficulty");
    EXPECT_EQ(run.Row(0), (std::vector<std::string>{"1.", "Ann", "120", "6"}));
    EXPECT_EQ(run.Row(1), (std::vector<std::string>{"2.", "Tarsk", "2", "2"}));
    // The insertion moves nine equal default entries down and drops the tenth, so the result
    // equals the default tables with the first place replaced.
    BestPlayersTables expected;
    expected.Of(3)[0] = {"Ann", 120, 6};
    EXPECT_EQ(FileTables(run.folder), expected);
}

TEST(BestPlayersDialog, EveryPlaceHasItsMessage) {
    const char* const ordinals[] = {"first", "second",  "third",  "fourth", "fifth",
                                    "sixth", "seventh", "eighth", "ninth",  "tenth"};
    for (int place = 0; place < 10; ++place) {
        DialogRun run;
        BestPlayersTables tables;
        // The places score 100, 90, down to 10, and the new score falls between two of them: for
        // place 3 it is 75, below the 80 at index 2 and above the 70 at index 3. Best shots are
        // all 0, so the score alone decides.
        for (int i = 0; i < 10; ++i) tables.Of(2)[size_t(i)] = {"p", 100 - 10 * i, 0};
        ASSERT_EQ(SaveTables(run.folder.Path(), tables), 1);
        run.Result("new", 105 - 10 * place, 0, 2);
        run.Run();
        EXPECT_EQ(run.messageText,
                  std::string("CONGRATULATIONS !!! You are ") + ordinals[place] + " !");
        EXPECT_EQ(FileTables(run.folder).Of(2)[size_t(place)].playerName, "new");
    }
}

TEST(BestPlayersDialog, ResultThatDoesNotEnterLeavesTheFileUntouched) {
    DialogRun run;
    // Trailing bytes would be gone if the file were written again.
    Bytes file = EncodeTables(BestPlayersTables{});
    file.push_back(0x42);
    run.folder.Write("velmot.dat", file);
    // Equals the default entries in score and best shot, and a tie does not displace an entry, so
    // there is nothing to save.
    run.Result("Bob", 2, 2, 2);
    run.Run();
    EXPECT_EQ(run.messageText, NO_PLACE_MESSAGE);
    EXPECT_EQ(run.dialog.shownLevel, 2);
    EXPECT_EQ(run.levelText, "Normal difficulty");
    EXPECT_EQ(run.folder.Read("velmot.dat"), file);
}

// The button of the table shown looks pressed, the other two not.
TEST(BestPlayersDialog, LevelButtonsSwitchTheTableButNotTheLine) {
    // Each table gets a different name in first place, so the name painted in the first row tells
    // which table is shown. For Easy that is Ann, who is placed there when the dialog opens.
    BestPlayersTables tables;
    tables.Of(2)[0] = {"normal", 50, 5};
    tables.Of(3)[0] = {"hard", 60, 6};
    for (auto [button, level, text, name] :
         {std::tuple{IDC_NORMAL, 2, "Normal difficulty", "normal"},
          std::tuple{IDC_HARD, 3, "Hard difficulty", "hard"},
          std::tuple{IDC_EASY, 1, "Easy difficulty", "Ann"}}) {
        DialogRun run;
        ASSERT_EQ(SaveTables(run.folder.Path(), tables), 1);
        run.Result("Ann", 70, 7, 1);
        run.Run([button](FakeDialogHost& host) { host.Click(button); });
        EXPECT_EQ(run.dialog.shownLevel, level);
        EXPECT_EQ(run.levelText, text);
        EXPECT_EQ(run.Row(0)[1], name);
        // The line tells of Ann's place in the Easy table and stays as it was, whichever table is
        // looked at.
        EXPECT_EQ(run.messageText, FIRST);
        // One click asks for one repaint, even when the button belongs to the level already shown,
        // as in the Easy case.
        EXPECT_EQ(run.invalidations, 1);
        EXPECT_EQ(run.checked, (std::array{level == 1, level == 2, level == 3}));
    }
}

TEST(BestPlayersDialog, ClearAskedAndConfirmedResetsOnlyTheTableShown) {
    DialogRun run;
    BestPlayersTables tables;
    tables.Of(1)[0] = {"easy", 50, 5};
    tables.Of(2)[0] = {"normal", 50, 5};
    tables.Of(3)[0] = {"hard", 50, 5};
    ASSERT_EQ(SaveTables(run.folder.Path(), tables), 1);
    run.Result("Ann", 70, 7, 2);
    // The answer has to be queued before Run, because the click on Clear asks its question while
    // the dialog is running.
    run.window.answers.push_back(IDYES);
    run.Run([](FakeDialogHost& host) { host.Click(IDC_CLEAR); });
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages[0].text, "Are you sure you want to clear the table?");
    EXPECT_EQ(run.messages[0].caption, "Attention");
    EXPECT_EQ(run.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(run.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(run.messages[0].defaultNo) << "Enter keeps the table";
    // Ann was saved to the Normal table on opening, so clearing removes both her entry and
    // "normal". The other two tables must come through as they were stored.
    BestPlayersTables expected = tables;
    expected.Of(2).fill(DefaultPlayerEntry());
    EXPECT_EQ(FileTables(run.folder), expected);
    EXPECT_EQ(run.Row(0)[1], "Tarsk");
    EXPECT_EQ(run.messageText, "CONGRATULATIONS !!! You are first !");  // the line stays
    EXPECT_EQ(run.invalidations, 1);
}

TEST(BestPlayersDialog, ClearAnsweredNoChangesNothing) {
    DialogRun run;
    run.Result("Ann", 70, 7, 2);
    run.Run([](FakeDialogHost& host) { host.Click(IDC_CLEAR); });  // no answer scripted: No
    // The question is the single message: refusing brings up no further one.
    EXPECT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(FileTables(run.folder).Of(2)[0].playerName, "Ann");
    EXPECT_EQ(run.Row(0)[1], "Ann");
    EXPECT_EQ(run.invalidations, 0);
}

TEST(BestPlayersDialog, EscapeClosesWithTheResultAlreadySaved) {
    DialogRun run;
    run.Result("Ann", 70, 7, 1);
    // The script is queued directly, because DialogRun::Run would go on to close with OK. Placing
    // and saving happen before the script starts, so cancelling cannot undo them.
    run.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) { host.PressEscape(); });
    EXPECT_EQ(run.window.RunModal(run.dialog), IDCANCEL);
    EXPECT_EQ(FileTables(run.folder).Of(1)[0].playerName, "Ann");
}

TEST(BestPlayersDialog, FileThatCanBeNeitherReadNorWrittenWarnsAndCloses) {
    DialogRun run;
    // This folder does not exist, so the tables can be neither loaded nor created as defaults.
    run.dialog.gameFolder = run.folder / "gone/";
    run.Result("Ann", 70, 7, 1);
    bool scriptRan = false;
    run.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost&) { scriptRan = true; });
    // The failed opening still reports IDOK, so the caller cannot tell it from a normal close by
    // the result; the warning is the sign.
    EXPECT_EQ(run.window.RunModal(run.dialog), IDOK);
    EXPECT_FALSE(scriptRan) << "the dialog closed before it was shown";
    ASSERT_EQ(run.window.messages.size(), 1u);
    EXPECT_EQ(run.window.messages[0].text,
              "I/O Error accessing file " + run.folder.Path() + "gone/velmot.dat");
    EXPECT_EQ(run.window.messages[0].caption, "Warning");
    EXPECT_EQ(run.window.messages[0].icon, MsgIcon::Warning);
}

TEST(BestPlayersDialog, FailedSaveWarnsClosesAndKeepsTheOldScores) {
    DialogRun run;
    BestPlayersTables tables;
    tables.Of(1)[0] = {"kept", 50, 5};
    ASSERT_EQ(SaveTables(run.folder.Path(), tables), 1);
    const Bytes before = run.folder.Read("velmot.dat");
    // The limit set below would hold for the rest of the process, so a child takes it on. The
    // child works on its own copy of `run` but on the same folder on disk.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A disk that is full: no file may grow past 100 bytes.
        ::signal(SIGXFSZ, SIG_IGN);
        // Writing past the limit raises SIGXFSZ, which would end the child. With the signal
        // ignored above, the write fails with an error that the dialog can report.
        struct rlimit limit {
            100, 100
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        run.Result("Ann", 70, 7, 1);
        bool scriptRan = false;
        run.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost&) { scriptRan = true; });
        // Failed expectations in the child would not reach the parent, so the findings travel as
        // its exit code. Leaving by _exit runs no destructors of the child's copies, above all not
        // the one of the folder the parent still reads.
        bool closedAtOnce = run.window.RunModal(run.dialog) == IDOK && !scriptRan;
        // The count is tested first, so messages[0] is not touched when there is no message.
        bool warned = run.window.messages.size() == 1 &&
                      run.window.messages[0].text ==
                          "I/O Error accessing file " + run.folder.Path() + "velmot.dat";
        ::_exit(closedAtOnce && warned ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so this has to hold before the code is looked
    // at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(run.folder.Read("velmot.dat"), before);
}

// A screen reader reads all three tables, each row as the dialog paints it, told anew when the
// level shown changes and when a table is cleared.
TEST(BestPlayersDialog, TellsAllThreeTablesInWords) {
    BestPlayersTables saved;
    saved.Of(1)[0] = {"easy", 50, 5};
    saved.Of(3)[0] = {"hard", -1, 7};  // shown unsigned, as painted
    // Each call gives a fresh dialog with Ann placed in the Normal table. The object lives on the
    // heap because its script captures its address. The save is checked with EXPECT, since ASSERT
    // cannot be used in a function that returns a value.
    const auto run = [&](const std::function<void(FakeDialogHost&)>& actions) {
        auto r = std::make_unique<DialogRun>();
        EXPECT_EQ(SaveTables(r->folder.Path(), saved), 1);
        r->Result("Ann", 70, 6, 2);
        // Used just by the run that clicks Clear; in the other two the answer stays in the queue.
        r->window.answers.push_back(IDYES);
        r->Run(actions);
        return r;
    };
    const std::unique_ptr<DialogRun> placed = run({});
    const std::vector<TableWords>& t = placed->tables;
    ASSERT_EQ(t.size(), 3u);
    const std::vector<std::string> heads = {"Rank", "Name", "Score", "Best shot"};
    const char* const names[] = {"Easy difficulty", "Normal difficulty", "Hard difficulty"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].name, names[i]);
        EXPECT_EQ(t[i].heads, heads);
        EXPECT_EQ(t[i].rows.size(), 10u);
        // The list counts from 0 and the levels from 1, so Ann's level 2 is entry 1.
        EXPECT_EQ(t[i].shown, i == 1) << names[i];
        // Matches the painted rows: they start at y = 68 and take 10 * 21 = 210 pixels, and 144 +
        // 244 = 388 is where the dark best shots end.
        EXPECT_EQ(t[i].rect, (Rect{144, 68, 244, 210}));
    }
    // The rank is told as "1", without the dot that is painted after it.
    EXPECT_EQ(t[0].rows[0], (std::vector<std::string>{"1", "easy", "50", "5"}));
    EXPECT_EQ(t[1].rows[0], (std::vector<std::string>{"1", "Ann", "70", "6"}));
    EXPECT_EQ(t[1].rows[9], (std::vector<std::string>{"10", "Tarsk", "2", "2"}));
    EXPECT_EQ(t[2].rows[0], (std::vector<std::string>{"1", "hard", "4294967295", "7"}));

    const std::unique_ptr<DialogRun> hard = run([](FakeDialogHost& host) { host.Click(IDC_HARD); });
    EXPECT_TRUE(hard->tables.at(2).shown);
    EXPECT_FALSE(hard->tables.at(1).shown);
    // Clear acts on the table shown, so switching to Easy first makes it reset that one and leave
    // Ann in the Normal table.
    const std::unique_ptr<DialogRun> cleared = run([](FakeDialogHost& host) {
        host.Click(IDC_EASY);
        host.Click(IDC_CLEAR);
    });
    EXPECT_EQ(cleared->tables.at(0).rows[0], (std::vector<std::string>{"1", "Tarsk", "2", "2"}));
    EXPECT_EQ(cleared->tables.at(1).rows[0][1], "Ann");
}
