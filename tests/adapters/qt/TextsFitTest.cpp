// Every text of the game's dialogs, menus and message boxes in the language the run speaks
// (LANGUAGE, as a player's desktop sets it; VELMO_TEXTS_LANGUAGE names the catalogue the run
// must find): each held whole by its control in the control's own font, and in the
// pseudo-language each inside its brackets, so that a text never marked for translation shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <fstream>
#include <set>
#include <sstream>

#include "QtTestWindow.h"
#include "adapters/qt/QtDialogHost.h"
#include "adapters/qt/QtGroupFrame.h"
#include "adapters/qt/QtMessageBox.h"
#include "adapters/qt/QtText.h"
#include "adapters/qt/QtTranslations.h"
#include "fakes/PseudoText.h"
#include "platform/Language.h"
#include "platform/Translate.h"
#include "scores/BestPlayersTemplate.h"
#include "scores/PlayerNameTemplate.h"
#include "settings/OptionsTemplate.h"
#include "skins/SkinWizardTemplate.h"
#include "ui/AboutTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Names the game shows as they are in every language: file names and the values of a skin.
const std::set<QString> NAMES = {".vsn", "...Velmo\\Skins\\", "Standart", "Velmo developers"};

// Brings up a template without its dialog's own logic, which is why texts set at run time have to
// be listed in DialogCase.
struct Bare : CDialog {
    using CDialog::CDialog;
};

// A dialog and the texts its logic puts into controls once it runs, each to be held in turn.
struct DialogCase {
    const char* name;
    const DialogTemplate& (*get)();
    // Each text of a control is put in after the other, and the whole dialog is measured again
    // each time.
    std::vector<std::pair<int, std::vector<std::string>>> texts;
};

std::vector<std::string> Translated(std::initializer_list<const char*> texts) {
    std::vector<std::string> out;
    for (const char* text : texts) out.push_back(Tr(text));
    return out;
}

// Built anew on each call and not kept in a static: Translated() calls Tr() at once, so this must
// run after SetUpTestSuite() has started the language.
std::vector<DialogCase> DialogCases() {
    return {
        {"About",
         AboutTemplate,
         {{IDC_ABOUT_SKIN_NAME, {"Standart"}}, {IDC_ABOUT_SKIN_AUTHOR, {"Velmo developers"}}}},
        {"Options", OptionsTemplate, {}},
        {"SkinWizard", SkinWizardTemplate, {}},
        {"PlayerName", PlayerNameTemplate, {}},
        {"BestPlayers",
         BestPlayersTemplate,
         {{IDC_LEVEL_TEXT, Translated({"Easy difficulty", "Normal difficulty", "Hard difficulty"})},
          {IDC_MESSAGE_TEXT,
           Translated(
               {"CONGRATULATIONS !!! You are first !", "CONGRATULATIONS !!! You are second !",
                "CONGRATULATIONS !!! You are third !", "CONGRATULATIONS !!! You are fourth !",
                "CONGRATULATIONS !!! You are fifth !", "CONGRATULATIONS !!! You are sixth !",
                "CONGRATULATIONS !!! You are seventh !", "CONGRATULATIONS !!! You are eighth !",
                "CONGRATULATIONS !!! You are ninth !", "CONGRATULATIONS !!! You are tenth !",
                "UNFORTUNATELY !!! You dont get the table !",
                "Let's try to take first place !"})}}},
    };
}

bool Pseudo() {
    return CatalogueLanguage() == VELMO_PSEUDO_LANGUAGE;
}

void ExpectMarked(const QString& text, const std::string& where) {
    // Outside the pseudo-language nothing is checked here, since a text left in English cannot be
    // told from a translated one by its looks.
    if (!Pseudo() || text.trimmed().isEmpty() || NAMES.count(text)) return;
    EXPECT_TRUE(Bracketed(FromQString(text)))
        << where << ": \"" << FromQString(text) << "\" is not marked for translation";
}

QString ShownText(const QWidget& w) {
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w))
        return WithoutAccessMarks(button->text());
    if (auto* frame = qobject_cast<const QGroupBox*>(&w)) return WithoutAccessMarks(frame->title());
    // Other widgets, such as edit fields, give an empty text, and ExpectHeld() passes them over.
    return {};
}

// The rectangle the control keeps for its text, in its own coordinates.
QRect TextRoomOf(const QWidget& w) {
    QStyleOptionButton option;
    option.initFrom(&w);
    // initFrom() does not set the text, and a style may use it when it works out the rectangles.
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) option.text = button->text();
    if (qobject_cast<const QPushButton*>(&w))
        return w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &w);
    if (qobject_cast<const QCheckBox*>(&w)) {
        QRect r = w.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &w);
        // The style says where the text starts; from there the room runs to the control's right
        // edge over its full height. Contents from 20 in a check 100 wide leave columns 20 to 99,
        // or 80 pixels.
        return QRect(QPoint(r.left(), 0), QPoint(w.width() - 1, w.height() - 1));
    }
    if (qobject_cast<const QRadioButton*>(&w)) {
        QRect r = w.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &w);
        return QRect(QPoint(r.left(), 0), QPoint(w.width() - 1, w.height() - 1));
    }
    if (auto* frame = dynamic_cast<const CQtGroupFrame*>(&w)) {
        // The title's left offset is taken off both sides: a frame 200 wide with its title at 9
        // keeps 182 pixels.
        int margin = frame->TitleRect().left();
        return frame->rect().adjusted(margin, 0, -margin, 0);
    }
    return w.contentsRect();
}

// Whether the text, laid out as the control lays it out, fits the control's text rectangle.
bool Holds(const QWidget& w, const QString& text) {
    // Measured in the control's own font, which may be smaller than the dialog's; ExpectHeld()
    // compares the sizes separately.
    const QRect room = TextRoomOf(w);
    const QFontMetrics metrics(w.font());
    auto* label = qobject_cast<const QLabel*>(&w);
    if (label && label->wordWrap()) {
        // Wraps at the room's width and grows downwards. Too many lines show in the height, a
        // single word that cannot be broken in the width.
        QRect needed = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    int widest = 0;
    // Without wrapping, the text breaks at its own newlines alone, so the longest line decides and
    // the height is not looked at.
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest <= room.width();
}

void ExpectHeld(const QWidget& w, const QWidget& dialog, const std::string& where) {
    const QString text = ShownText(w);
    if (text.isEmpty()) return;
    ExpectMarked(text, where);
    EXPECT_TRUE(Holds(w, text)) << where << ": \"" << FromQString(text) << "\" is cut off in "
                                << w.width() << " pixels";
    // A text shrunk to fit would pass Holds(), so the font size has to be compared too. Names that
    // stay the same in every language are let off.
    if (!NAMES.count(text)) {
        EXPECT_EQ(w.font().pixelSize(), dialog.font().pixelSize())
            << where << ": \"" << FromQString(text) << "\" squeezed into a smaller font";
    }
    // The geometry is in the parent's coordinates, so this holds for direct children of the
    // dialog, which is what the caller passes.
    EXPECT_TRUE(dialog.rect().contains(w.geometry())) << where << " runs out of its dialog";
}

void ExpectEveryControlHeld(const QWidget& dialog, const std::string& name) {
    // isHidden() and not isVisible(), because these dialogs are measured without being shown and
    // no child would count as visible.
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) ExpectHeld(*w, dialog, name);
}

class TextsFit : public testing::Test {
  protected:
    // Runs once before the suite's first test, so the language is set before any dialog is built.
    // The catalogue is started first, as Qt's own texts follow the language it found.
    static void SetUpTestSuite() {
        StartLanguage(VELMO_GAME_DIR "/locale");
        TranslateQtTexts(*QCoreApplication::instance(), CatalogueLanguage());
    }
    void SetUp() override {
        if (const char* asked = std::getenv("VELMO_TEXTS_LANGUAGE")) {
            // A fatal failure in SetUp() keeps the test body from running. Otherwise a run that
            // missed its catalogue would measure English texts and pass.
            ASSERT_EQ(CatalogueLanguage(), asked) << "the run speaks another language";
        }
    }
};

}  // namespace

TEST_F(TextsFit, EveryControlOfEveryDialogHoldsItsText) {
    for (const DialogCase& k : DialogCases()) {
        TestWindow window;
        Bare dialog(k.get());
        CQtDialogHost host(dialog, window, nullptr);
        ExpectMarked(host.windowTitle(), k.name);
        // Measures the dialog with the template's own texts before any text from the case replaces
        // them.
        ExpectEveryControlHeld(host, k.name);
        for (const auto& [id, texts] : k.texts)
            for (const std::string& text : texts) {
                host.SetText(id, text);
                // Checks all controls and not just the changed one. Earlier controls keep their
                // last text while the next one goes through its list.
                ExpectEveryControlHeld(host, std::string(k.name) + " showing " + text);
            }
    }
}

// An English dialog is its template, only as wide as its caption needs where that is wider.
TEST_F(TextsFit, AnEnglishDialogKeepsItsTemplatesWidth) {
    // An empty catalogue language stands for English, the language of the templates' own texts.
    if (!CatalogueLanguage().empty()) GTEST_SKIP() << "the run speaks " << CatalogueLanguage();
    for (const DialogCase& k : DialogCases()) {
        TestWindow window;
        Bare dialog(k.get());
        CQtDialogHost host(dialog, window, nullptr);
        // Converts template units to whole pixels, rounding to the nearest, so the comparison
        // below can be exact.
        const int templateWidth = int(std::lround(k.get().width * DLU_X_PIXELS));
        if (k.get().id == IDD_PLAYER_NAME)
            EXPECT_GT(host.width(), templateWidth) << "its caption is wider";
        else
            EXPECT_EQ(host.width(), templateWidth) << k.name;
    }
}

// Each menu's title in the bar with room of its own, each item marked, and a menu no wider
// than the screen.
TEST_F(TextsFit, EveryMenuItemShowsWhole) {
    TestWindow window;
    // The bar lays out its actions for a shown window; the geometry asked for below depends on
    // that.
    window.show();
    QMenuBar* bar = window.MenuBar();
    ASSERT_NE(bar, nullptr);
    // Gathers the titles of both bars, so that one running from the main bar into the corner bar
    // is caught as well.
    std::vector<std::pair<QMenuBar*, QRect>> titles;
    for (QMenuBar* b : {bar, qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner))}) {
        // The cast gives null when the corner holds no menu bar, and the loop needs both.
        ASSERT_NE(b, nullptr);
        for (QAction* action : b->actions()) {
            const QString title = WithoutAccessMarks(action->text());
            ExpectMarked(title, "menu bar");
            // Action rectangles are in their bar's coordinates. Moved into the window's, those of
            // the two bars can be compared: an action at 10 in a bar at 300 lies at 310.
            const QRect r = b->actionGeometry(action).translated(b->mapTo(&window, QPoint()));
            // A menu bar gives an action it has no place for an empty rectangle.
            EXPECT_FALSE(r.isEmpty()) << FromQString(title) << " has no room in the bar";
            EXPECT_TRUE(window.rect().contains(r)) << FromQString(title) << " runs out";
            EXPECT_LE(r.bottom(), bar->height()) << FromQString(title) << " on a second row";
            for (const auto& [other, otherRect] : titles)
                EXPECT_FALSE(otherRect.intersects(r)) << FromQString(title) << " over another";
            // Added after the comparison, or the title would be found to overlap itself.
            titles.push_back({b, r});
            if (QMenu* menu = action->menu()) {
                EXPECT_LE(menu->sizeHint().width(), window.screen()->geometry().width());
                // A menu item may carry its shortcut after a tab, which is no text to translate:
                // "Open\tCtrl+O" is checked as "Open".
                for (QAction* item : menu->actions())
                    if (!item->isSeparator())
                        ExpectMarked(WithoutAccessMarks(item->text().section('\t', 0, 0)),
                                     "menu " + FromQString(title));
            }
        }
    }
}

namespace {

// The sources whose texts the game shows in message boxes: the commands', the sessions', the
// dialogs' and the start's.
const std::set<std::string> MESSAGE_SOURCES = {
    "app/GameFolderSetup.cpp",
    "app/GameSession.cpp",
    "app/GameSessionFiles.cpp",
    "app/GameSessionOver.cpp",
    "app/KeptGame.cpp",
    "app/SkinCommands.cpp",
    "app/WindowCommands.cpp",
    "app/WindowDialogs.cpp",
    "platform/DataExchange.cpp",
    "main.cpp",
    "scores/BestPlayersDialog.cpp",
    "skins/SkinFailureText.cpp",
    "skins/SkinWizardDialog.cpp",
};

std::string Unquoted(const std::string& s) {
    std::string out;
    // Starts behind the first quote and stops before the last character, so the line must end with
    // its closing quote.
    for (size_t i = s.find('"') + 1; i + 1 < s.size(); ++i) {
        // The second condition keeps the closing quote from being read as the escaped character.
        if (s[i] == '\\' && i + 2 < s.size()) {
            ++i;
            out += s[i] == 'n' ? '\n' : s[i] == 't' ? '\t' : s[i];
        } else {
            out += s[i];
        }
    }
    return out;
}

// The catalogue's texts from those sources, every one a message a box may show.
std::vector<std::string> MessageTexts() {
    std::ifstream pot(VELMO_SOURCE_DIR "/po/velmo.pot");
    std::vector<std::string> texts;
    std::string line;
    // fromMessages lasts for one catalogue entry, inId for one msgid and its continuation lines.
    bool fromMessages = false, inId = false;
    while (std::getline(pot, line)) {
        if (line.rfind("#: ", 0) == 0) {
            std::istringstream files(line.substr(3));
            // An entry may name several files over several lines, and one match is enough, hence
            // the |=. Names are compared whole, so the catalogue must list them without line
            // numbers.
            for (std::string file; files >> file;) fromMessages |= MESSAGE_SOURCES.count(file) > 0;
        } else if (line.rfind("msgid", 0) == 0 && fromMessages) {
            // The prefix also fits msgid_plural, so a plural form is added as a text of its own.
            texts.push_back(Unquoted(line));
            inId = true;
        } else if (inId && line.rfind('"', 0) == 0) {
            // Long texts are split over lines: msgid "" followed by "First " and "second" comes
            // together as "First second".
            texts.back() += Unquoted(line);
        } else if (line.empty()) {
            fromMessages = inId = false;
        } else {
            // Reached at msgstr, for one, so that the quoted lines under a translation are not
            // added to the id.
            inId = false;
        }
    }
    std::erase_if(texts, [](const std::string& t) { return t.empty(); });
    return texts;
}

}  // namespace

// Every message as a box shows it, a long file name in each of its places: it wraps within the
// box, and the box within the screen.
TEST_F(TextsFit, EveryMessageWrapsWithinItsBox) {
    const std::vector<std::string> texts = MessageTexts();
    // A catalogue that cannot be opened gives an empty list, and without this the test would pass
    // having looked at nothing.
    ASSERT_GT(texts.size(), 50u);
    const std::string path = "/home/player/.local/share/velmo/skins/a-skin-with-a-long-name.vsn";
    TestWindow window;
    window.realBoxes = true;
    std::vector<std::function<void()>> looks;
    std::vector<std::string> shown;
    for (const std::string& id : texts) {
        // The path is given three times so that a message with up to three places has each of them
        // filled.
        shown.push_back(Fill(Tr(id.c_str()), {path, path, path}));
        // The index is taken before push_back() adds this look, so it is the place of the text
        // just added to shown. Both vectors outlive the boxes.
        looks.push_back([&, at = looks.size()] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The object name Qt gives to the label holding a message box's text.
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(Holds(*label, label->text())) << "\"" << shown[at] << "\" cut off in "
                                                      << label->width() << "x" << label->height();
            EXPECT_LE(box->width(), window.screen()->availableGeometry().width())
                << "\"" << shown[at] << "\" in a box wider than the screen";
            for (QPushButton* button : box->findChildren<QPushButton*>())
                EXPECT_TRUE(Holds(*button, WithoutAccessMarks(button->text())))
                    << FromQString(button->text());
        });
    }
    // Handed over before the first box opens, because each box blocks the loop below until it is
    // closed. The looks and the boxes must keep the same number and order, or a look would report
    // another message's text.
    InsideTheNextModals(looks);
    for (const std::string& text : shown)
        ShowMessageBox(&window, {text, Tr("Warning"), MsgIcon::Warning, MsgButtons::YesNo});
}
