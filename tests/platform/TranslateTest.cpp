#include "platform/Translate.h"

#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "app/GameCommands.h"
#include "platform/Language.h"

namespace velmo {
namespace {

TEST(FillTest, PutsEachValueWhereTheTextSays) {
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {"File %1 is corrupted !", "File a.vsn is corrupted !"},
        {"%2 before %1", "7 before a.vsn"},
        {"%1%1", "a.vsna.vsn"},
        {"100%% of %1", "100% of a.vsn"},
        {"%3 has no value, %0 is none, a % alone stays %",
         "%3 has no value, %0 is none, a % alone stays %"},
        {"ends with %", "ends with %"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.text, {"a.vsn", "7"}), c.expected) << c.text;
    // A value that holds a placeholder is not filled again.
    EXPECT_EQ(Fill("%1 and %2", {"%2", "x"}), "%2 and x");
}

TEST(TrLineTest, TakesOneLineOfTheText) {
    EXPECT_EQ(TrLine("first\nsecond", 0), "first");
    EXPECT_EQ(TrLine("first\nsecond", 1), "second");
    EXPECT_EQ(TrLine("first\nsecond", 2), "");
    EXPECT_EQ(TrLine("one line", 0), "one line");
}

TEST(TrTest, EnglishWithoutACatalogue) {
    EXPECT_STREQ(Tr(""), "");  // not the catalogue's header
    EXPECT_STREQ(Tr("&Game"), "&Game");
    EXPECT_STREQ(TrN("%1 ball", "%1 balls", 1), "%1 ball");
    EXPECT_STREQ(TrN("%1 ball", "%1 balls", 0), "%1 balls");
    EXPECT_STREQ(TrN("%1 ball", "%1 balls", 2), "%1 balls");
}

// The build's German catalogue, chosen by LANGUAGE as a player's desktop chooses it; the C
// library's locale and the catalogue folder are put back afterwards for the other tests.
class GermanCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* language = std::getenv("LANGUAGE");
        if (language) savedLanguage_ = language;
        hadLanguage_ = language != nullptr;
        savedLocale_ = std::setlocale(LC_ALL, nullptr);
        setenv("LANGUAGE", "de", 1);
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
        bindtextdomain(TEXT_DOMAIN, VELMO_GAME_DIR "/locale");
    }
    void TearDown() override {
        if (hadLanguage_)
            setenv("LANGUAGE", savedLanguage_.c_str(), 1);
        else
            unsetenv("LANGUAGE");
        bindtextdomain(TEXT_DOMAIN, "/nonexistent");
        std::setlocale(LC_ALL, savedLocale_.c_str());
    }

  private:
    std::string savedLanguage_, savedLocale_;
    bool hadLanguage_ = false;
};

TEST_F(GermanCatalogueTest, TheMenuAndASentenceWithItsPlaceholder) {
    EXPECT_EQ(CatalogueLanguage(), "de");
    EXPECT_EQ(MenuText(*CommandWithId(ID_NEW_GAME)), "&Neues Spiel\tF2");
    EXPECT_EQ(Fill(Tr("Please enter an integer between %1 and %2."), {"1", "7"}),
              "Bitte geben Sie eine ganze Zahl von 1 bis 7 ein.");
    EXPECT_EQ(TrLine("Minimal balls quantity\nwhich must be deleted", 1), "die fallen müssen");
}

TEST(CatalogueLanguageTest, EnglishIsNoCatalogue) {
    EXPECT_EQ(CatalogueLanguage(), "");
}

}  // namespace
}  // namespace velmo
