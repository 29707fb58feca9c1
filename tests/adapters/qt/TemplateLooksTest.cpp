// The game's own templates as the host shows them: every control inside its frame and below its
// title, no text cut off or running into another, read-only fields that look it, a caption
// that fits, the best-players face.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <cmath>
#include <map>
#include <set>

#include "QtTestWindow.h"
#include "adapters/qt/QtDialogHost.h"
#include "adapters/qt/QtText.h"
#include "fakes/TempFolder.h"
#include "platform/Translate.h"
#include "scores/BestPlayersDialog.h"
#include "scores/BestPlayersFile.h"
#include "scores/BestPlayersTemplate.h"
#include "scores/PlayerNameTemplate.h"
#include "settings/OptionsTemplate.h"
#include "skins/SkinWizardTemplate.h"
#include "ui/AboutTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Renders the game's dialog templates through the real Qt host and checks the outcome in widget
// geometry and in pixels of a grabbed picture. Cases() supplies each template with its texts.
// Built makes the host from one case and pairs every template control with its widget, so a test
// can compare the two. PaintedRect() and LookAt() then measure what is drawn, the one from font
// metrics, the other from the picture. The best-players tests run the dialog itself and do their
// looking from a timer inside its modal loop, before that timer ends the dialog.
struct Bare : CDialog {
    using CDialog::CDialog;
};

// A template with the longest texts the game puts into its controls.
struct Case {
    // Becomes the ending of the parametrised test's name through CaseName(), so it must be unique
    // and hold just letters, digits and underscores.
    const char* name;
    // Must return a template that outlives the Built made from it, since Built keeps pointers to
    // the elements of its controls.
    const DialogTemplate& (*get)();
    std::vector<std::pair<int, std::string>> texts;
};

// The order matters: the tests below take About as 0, Options as 1 and the name dialog as 3. A new
// case belongs at the end.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"About",
         AboutTemplate,
         {{IDC_ABOUT_SKIN_NAME, "Standart"}, {IDC_ABOUT_SKIN_AUTHOR, "Velmo developers"}}},
        {"Options", OptionsTemplate, {}},
        {"SkinWizard", SkinWizardTemplate, {}},
        {"PlayerName", PlayerNameTemplate, {}},
        {"BestPlayers",
         BestPlayersTemplate,
         {{IDC_LEVEL_TEXT, "Normal difficulty"},
          {IDC_MESSAGE_TEXT, "UNFORTUNATELY !!! You dont get the table !"}}},
    };
    return cases;
}

// Pairs of controls, by their template texts in the run's language (or ids), that the templates
// themselves lay over one another: the Options' two-line label, the name dialog's hidden Cancel
// under OK, the best players' level text over the top of its frame.
const std::set<std::pair<std::string, std::string>>& OverlapsOfTheTemplates() {
    static const char* const minimalJump = "Minimal balls quantity\nwhich must be deleted";
    // Filled on the first call and kept, so the names stay in the language that was in force at
    // that moment.
    static const std::set<std::pair<std::string, std::string>> overlaps = {
        {TrLine(minimalJump, 0), TrLine(minimalJump, 1)},
        {"#2", Tr("OK")},
        {"#1023", "#1022"},
    };
    return overlaps;
}

// A control without text and with id 2 is called "#2", the same form the overlap list uses. A
// change here has to be made in that list too.
std::string NameOf(const ControlTemplate& c) {
    return c.text.empty() ? "#" + std::to_string(c.id) : c.text;
}

// The set holds ordered pairs while callers may come with either control first, so both orders are
// looked up.
bool Allowed(const ControlTemplate& a, const ControlTemplate& b) {
    return OverlapsOfTheTemplates().count({NameOf(a), NameOf(b)}) ||
           OverlapsOfTheTemplates().count({NameOf(b), NameOf(a)});
}

// Stays in the template's own units. Such rectangles may be compared with one another but not with
// widget geometry, which is in pixels.
QRect DluRect(const ControlTemplate& c) {
    return QRect(c.x, c.y, c.width, c.height);
}

// Where a control paints text or a face of its own, in dialog pixels: a label's or a check's
// text as wide as it runs, anything else its whole rectangle.
QRect PaintedRect(const QWidget& w) {
    QRect g = w.geometry();
    // A label with a pixmap skips this branch and counts with its whole rectangle.
    if (auto* label = qobject_cast<const QLabel*>(&w); label && label->pixmap().isNull()) {
        // The null rectangle adds nothing when united with the control's geometry, and its right
        // edge of -1 passes the cut-off check.
        if (label->text().isEmpty()) return {};
        int advance = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // The width is not clipped to the control, so overlong text shows as a rectangle that
        // sticks out. In a label from 10 to 110 the centre is 60: text 40 wide covers 40 to 79,
        // text 120 wide covers 0 to 119 and passes the right edge.
        if (label->alignment() & Qt::AlignHCenter)
            return QRect(g.center().x() - advance / 2, g.top(), advance, g.height());
        return QRect(g.left(), g.top(), advance, g.height());
    }
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
        auto& button = static_cast<const QAbstractButton&>(w);
        QStyleOptionButton option;
        // Gives the option the control's rectangle in its own coordinates, so that contents.left()
        // below is the distance from the control's left edge to its text.
        option.initFrom(&button);
        bool check = qobject_cast<const QCheckBox*>(&w);
        QRect contents = w.style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &w);
        // The & of an access key is not drawn as a character and would make the text measure too
        // wide.
        QString text = WithoutAccessMarks(button.text());
        // Counted from the control's left edge, indicator included: contents starting at 20 with
        // text 60 wide give 80, so a check at x 100 paints 100 to 179.
        int end = text.isEmpty() ? contents.left()
                                 : contents.left() + QFontMetrics(w.font()).horizontalAdvance(text);
        return QRect(g.left(), g.top(), end, g.height());
    }
    return g;
}

// Goes by widget class alone, so a label showing a picture counts as text too and gets the gap of
// the overlap test.
bool IsText(const QWidget& w) {
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QCheckBox*>(&w) ||
           qobject_cast<const QRadioButton*>(&w);
}

// Owns neither pointer: c points into the template, w to a child of the host. w stays null when no
// widget was found for the control.
struct Shown {
    const ControlTemplate* c;
    QWidget* w;
};

// The member order matters: the host is built on the window and the dialog, and members are
// destroyed in reverse, so the host goes before both.
struct Built {
    TestWindow window;
    std::unique_ptr<Bare> dialog;
    std::unique_ptr<CQtDialogHost> host;
    std::vector<Shown> controls;  // in template order

    explicit Built(const Case& k) : dialog(std::make_unique<Bare>(k.get())) {
        host = std::make_unique<CQtDialogHost>(*dialog, window, nullptr);
        for (auto& [id, text] : k.texts) host->SetText(id, text);
        // Direct children alone, so that a widget nested inside a control cannot be taken for a
        // control of the template.
        QList<QWidget*> children = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto& cs = k.get().controls;
        for (size_t i = 0; i < cs.size(); ++i) {
            // Controls without an id share CONTROL_NO_ID, which cannot single one out; they wait
            // for the second pass with a null widget.
            QWidget* w = cs[i].id != CONTROL_NO_ID ? host->Control(cs[i].id) : nullptr;
            controls.push_back({&cs[i], w});
        }
        // Controls without an id: matched by kind and text in template order.
        std::set<QWidget*> taken;
        // Widgets already found by id are set aside first, or a control without an id could claim
        // one of them.
        for (const Shown& s : controls)
            if (s.w) taken.insert(s.w);
        for (Shown& s : controls) {
            if (s.w) continue;
            for (QWidget* w : children) {
                // The first free match wins and is then taken, so two labels with the same text
                // get two different widgets.
                if (taken.count(w) || !Matches(*s.c, *w)) continue;
                s.w = w;
                taken.insert(w);
                break;
            }
        }
    }

    // Knows frames and labels. A control of another kind without an id stays unmatched, and the
    // overlap test then stops on its null widget.
    static bool Matches(const ControlTemplate& c, const QWidget& w) {
        QString text = ToQString(c.text);
        if (auto* frame = qobject_cast<const QGroupBox*>(&w))
            return c.kind == ControlKind::GroupBox && frame->title() == text;
        // The kind and the pixmap must agree both ways: a Picture needs a label with a pixmap, any
        // other kind a label without one.
        if (auto* label = qobject_cast<const QLabel*>(&w))
            return (c.kind == ControlKind::Picture) == !label->pixmap().isNull() &&
                   label->text() == WithoutAccessMarks(text);
        return false;
    }
};

// The parameter is a place in Cases(). The TEST_P bodies run as Templates/TemplateLooks, the plain
// TESTs below as TemplateLooks.
class TemplateLooks : public testing::TestWithParam<size_t> {};

std::string CaseName(const testing::TestParamInfo<size_t>& info) {
    return Cases()[info.param].name;
}

}  // namespace

// Read off the picture: the frame's top line where it runs clear of the title, and the rows the
// title's letters cover.
struct FrameSeen {
    // -1 means not found; LookAt() also uses it as the sign to go on searching.
    int line = -1;
    int titleTop = -1, titleBottom = -1;
};

// Reads the picture with dialog coordinates, which needs a picture of one pixel to each dialog
// unit.
FrameSeen LookAt(const QImage& shot, const QGroupBox& frame, const QColor& face) {
    FrameSeen seen;
    QRect r = frame.geometry();
    for (int y = r.top(); y <= r.bottom() && seen.line < 0; ++y) {
        // Looks down one column, 8 pixels in from the right edge. The first row whose lightness
        // differs from the face by more than 20 is the line: on a face of 240, 219 counts and 220
        // does not.
        QColor c = shot.pixelColor(r.right() - 8, y);
        if (std::abs(c.lightness() - face.lightness()) > 20) seen.line = y;
    }
    QString title = WithoutAccessMarks(frame.title());
    int titleEnd = r.left() + QFontMetrics(frame.font()).horizontalAdvance(title) + 12;
    // Stops 8 rows below the line, so that dark text of controls further down is not taken for the
    // title.
    for (int y = r.top(); !title.isEmpty() && y <= seen.line + 8; ++y)
        for (int x = r.left() + 2; x < titleEnd; ++x)
            if (shot.pixelColor(x, y).lightness() < 90) {
                // Rows come from the top down, so the first dark row sets the top and the last one
                // to be seen leaves the bottom.
                if (seen.titleTop < 0) seen.titleTop = y;
                seen.titleBottom = y;
            }
    return seen;
}

TEST_P(TemplateLooks, EveryControlLiesInsideItsFrameBelowItsTitle) {
    Built built(Cases()[GetParam()]);
    QImage shot = built.host->grab().toImage();
    QColor face = built.host->palette().color(QPalette::Window);
    for (const Shown& frameShown : built.controls) {
        if (frameShown.c->kind != ControlKind::GroupBox) continue;
        auto* frame = qobject_cast<const QGroupBox*>(frameShown.w);
        ASSERT_NE(frame, nullptr);
        FrameSeen seen = LookAt(shot, *frame, face);
        // Fatal, because the inner rectangle below is worked out from this line.
        ASSERT_GE(seen.line, frame->y()) << NameOf(*frameShown.c) << " has a line";
        if (!frame->title().isEmpty()) {
            // The title has to straddle the line: with the line at 17, letters from 12 to 23 pass.
            EXPECT_LT(seen.titleTop, seen.line) << NameOf(*frameShown.c) << " title on the line";
            EXPECT_GT(seen.titleBottom, seen.line) << NameOf(*frameShown.c);
        }
        QRect inside = frame->geometry().adjusted(2, 0, -2, -2);
        inside.setTop(std::max(seen.line, seen.titleBottom) + 1);
        for (const Shown& s : built.controls) {
            if (s.w == frame || (s.c->style & STYLE_HIDDEN)) continue;
            // Membership is settled in template units by the control's centre. A control that has
            // slid out of the frame in pixels therefore still belongs to it and fails, where a
            // test in pixels would pass it over.
            if (!DluRect(*frameShown.c).contains(DluRect(*s.c).center())) continue;
            // Unites text and widget, so that text running past its control is held to the frame
            // as well.
            QRect painted = PaintedRect(*s.w) | s.w->geometry();
            EXPECT_TRUE(inside.contains(painted))
                << NameOf(*s.c) << " at " << painted.x() << "," << painted.y() << " "
                << painted.width() << "x" << painted.height() << " in " << NameOf(*frameShown.c)
                << " from " << inside.y();
        }
    }
}

// Texts keep a visible gap to the next one on their line, and no text is cut off at the end of
// its control.
TEST_P(TemplateLooks, NoTwoControlsOverlapInWhatTheyPaint) {
    Built built(Cases()[GetParam()]);
    auto visible = [](const Shown& s) { return s.w && !(s.c->style & STYLE_HIDDEN); };
    for (size_t i = 0; i < built.controls.size(); ++i) {
        const Shown& a = built.controls[i];
        // Comes before the visibility check, so even a hidden control must have been paired with a
        // widget.
        ASSERT_NE(a.w, nullptr) << NameOf(*a.c);
        // Frames are left out because they lie around other controls by design.
        if (!visible(a) || a.c->kind == ControlKind::GroupBox) continue;
        QRect pa = PaintedRect(*a.w);
        EXPECT_LE(pa.right(), a.w->geometry().right()) << NameOf(*a.c) << " is cut off";
        for (size_t j = i + 1; j < built.controls.size(); ++j) {
            const Shown& b = built.controls[j];
            if (!visible(b) || b.c->kind == ControlKind::GroupBox || Allowed(*a.c, *b.c)) continue;
            QRect pb = PaintedRect(*b.w);
            const int gap = IsText(*a.w) || IsText(*b.w) ? 1 : 0;  // buttons may touch
            // Widening one side by the gap asks for one blank column: text ending at 79 fails
            // against a neighbour at 80 and passes against one at 81.
            EXPECT_FALSE(pa.adjusted(-gap, 0, gap, 0).intersects(pb))
                << NameOf(*a.c) << " and " << NameOf(*b.c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateLooks, testing::Range(size_t(0), Cases().size()),
                         CaseName);

// Keeps the list of excused pairs tied to the templates: when a template moves such a pair apart,
// its entry fails here. The names are tried in every template, so a pair of the same names
// elsewhere must overlap too.
TEST(TemplateLooks, TheOverlapsAllowedAreTheTemplatesOwn) {
    for (const Case& k : Cases()) {
        const auto& cs = k.get().controls;
        for (const ControlTemplate& a : cs)
            for (const ControlTemplate& b : cs)
                if (&a != &b && Allowed(a, b)) {
                    EXPECT_TRUE(DluRect(a).intersects(DluRect(b))) << NameOf(a) << NameOf(b);
                }
    }
}

TEST(TemplateLooks, TheAboutBoxKeepsAGapBetweenLabelsAndValues) {
    Built built(Cases()[0]);
    for (auto [label, value] :
         {std::pair{"Name:", IDC_ABOUT_SKIN_NAME}, std::pair{"Author:", IDC_ABOUT_SKIN_AUTHOR}}) {
        QWidget* labelWidget = nullptr;
        for (const Shown& s : built.controls)
            if (s.c->text == label) labelWidget = s.w;
        ASSERT_NE(labelWidget, nullptr);
        // Counts the blank columns between the two: a label ending at 79 and a value at 83 leave
        // 83 - 79 - 1 = 3, which just passes.
        EXPECT_GE(built.host->Control(value)->x() - PaintedRect(*labelWidget).right() - 1, 3)
            << label;
        EXPECT_EQ(labelWidget->font(), built.host->font()) << "the dialog's own size";
    }
}

TEST(TemplateLooks, ReadOnlyFieldsShowTheFaceBehindTheirText) {
    Built built(Cases()[1]);
    auto* preset = qobject_cast<QLineEdit*>(built.host->Control(IDC_EASY_COLORS));
    auto* custom = qobject_cast<QLineEdit*>(built.host->Control(IDC_CUSTOM_COLORS));
    ASSERT_TRUE(preset && custom);
    EXPECT_TRUE(preset->isReadOnly());
    EXPECT_EQ(preset->palette().color(QPalette::Base),
              built.host->palette().color(QPalette::Window));
    // A read-only field changes its background but keeps the text colour of an editable one.
    EXPECT_EQ(preset->palette().color(QPalette::Text), custom->palette().color(QPalette::Text));
    EXPECT_NE(custom->palette().color(QPalette::Base),
              built.host->palette().color(QPalette::Window));
}

// The caption in a bold title font beside the window buttons; the field and OK span the
// wider dialog, the hidden Cancel keeps to its corner.
TEST(TemplateLooks, TheNameDialogIsWideEnoughForItsCaption) {
    Built built(Cases()[3]);
    CQtDialogHost& host = *built.host;
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    // The 60 pixels are the room kept beside the caption for the window buttons.
    EXPECT_GT(host.width(), QFontMetrics(title).horizontalAdvance(host.windowTitle()) + 60);
    EXPECT_GT(host.width(), 249) << "wider than its template";
    QWidget* edit = host.Control(IDC_PLAYER_NAME);
    QWidget* ok = host.Control(IDOK);
    QWidget* cancel = host.Control(IDCANCEL);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(edit) && qobject_cast<QPushButton*>(ok) && cancel);
    for (QWidget* w : {edit, ok}) {
        EXPECT_EQ(w->x(), 11);
        // Blank columns to the right of the control: in a dialog 300 wide, a right edge at 289
        // leaves 300 - 1 - 289 = 10.
        EXPECT_EQ(host.width() - 1 - w->geometry().right(), 10);
    }
    EXPECT_EQ(host.width() - 1 - cancel->geometry().right(), 10);
    // The host is not shown here, so isVisible() would be false for every control; isHidden()
    // tells the one hidden on purpose.
    EXPECT_TRUE(cancel->isHidden());
    EXPECT_EQ(host.height(), 115) << "as high as its template";
}

namespace {

// The real best-players dialog, looked at once it shows.
struct LookedAtBestPlayers : CBestPlayersDialog {
    // Must be set before the dialog runs; calling an empty std::function throws.
    std::function<void(CQtDialogHost&)> look;
    bool OnInitDialog() override {
        bool result = CBestPlayersDialog::OnInitDialog();
        // A zero timer waits for the event loop, so the look comes after this method has returned
        // and the dialog is set up.
        QTimer::singleShot(0, [this] {
            auto& host = dynamic_cast<CQtDialogHost&>(Host());
            // A failed ASSERT inside the look returns from the look alone, so EndDialog() still
            // follows and Run() cannot hang.
            look(host);
            host.EndDialog(IDOK);
        });
        return result;
    }
};

}  // namespace

TEST(TemplateLooks, TheBestPlayersTableLiesOnAFaceBelow200Grey) {
    TempFolder folder;
    TestWindow window;
    LookedAtBestPlayers dialog;
    dialog.gameFolder = folder.Path();
    dialog.look = [](CQtDialogHost& host) {
        static_cast<QPushButton*>(host.Control(IDC_NORMAL))->click();
        QImage shot = host.grab().toImage();
        // These points must stay clear of controls and text; moving something in the template onto
        // one would test the wrong pixel.
        for (QPoint blank : {QPoint(5, 5), QPoint(340, 100), QPoint(400, 370)}) {
            QColor face = shot.pixelColor(blank);
            EXPECT_LT(face.red(), 200) << blank.x() << "," << blank.y();
            EXPECT_EQ(face.red(), face.green());
            EXPECT_EQ(face.red(), face.blue());
        }
        EXPECT_TRUE(host.GetCheck(IDC_NORMAL));
        EXPECT_FALSE(host.GetCheck(IDC_EASY));
        EXPECT_FALSE(host.GetCheck(IDC_HARD));
    };
    CQtDialogHost host(dialog, window, nullptr);
    EXPECT_EQ(host.Run(), IDOK);
}

namespace {

// Relative luminance, from 0 for black to 1 for white. The channels are first freed of the sRGB
// curve, since the weights hold for linear light.
double Luminance(QColor c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Runs from 1 for equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05), whichever
// colour comes first.
double Contrast(QColor a, QColor b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The right end of what is drawn in the band, between x0 and x1: the last column with a pixel
// darker than the face.
int RightEnd(const QImage& shot, int x0, int x1, int y0, int y1, QColor face) {
    // Goes column by column from the right, so the first hit is the end. Half the face's luminance
    // as the limit keeps lighter marks from counting as text.
    for (int x = x1; x >= x0; --x)
        for (int y = y0; y <= y1; ++y)
            if (Luminance(shot.pixelColor(x, y)) < Luminance(face) * 0.5) return x;
    return -1;
}

}  // namespace

// Every row's text against the face and against the row's light rim, both behind it; the scores and
// best shots end at one column under the right end of their headings.
TEST(TemplateLooks, EveryBestPlayersRowReadsAt45To1WithItsNumbersUnderTheirHeadings) {
    TempFolder folder;
    BestPlayersTables tables;
    int value = 7;
    for (PlayerEntry& place : tables.Of(1)) {
        place = {"Tarsk", value, value % 1000};
        // Gives 7, 73, 733 and so on to 73333333, then stays at 33333333. The remainder keeps the
        // next product below the limit of an int.
        value = value * 10 % 100000000 + 3;  // one digit more each row, up to eight
    }
    ASSERT_EQ(SaveTables(folder.Path(), tables), 1);
    TestWindow window;
    LookedAtBestPlayers dialog;
    dialog.gameFolder = folder.Path();
    dialog.look = [](CQtDialogHost& host) {
        QImage shot = host.grab().toImage();
        const QColor face = shot.pixelColor(5, 5);
        const int headingTop = 48, headingBottom = 66;
        const int scoreHeading = RightEnd(shot, 290, 340, headingTop, headingBottom, face);
        const int shotHeading = RightEnd(shot, 345, 394, headingTop, headingBottom, face);
        for (int i = 0; i < 10; ++i) {
            // Rows are 21 pixels apart: the first covers 68 to 88, the tenth 257 to 277.
            const int top = 68 + 21 * i, bottom = top + 20;
            QColor darkest = face;
            std::map<QRgb, int> counts;
            for (int y = top; y <= bottom; ++y)
                for (int x = 148; x < 390; ++x) {  // inside the frame's lines
                    QColor c = shot.pixelColor(x, y);
                    if (Luminance(c) < Luminance(darkest)) darkest = c;
                    ++counts[c.rgb()];
                }
            // The rim: the commonest colour but the face and the text's own.
            counts.erase(face.rgb());
            counts.erase(darkest.rgb());
            // max_element() on an empty map would return end(), which must not be dereferenced.
            ASSERT_FALSE(counts.empty());
            QColor rim = QColor::fromRgb(
                std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                    return a.second < b.second;
                })->first);
            // 4.5 to 1 is the contrast WCAG asks for text of normal size.
            EXPECT_GE(Contrast(darkest, face), 4.5) << "row " << i + 1;
            EXPECT_GE(Contrast(darkest, rim), 4.5) << "row " << i + 1 << " on its rim";
            const int scoreEnd = RightEnd(shot, 250, 340, top, bottom, face);
            const int shotEnd = RightEnd(shot, 342, 394, top, bottom, face);
            // RightEnd() finds ink and not the glyph's cell, so ends set to one column may differ
            // by a few pixels.
            EXPECT_NEAR(scoreEnd, scoreHeading, 3) << "row " << i + 1;
            EXPECT_NEAR(shotEnd, shotHeading, 3) << "row " << i + 1;
        }
    };
    CQtDialogHost host(dialog, window, nullptr);
    EXPECT_EQ(host.Run(), IDOK);
}
