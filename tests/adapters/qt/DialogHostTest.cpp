// A small template built into widgets: ids, sizes in dialog units, texts, checks, radio groups,
// Enter, Escape and the close box, the end of a dialog, painting.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "QtTestWindow.h"
#include "adapters/qt/QtDialogHost.h"
#include "platform/Dialog.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// OnCommand records an id as its decimal text, so the call lists further down read "1006" for HARD
// and "1003" for SOUND. The values must stay distinct and must not include 4242, which a test
// looks up as an id that no control has.
enum : int {
    NAME = 1001,
    SHOWN = 1002,
    SOUND = 1003,
    EASY = 1004,
    NORMAL = 1005,
    HARD = 1006,
    ON = 1007,
    OFF = 1008,
    LABEL = 1009,
    SECRET = 1010,
    CLEAR = 1011
};

// Positions and sizes are in dialog units. STYLE_GROUP starts a new radio group that runs on
// through the buttons after it, so EASY, NORMAL and HARD form one group and ON and OFF another.
// The last value of the NAME entry, 8, is its text limit.
const DialogTemplate& TestTemplate() {
    // Static, so the reference handed to the CDialog constructor stays valid however long a dialog
    // lives.
    static const DialogTemplate t{
        900,
        "Test dialog",
        200,
        100,
        "MS Sans Serif",
        8,
        {
            {ControlKind::GroupBox, CONTROL_NO_ID, "Level", 100, 5, 90, 60},
            {ControlKind::Edit, NAME, "ignored", 10, 10, 80, 12, STYLE_BORDER | STYLE_AUTOHSCROLL,
             0, 8},
            {ControlKind::Edit, SHOWN, "", 10, 25, 80, 12, STYLE_READONLY},
            {ControlKind::CheckBox, SOUND, "&Sound", 10, 40, 80, 10},
            {ControlKind::RadioButton, EASY, "Easy", 110, 15, 60, 10, STYLE_GROUP},
            {ControlKind::RadioButton, NORMAL, "Normal", 110, 27, 60, 10},
            {ControlKind::RadioButton, HARD, "Hard", 110, 39, 60, 10},
            {ControlKind::RadioButton, ON, "On", 110, 51, 30, 10, STYLE_GROUP},
            {ControlKind::RadioButton, OFF, "Off", 140, 51, 30, 10},
            {ControlKind::StaticLeft, LABEL, "&Name:", 10, 55, 40, 8},
            {ControlKind::StaticCenter, CONTROL_NO_ID, "centred", 50, 55, 40, 8},
            {ControlKind::DefPushButton, IDOK, "OK", 20, 80, 50, 14},
            {ControlKind::PushButton, IDCANCEL, "Cancel", 80, 80, 50, 14},
            {ControlKind::PushButton, SECRET, "Secret", 140, 80, 50, 14, STYLE_HIDDEN},
            {ControlKind::PushButton, CLEAR, "Clear", 140, 66, 50, 12, STYLE_DISABLED},
        }};
    return t;
}

// Records its handlers; `script` runs inside the modal run, `init` inside OnInitDialog.
struct TestDialog : CDialog {
    TestDialog() : CDialog(TestTemplate()) {}
    // Runs `init` at once, before the dialog shows, but only queues `script`: a zero timer fires
    // when the modal run's event loop gets control. With the host as the timer's context, the call
    // is dropped if the host is destroyed first.
    bool OnInitDialog() override {
        calls.push_back("init");
        if (init) init(Qt());
        if (script)
            QTimer::singleShot(0, &Qt(), [this] {
                // Set before the script starts, so a script that returns early from a failed
                // ASSERT still counts as having run.
                scriptRan = true;
                script(Qt());
            });
        return true;
    }
    void OnOK() override {
        calls.push_back("ok");
        CDialog::OnOK();
    }
    // With refuseCancel set, the base handler is skipped and the dialog stays open; the call is
    // recorded either way.
    void OnCancel() override {
        calls.push_back("cancel");
        if (!refuseCancel) CDialog::OnCancel();
    }
    void OnCommand(int id) override {
        calls.push_back(std::to_string(id));
        if (onCommand) onCommand(id);
    }
    void OnPaint() override {
        // Draws 3 by 2 pixels at (4, 4) from rows that are 4 pixels apart in memory. The second
        // row therefore starts at pixels[4], and pixels[3] and pixels[7] are padding that must not
        // reach the screen.
        Host().DrawPixels(4, 4, pixels, 3, 2, 4);
        Host().DrawText(20, 105, "Velmo", {20, 700, "Arial"}, Rgb(255, 0, 0), TextAlign::Left);
        Host().DrawText(290, 133, "Velmo", {20, 700, "Arial"}, Rgb(0, 0, 255), TextAlign::Right);
    }
    void OnDestroy() override { calls.push_back("destroy"); }
    // Usable only while a Qt host is attached: the cast is to a reference, so any other kind of
    // host throws std::bad_cast.
    CQtDialogHost& Qt() { return dynamic_cast<CQtDialogHost&>(Host()); }

    // Handler calls in the order they came; the tests compare the whole list, so an extra or
    // repeated call fails them too.
    std::vector<std::string> calls;
    // Either may be left empty; OnInitDialog checks before it calls them.
    std::function<void(CQtDialogHost&)> init, script;
    std::function<void(int)> onCommand;
    bool refuseCancel = false;
    bool scriptRan = false;
    Pixel pixels[8] = {Rgb(10, 20, 30), Rgb(10, 20, 30), Rgb(10, 20, 30), 0,
                       Rgb(40, 50, 60), Rgb(40, 50, 60), Rgb(40, 50, 60), 0};
};

using Calls = std::vector<std::string>;

// Notes whether the dialog ever showed on screen.
class ShowNotingHost : public CQtDialogHost {
  public:
    using CQtDialogHost::CQtDialogHost;
    bool shown = false;

  protected:
    // Notes the event and passes it on, so that showing works as in the base class. A flag is
    // needed because visibility asked for after the run could not tell whether the dialog had ever
    // appeared.
    void showEvent(QShowEvent* event) override {
        shown = true;
        CQtDialogHost::showEvent(event);
    }
};

// A test fills in the dialog's hooks, then calls Run. The host lives only inside Run, so it is
// gone before the dialog and window it refers to.
struct DialogFixture : testing::Test {
    TestWindow window;
    TestDialog dialog;

    // Blocks until the dialog ends and returns the id it ended with. A script must therefore bring
    // about the end itself, by EndDialog or by a key or close that leads to it.
    int Run() {
        ShowNotingHost host(dialog, window, nullptr);
        int result = host.Run();
        // Copied out because the host is destroyed on return.
        shown = host.shown;
        // Without this check, a dialog that ended before its script ran would skip the
        // expectations inside the script and still pass.
        EXPECT_EQ(dialog.scriptRan, bool(dialog.script)) << "the script runs inside the modal run";
        return result;
    }
    // Delivers the key press directly to the widget and returns after it has been handled; no
    // release follows.
    static void Key(QWidget* w, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    bool shown = false;
};

// Gives null both for an id without a control and for a control of another class, so a non-null
// result also proves the widget's type.
template <class T>
T* As(CQtDialogHost& host, int id) {
    return qobject_cast<T*>(host.Control(id));
}

}  // namespace

TEST_F(DialogFixture, BuildsEveryControlWithItsIdAtItsPixelRectangle) {
    dialog.script = [](CQtDialogHost& host) {
        EXPECT_EQ(host.windowTitle(), "Test dialog");
        EXPECT_EQ(host.size(), QSize(300, 163));  // 1.5 and 1.625 pixels per unit
        ASSERT_NE(As<QLineEdit>(host, NAME), nullptr);
        // From 10, 10, 80, 12 units: x is 10 * 1.5 = 15, y is 10 * 1.625 = 16.25, taken as 16, the
        // width is 80 * 1.5 = 120, and the height is 12 * 1.625 = 19.5, taken as 20.
        EXPECT_EQ(host.Control(NAME)->geometry(), QRect(15, 16, 120, 20));
        // The template gives this edit the text "ignored", which must not appear in it.
        EXPECT_EQ(As<QLineEdit>(host, NAME)->text(), "");
        EXPECT_TRUE(As<QLineEdit>(host, SHOWN)->isReadOnly());
        EXPECT_FALSE(As<QLineEdit>(host, NAME)->isReadOnly());
        EXPECT_EQ(As<QLineEdit>(host, NAME)->accessibleName(), "Test dialog") << "no label by it";
        ASSERT_NE(As<QCheckBox>(host, SOUND), nullptr);
        for (int id : {EASY, NORMAL, HARD, ON, OFF}) EXPECT_NE(As<QRadioButton>(host, id), nullptr);
        // The single & of "&Name:" marks a shortcut letter and is not shown.
        EXPECT_EQ(As<QLabel>(host, LABEL)->text(), "Name:");
        EXPECT_TRUE(As<QPushButton>(host, IDOK)->isDefault());
        EXPECT_FALSE(As<QPushButton>(host, IDCANCEL)->isDefault());
        EXPECT_FALSE(host.Control(SECRET)->isVisible());
        EXPECT_FALSE(host.Control(CLEAR)->isEnabled());
        EXPECT_EQ(host.Control(4242), nullptr);
        host.EndDialog(IDOK);
    };
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(shown);
}

TEST_F(DialogFixture, AnEditTakesNoMoreThanItsTextLimit) {
    dialog.script = [](CQtDialogHost& host) {
        host.SetText(NAME, "Zoë Quentin");
        // The limit of 8 counts characters, not bytes: "Zoë Quen" is eight characters although ë
        // takes two bytes in UTF-8.
        EXPECT_EQ(host.GetText(NAME), "Zoë Quen");
        // The edit is already full, so typed keys must be refused as well as longer texts set by
        // the program.
        QTest::keyClicks(host.Control(NAME), "xyz");
        EXPECT_EQ(host.GetText(NAME), "Zoë Quen");
        host.SetText(SHOWN, std::string(40000, 's'));
        EXPECT_EQ(host.GetText(SHOWN).size(), 32767u) << "Qt's own limit where none is given";
        host.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogFixture, TextCheckAndEnableActOnTheControls) {
    // These calls are made before the dialog has shown; the script then checks that their effects
    // are still there in the running dialog.
    dialog.init = [](CQtDialogHost& host) {
        host.SetText(NAME, "Zoë");
        host.SetText(SHOWN, "skins\\marble\\");
        host.SetCheck(SOUND, true);
        host.SetCheck(NORMAL, true);
        host.Enable(CLEAR, true);
        host.SetCheck(CLEAR, true);
        host.Enable(SOUND, false);
        host.SetText(LABEL, "&Player && name:");
    };
    dialog.script = [](CQtDialogHost& host) {
        EXPECT_EQ(host.GetText(NAME), "Zoë");
        EXPECT_EQ(host.GetText(SHOWN), "skins\\marble\\");
        EXPECT_TRUE(host.GetCheck(SOUND));
        EXPECT_TRUE(host.GetCheck(NORMAL));
        EXPECT_FALSE(host.GetCheck(EASY));
        EXPECT_TRUE(host.Control(CLEAR)->isEnabled());
        EXPECT_TRUE(host.GetCheck(CLEAR)) << "a push button checked looks pressed in";
        EXPECT_TRUE(As<QPushButton>(host, CLEAR)->isChecked());
        EXPECT_FALSE(host.GetCheck(IDOK));
        EXPECT_FALSE(host.Control(SOUND)->isEnabled());
        // GetText returns the text as it was set, marks included, while the label shows it with
        // the single & removed and && turned into one &.
        EXPECT_EQ(host.GetText(LABEL), "&Player && name:");
        EXPECT_EQ(As<QLabel>(host, LABEL)->text(), "Player & name:");
        EXPECT_EQ(host.GetText(SOUND), "&Sound");
        // Typed before FocusAndSelectAll, since typing over a selection would replace the name
        // instead of adding to it.
        QTest::keyClicks(host.Control(NAME), "!");
        EXPECT_EQ(host.GetText(NAME), "Zoë!");
        host.FocusAndSelectAll(NAME);
        EXPECT_EQ(As<QLineEdit>(host, NAME)->selectedText(), "Zoë!");
        host.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogFixture, ARadioClickChecksItAloneInItsGroupThenReachesTheDialog) {
    // One button is checked in each group, so a click that wrongly cleared the other group would
    // be seen. These SetCheck calls must not reach OnCommand: the list below has nothing between
    // "init" and the first click.
    dialog.init = [](CQtDialogHost& host) {
        host.SetCheck(EASY, true);
        host.SetCheck(OFF, true);
    };
    dialog.script = [this](CQtDialogHost& host) {
        As<QRadioButton>(host, HARD)->click();
        EXPECT_TRUE(host.GetCheck(HARD));
        EXPECT_FALSE(host.GetCheck(EASY));
        EXPECT_FALSE(host.GetCheck(NORMAL));
        EXPECT_TRUE(host.GetCheck(OFF)) << "another group";
        // Nothing changes on the screen, yet the dialog is told again, which is why "1006" stands
        // twice in the list.
        As<QRadioButton>(host, HARD)->click();
        EXPECT_TRUE(host.GetCheck(HARD)) << "a second click keeps it checked";
        As<QRadioButton>(host, ON)->click();
        EXPECT_FALSE(host.GetCheck(OFF));
        EXPECT_TRUE(host.GetCheck(HARD));
        As<QCheckBox>(host, SOUND)->click();
        EXPECT_TRUE(host.GetCheck(SOUND));
        As<QPushButton>(host, CLEAR)->click();  // disabled: nothing
        // Compared before EndDialog, so "destroy" is not in the list yet.
        EXPECT_EQ(dialog.calls, (Calls{"init", "1006", "1006", "1007", "1003"}));
        host.EndDialog(IDOK);
    };
    Run();
}

TEST_F(DialogFixture, EnterRunsTheDefaultButton) {
    dialog.script = [](CQtDialogHost& host) {
        // The focus is in an edit, not on a button, so Enter has to find the default button, OK.
        host.Control(NAME)->setFocus();
        Key(host.Control(NAME), Qt::Key_Return);
    };
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(dialog.calls, (Calls{"init", "ok", "destroy"}));
}

TEST_F(DialogFixture, EnterOnAFocusedButtonPressesThatButton) {
    dialog.script = [](CQtDialogHost& host) {
        // OK remains the template's default button, so ending with IDCANCEL shows that the focused
        // button takes precedence. Key_Enter is the keypad's key; the test before this one uses
        // Key_Return.
        host.Control(IDCANCEL)->setFocus();
        Key(host.Control(IDCANCEL), Qt::Key_Enter);
    };
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.calls, (Calls{"init", "cancel", "destroy"}));
}

TEST_F(DialogFixture, EscapeAndTheCloseBoxRunCancelWhichMayKeepTheDialogOpen) {
    dialog.refuseCancel = true;
    dialog.script = [this](CQtDialogHost& host) {
        Key(&host, Qt::Key_Escape);
        host.close();
        EXPECT_TRUE(host.isVisible());
        // Must be cleared before the last close, or that cancel would be refused too and the modal
        // run would go on. The three "cancel" entries are Escape, the refused close and this
        // accepted one.
        dialog.refuseCancel = false;
        host.close();
    };
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.calls, (Calls{"init", "cancel", "cancel", "cancel", "destroy"}));
}

TEST_F(DialogFixture, EndingInsideInitialisationNeverShows) {
    // No script is set here, so Run's check expects that none ran. OnDestroy is still called
    // although the dialog never appeared.
    dialog.init = [](CQtDialogHost& host) { host.EndDialog(IDOK); };
    EXPECT_EQ(Run(), IDOK);
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialog.calls, (Calls{"init", "destroy"}));
}

// A quit asked in a handler ends the dialog through its cancel, and ends it even when that
// cancel would keep it open.
TEST_F(DialogFixture, MessagesBelongToTheDialogAndAQuitEndsIt) {
    // Each pass has a window and dialog of its own, hiding the fixture's, so the recorded calls
    // and parents start empty.
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        TestWindow window;
        TestDialog dialog;
        dialog.refuseCancel = refuse;
        dialog.onCommand = [&](int) {
            dialog.Host().MessageBox(
                {"Please enter an integer.", "Velmo", MsgIcon::Exclamation, MsgButtons::Ok});
            window.PostQuitMessage(0);
        };
        QWidget* dialogWidget = nullptr;
        dialog.script = [&](CQtDialogHost& host) {
            // Kept to compare with the parent the window noted for the message box. Only the
            // address is used.
            dialogWidget = &host;
            As<QCheckBox>(host, SOUND)->click();
        };
        CQtDialogHost host(dialog, window, nullptr);
        EXPECT_EQ(host.Run(), IDCANCEL);
        ASSERT_EQ(window.parents.size(), 1u);
        EXPECT_EQ(window.parents[0], dialogWidget);
        // Cancel is called once in both passes: when it refuses, the dialog is ended without
        // asking a second time.
        EXPECT_EQ(dialog.calls, (Calls{"init", "1003", "cancel", "destroy"}));
    }
}

TEST_F(DialogFixture, PaintDrawsPixelsAndTextOnTheDialog) {
    dialog.init = [](CQtDialogHost& host) { host.SetFaceColor(Rgb(192, 192, 192)); };
    dialog.script = [](CQtDialogHost& host) {
        // Grabbing renders the dialog into an image, which brings in what OnPaint draws.
        QImage shot = host.grab().toImage();
        EXPECT_EQ(shot.pixel(4, 4), Rgb(10, 20, 30));
        EXPECT_EQ(shot.pixel(6, 4), Rgb(10, 20, 30));
        EXPECT_EQ(shot.pixel(4, 5), Rgb(40, 50, 60));
        // x = 7 is one past the three drawn pixels, where a row drawn with its padding would show.
        EXPECT_NE(shot.pixel(7, 4), Rgb(10, 20, 30));
        // Only pure red pixels are counted, so blended edge pixels are left out. The count is
        // split at y = 105, the top given to DrawText; anything above it means the text sits too
        // high.
        int red = 0, redAbove = 0;
        for (int y = 95; y < 130; ++y)
            for (int x = 15; x < 100; ++x)
                if (shot.pixel(x, y) == Rgb(255, 0, 0)) ++(y < 105 ? redAbove : red);
        EXPECT_GT(red, 20) << "the text in its colour below its top edge";
        EXPECT_EQ(redAbove, 0);
        // Start values beyond the opposite ends, so the first blue pixel replaces both. If there
        // is none, blueRight stays 0 and the lower bound of 286 fails.
        int blueLeft = 300, blueRight = 0;
        for (int y = 133; y < 163; ++y)
            for (int x = 200; x < 300; ++x)
                if (shot.pixel(x, y) == Rgb(0, 0, 255)) {
                    blueLeft = std::min(blueLeft, x);
                    blueRight = std::max(blueRight, x);
                }
        EXPECT_LT(blueRight, 290) << "a text aligned right ends at its x";
        // The last blue column must lie from 286 to 289: close to the given x of 290, with a
        // little room for the blank edge of the last letter.
        EXPECT_GE(blueRight, 286);
        EXPECT_LT(blueLeft, 260);
        EXPECT_EQ(shot.pixel(298, 160), Rgb(192, 192, 192)) << "the face";
        host.EndDialog(IDOK);
    };
    Run();
}

// A text longer than its place widens the dialog by steps until it fits in the dialog's own
// font; the controls and what the dialog paints spread with it, and a shorter text later leaves
// the dialog as wide as it has become.
TEST_F(DialogFixture, ALongerTextWidensTheDialogAndWhatItPaints) {
    dialog.script = [](CQtDialogHost& host) {
        ASSERT_EQ(host.width(), 300);
        // The label is 40 units wide, 60 pixels, which is too narrow for this text.
        host.SetText(LABEL, "&Name of the player:");
        // How far the dialog has spread, as a factor. At 1.2, for instance, the OK button would
        // move from x = 30 to 36 and the right-aligned text's edge from 290 to 348.
        const double widen = host.width() / 300.0;
        EXPECT_GT(widen, 1.0);
        EXPECT_LT(widen, 2.0);
        auto* label = As<QLabel>(host, LABEL);
        EXPECT_EQ(label->font(), host.font()) << "not squeezed";
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
        EXPECT_NEAR(host.Control(IDOK)->x(), 30 * widen, 1);
        QImage shot = host.grab().toImage();
        int blueRight = 0;
        for (int y = 133; y < 163; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) == Rgb(0, 0, 255)) blueRight = std::max(blueRight, x);
        // The 2 allows for the blank edge after the last letter: at a factor of 1.2 the expected
        // column is 346, and 343 to 349 pass.
        EXPECT_NEAR(blueRight, 290 * widen - 2, 3) << "a text aligned right ends at its wider x";
        const int wider = host.width();
        host.SetText(LABEL, "&Name:");
        EXPECT_EQ(host.width(), wider);
        host.EndDialog(IDOK);
    };
    Run();
}
