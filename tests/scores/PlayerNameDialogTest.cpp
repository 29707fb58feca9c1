// The name entry: OK hands back the text exactly as typed, every other way out "Anonymous".
#include <gtest/gtest.h>

#include "fakes/FakeWindow.h"
#include "scores/PlayerNameDialog.h"
#include "scores/PlayerNameTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

struct NameCase {
    const char* name;
    // May be null: the dialog is then left without any input, which the test expects to end as a
    // cancel.
    FakeWindow::DialogScript script;
    std::string expected;
    int expectedResult;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerNameDialogTest : public testing::TestWithParam<NameCase> {};

// The action is a plain function pointer, so the lambdas passed in must not capture anything. The
// text is copied into the script, which runs long after this call has returned.
FakeWindow::DialogScript TypeThen(const std::string& text, void (*action)(FakeDialogHost&)) {
    return [text, action](CDialog&, FakeDialogHost& host) {
        host.Type(IDC_PLAYER_NAME, text);
        action(host);
    };
}

}  // namespace

TEST_P(PlayerNameDialogTest, HandsBackAName) {
    FakeWindow window;
    // Recorded inside the script, before anything is typed, because the field can be read just
    // while the dialog is open.
    bool fieldStartedEmpty = false;
    window.dialogScripts.push_back([&](CDialog& d, FakeDialogHost& host) {
        fieldStartedEmpty = host.GetText(IDC_PLAYER_NAME).empty();
        // Calling an empty std::function would throw, so the close box case skips the call.
        if (GetParam().script) GetParam().script(d, host);
    });
    CPlayerNameDialog dialog;
    EXPECT_EQ(window.RunModal(dialog), GetParam().expectedResult);
    EXPECT_TRUE(fieldStartedEmpty);
    EXPECT_EQ(dialog.resultName, GetParam().expected);
    EXPECT_EQ(window.dialogsRun, std::vector<int>{IDD_PLAYER_NAME});
}

// The limit counts characters and not bytes: 1001 letters of two bytes come back as 1000 letters
// in 2000 bytes. A name that was typed and then abandoned is dropped, so "Bob" followed by Escape
// gives "Anonymous", whereas OK on an empty field hands back the empty name.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, PlayerNameDialogTest,
    testing::Values(
        NameCase{"OkKeepsBlanks", TypeThen("  Ann Lee  ", [](FakeDialogHost& h) { h.Click(IDOK); }),
                 "  Ann Lee  ", IDOK},
        NameCase{"EnterIsOk", TypeThen("Bob", [](FakeDialogHost& h) { h.PressEnter(); }), "Bob",
                 IDOK},
        NameCase{"OkWithAnEmptyField", TypeThen("", [](FakeDialogHost& h) { h.Click(IDOK); }), "",
                 IDOK},
        NameCase{"LongNameUnchanged",
                 TypeThen(std::string(300, 'n'), [](FakeDialogHost& h) { h.Click(IDOK); }),
                 std::string(300, 'n'), IDOK},
        // A pasted text of megabytes stops at the field's limit, so the tables file stays
        // one the game reads back.
        NameCase{"PastedNameStopsAtAThousandCharacters",
                 TypeThen(std::string(5'000'000, 'n') + "\xc3\xa9",
                          [](FakeDialogHost& h) { h.Click(IDOK); }),
                 std::string(1000, 'n'), IDOK},
        NameCase{"ThousandCharactersOfTwoBytesEach",
                 TypeThen(
                     [] {
                         // One letter more than the field takes. The two bytes are one UTF-8
                         // character, so a cut in the middle of it would leave a stray byte and
                         // fail the comparison.
                         std::string e;
                         for (int i = 0; i < 1001; ++i) e += "\xc3\xa9";
                         return e;
                     }(),
                     [](FakeDialogHost& h) { h.Click(IDOK); }),
                 [] {
                     std::string e;
                     for (int i = 0; i < 1000; ++i) e += "\xc3\xa9";
                     return e;
                 }(),
                 IDOK},
        NameCase{"EscapeAfterTyping", TypeThen("Bob", [](FakeDialogHost& h) { h.PressEscape(); }),
                 "Anonymous", IDCANCEL},
        NameCase{"HiddenButton", TypeThen("Bob", [](FakeDialogHost& h) { h.Click(IDCANCEL); }),
                 "Anonymous", IDCANCEL},
        NameCase{"CloseBox", nullptr, "Anonymous", IDCANCEL}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(PlayerNameTemplate, CancelButtonIsHiddenAndTheFieldScrolls) {
    const DialogTemplate& t = PlayerNameTemplate();
    EXPECT_EQ(t.id, IDD_PLAYER_NAME);
    EXPECT_EQ(t.caption, "Game over ! Enter your name...");
    const ControlTemplate* cancel = nullptr;
    const ControlTemplate* edit = nullptr;
    // Looks the controls up by id, so their order in the template is free to change.
    for (const ControlTemplate& c : t.controls) {
        if (c.id == IDCANCEL) cancel = &c;
        if (c.id == IDC_PLAYER_NAME) edit = &c;
    }
    // Both pointers are followed below, so the test has to stop here if either control was not
    // found.
    ASSERT_TRUE(cancel && edit);
    EXPECT_TRUE(cancel->style & STYLE_HIDDEN);
    // Scrolling lets the player enter names wider than the field, which the limit of a thousand
    // characters allows for.
    EXPECT_TRUE(edit->style & STYLE_AUTOHSCROLL);
}
