// The game's messages, file dialogs and status sentences in the pseudo-language that the build
// makes: every one inside its brackets, so that none is shown without having been marked for
// translation. The dialogs' own texts are held to it by the Qt layer's tests.
#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <optional>

#include "app/GameCommands.h"
#include "fakes/GameFixture.h"
#include "fakes/PseudoText.h"
#include "platform/DataExchange.h"
#include "platform/FileFilter.h"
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

// The game's name stands as it is in every language.
void ExpectMarked(const std::string& text, const std::string& where) {
    if (text == PROGRAM_NAME) return;
    EXPECT_TRUE(Bracketed(text)) << where << ": \"" << text << "\" is not marked";
}

// The build's pseudo-language for the test, the C library's locale and the catalogue folder put
// back afterwards for the other tests.
class PseudoLanguage : public GameFixture, public testing::Test {
  protected:
    void SetUp() override {
        // The templates are made once in a run, in the language spoken then: made here in
        // English, they stay so for the tests that run after this one.
        for (auto made : {OptionsTemplate, SkinWizardTemplate, BestPlayersTemplate,
                          PlayerNameTemplate, AboutTemplate})
            made();
        if (const char* language = std::getenv("LANGUAGE")) savedLanguage_ = language;
        savedLocale_ = std::setlocale(LC_ALL, nullptr);
        bindtextdomain(TEXT_DOMAIN, VELMO_GAME_DIR "/locale");
        setenv("LANGUAGE", VELMO_PSEUDO_LANGUAGE, 1);
        std::setlocale(LC_ALL, "C");  // the C library forgets what it has looked up
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
        ASSERT_EQ(CatalogueLanguage(), VELMO_PSEUDO_LANGUAGE);
    }
    void TearDown() override {
        if (savedLanguage_)
            setenv("LANGUAGE", savedLanguage_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        bindtextdomain(TEXT_DOMAIN, "/nonexistent");
        std::setlocale(LC_ALL, savedLocale_.c_str());
    }

    // Everything the window was asked to show so far.
    void ExpectEverythingMarked() {
        for (const MessageBoxRequest& m : window.messages) {
            ExpectMarked(m.text, "message");
            ExpectMarked(m.caption, "caption of \"" + m.text + "\"");
        }
        for (const FileDialogRequest& r : window.fileRequests) {
            ExpectMarked(r.caption, "file dialog");
            for (const FileFilterEntry& entry : ParseFileFilter(r.filter))
                ExpectMarked(entry.description, "file filter");
        }
        for (const std::string& status : window.statuses) ExpectMarked(status, "status line");
    }

  private:
    std::optional<std::string> savedLanguage_;
    std::string savedLocale_;
};

}  // namespace

// The refusals between games, a missing quick save, a foreign file, a skin from elsewhere and a
// damaged one, help that does not start, and what the status line says meanwhile.
TEST_F(PseudoLanguage, EveryMessageOfTheCommandsIsMarked) {
    folder.Write("foreign.vsv", std::string("not a game"));
    folder.Write("broken.vsn", std::string("not a skin"));
    TempFolder elsewhere;
    elsewhere.Write("far.vsn", std::string("not a skin"));
    window.fileResults = {{true, folder / "foreign.vsv", "foreign.vsv"},
                          {true, elsewhere / "far.vsn", "far.vsn"},
                          {true, folder / "broken.vsn", "broken.vsn"}};
    window.helpWorks = false;
    Start();
    for (int command : {ID_QUICK_SAVE, ID_QUICK_LOAD, ID_SAVE_AS, ID_LOAD, ID_SKIN, ID_SKIN,
                        ID_HELP_INDEX, ID_HINT, ID_UNDO})
        Handlers(game).OnCommand(command);
    EXPECT_GE(window.messages.size(), 7u);
    ExpectEverythingMarked();
}

// A game under way: starting another asks first; a hint, a move, its undoing and a save are
// told on the status line.
TEST_F(PseudoLanguage, EveryQuestionAndSentenceOfAGameIsMarked) {
    Start();
    Handlers(game).OnCommand(ID_NEW_GAME);
    window.answers = {IDNO};
    Handlers(game).OnCommand(ID_NEW_GAME);
    Handlers(game).OnCommand(ID_HINT);
    window.fileResults = {{true, folder / "kept.vsv", "kept.vsv"}};
    Handlers(game).OnCommand(ID_SAVE_AS);
    Handlers(game).OnCommand(ID_QUICK_SAVE);
    Handlers(game).OnCommand(ID_QUICK_LOAD);
    EXPECT_FALSE(window.messages.empty()) << "the question";
    EXPECT_FALSE(window.statuses.empty());
    ExpectEverythingMarked();
}

// What the dialogs tell and ask: a delay that is no number or too large, each field of the skin
// wizard left empty in turn and a picture it cannot find, clearing a table.
TEST_F(PseudoLanguage, EveryMessageOfTheDialogsIsMarked) {
    Start();
    window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) {
        for (const char* delay : {"soon", "99999999"}) {
            host.Type(IDC_BALLS_DELAY, delay);
            host.Click(IDOK);
        }
    });
    window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) {
        host.Click(IDC_WIZARD_CREATE);
        for (auto [id, text] : {std::pair{IDC_WIZARD_NAME, "Mine"},
                                {IDC_WIZARD_AUTHOR, "Me"},
                                {IDC_WIZARD_OUTPUT, "../out"},
                                {IDC_WIZARD_OUTPUT, "standart"},
                                {IDC_WIZARD_OUTPUT, "mine"},
                                {IDC_WIZARD_SOURCE, "nowhere"}}) {
            host.Type(id, text);
            host.Click(IDC_WIZARD_CREATE);
        }
    });
    window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) { host.Click(IDC_CLEAR); });
    for (int command : {ID_OPTIONS, ID_SKIN_WIZARD, ID_BEST_SCORES})
        Handlers(game).OnCommand(command);
    EXPECT_GE(window.messages.size(), 10u);
    ExpectEverythingMarked();
}
