#include "platform/Translate.h"

#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/GameCommands.h"
#include "app/StatusSentences.h"
#include "app/TurnAnnouncements.h"
#include "fakes/BoardGame.h"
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

// The build's catalogues, chosen by LANGUAGE as a player's desktop chooses it; the C library's
// locale and the catalogue folder are put back afterwards for the other tests.
class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* language = std::getenv("LANGUAGE");
        if (language) savedLanguage_ = language;
        hadLanguage_ = language != nullptr;
        savedLocale_ = std::setlocale(LC_ALL, nullptr);
        bindtextdomain(TEXT_DOMAIN, VELMO_GAME_DIR "/locale");
        Speak("de");
    }
    // The C library forgets the translations it has looked up when its locale changes.
    static void Speak(const std::string& language) {
        setenv("LANGUAGE", language.c_str(), 1);
        std::setlocale(LC_ALL, "C");
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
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

TEST_F(CatalogueTest, TheGermanMenuAndASentenceWithItsPlaceholder) {
    EXPECT_EQ(CatalogueLanguage(), "de");
    EXPECT_STREQ(Tr(""), "");  // an empty label or field, not the catalogue's header
    EXPECT_EQ(MenuText(*CommandWithId(ID_NEW_GAME)), "&Neues Spiel\tF2");
    EXPECT_EQ(MenuText(*CommandWithId(ID_REDO)), "&Wiederholen\tStrg+Umschalt+Z");
    EXPECT_EQ(Fill(Tr("Please enter an integer between %1 and %2."), {"1", "7"}),
              "Bitte geben Sie eine ganze Zahl von 1 bis 7 ein.");
    EXPECT_EQ(TrLine("Minimal balls quantity\nwhich must be deleted", 1), "die fallen müssen");
}

// Each language's own count of plural forms: Polish and Russian have three, French puts 0 with 1.
TEST_F(CatalogueTest, ACountTakesItsLanguagesForm) {
    struct Case {
        const char* language;
        int32_t score;
        const char* expected;
    } cases[] = {
        {"de", 1, "Spiel vorbei: Endstand 1 Punkt"},
        {"de", 0, "Spiel vorbei: Endstand 0 Punkte"},
        {"fr", 0, "Partie terminée : score final de 0 point"},
        {"fr", 2, "Partie terminée : score final de 2 points"},
        {"pl", 1, "Koniec gry: wynik końcowy 1 punkt"},
        {"pl", 23, "Koniec gry: wynik końcowy 23 punkty"},
        {"pl", 12, "Koniec gry: wynik końcowy 12 punktów"},
        {"ru", 21, "Игра окончена: итоговый счёт 21 очко"},
        {"ru", 3, "Игра окончена: итоговый счёт 3 очка"},
        {"ru", 11, "Игра окончена: итоговый счёт 11 очков"},
    };
    for (const Case& c : cases) {
        Speak(c.language);
        EXPECT_EQ(StatusSentence(GameEnded{c.score}), c.expected) << c.language << " " << c.score;
    }
}

// A screen reader's sentence holds the place in the language's words, its count in the form the
// count asks for.
TEST_F(CatalogueTest, AnAnnouncedJumpInEachLanguagesWords) {
    const auto jump = [](size_t balls) {
        return GameEvent{MoveMade{MoveKind::Jump, {}, {5, 4}, 0, std::vector<CellPos>(balls), 3}};
    };
    struct Case {
        const char* language;
        size_t balls;
        const char* expected;
    } cases[] = {
        {"de", 1, "1 Kugel übersprungen bis Zeile 5, Spalte 6: 3 Punkte"},
        {"de", 2, "2 Kugeln übersprungen bis Zeile 5, Spalte 6: 3 Punkte"},
        {"pl", 2, "Skok przez 2 kule – wiersz 5, kolumna 6: 3 pkt"},
        {"pl", 5, "Skok przez 5 kul – wiersz 5, kolumna 6: 3 pkt"},
    };
    for (const Case& c : cases) {
        Speak(c.language);
        EXPECT_EQ(AnnouncementOf(jump(c.balls), nullptr), c.expected) << c.language << c.balls;
    }
}

// The board as a screen reader reads it, in the language's words: whole texts of the balls,
// each part of a cell where the language puts it, the panel's names.
TEST_F(CatalogueTest, TheBoardReadOutInTheLanguagesWords) {
    const char* const board[9] = {"4........", ".........", ".........", ".........", "3.2.2....",
                                  ".........", ".........", ".........", "........."};
    test::BoardGame t(board, "night.vsn");
    t.State().nextColor[0] = 1;
    t.State().nextCol[0] = 3;
    t.State().nextRow[0] = 4;
    t.MousePressAt({'L', 0, 4});
    t.MousePressAt({'R', 3, 4});
    struct Case {
        const char* language;
        std::vector<std::string> cells;  // (0, 4), (2, 4), (3, 4), (0, 0)
        std::vector<std::string> panel;  // board, score, best shot, coming balls, Quick Save
    } cases[] = {
        {"de",
         {"Zeile 5, Spalte 1: gelbe Kugel mit einer Raute, ausgewählt",
          "Zeile 5, Spalte 3: blaugrüne Kugel mit einem Quadrat, wird übersprungen",
          "Zeile 5, Spalte 4: leer, kommende Kugel: himmelblau, Routenpunkt",
          "Zeile 1, Spalte 1: blaue Kugel mit einem Stern"},
         {"Spielfeld", "Punktestand", "Bester Zug", "Kommende Kugeln", "Schnell speichern"}},
        {"ru",
         {"Ряд 5, столбец 1: жёлтый шар с ромбом, выбран",
          "Ряд 5, столбец 3: сине-зелёный шар с квадратом, будет перепрыгнут",
          "Ряд 5, столбец 4: пусто, следующий шар: голубой, точка маршрута",
          "Ряд 1, столбец 1: синий шар со звездой"},
         {"Поле", "Очки", "Лучший ход", "Следующие шары", "Быстрое сохранение"}},
    };
    for (const Case& c : cases) {
        Speak(c.language);
        PictureWords w;
        test::Handlers(t.g).DescribePicture(w);
        const std::vector<std::string> cells = {w.cells.at(36).name, w.cells.at(38).name,
                                                w.cells.at(39).name, w.cells.at(0).name};
        EXPECT_EQ(cells, c.cells) << c.language;
        const std::vector<std::string> panel = {w.board.name, w.score.name, w.bestShot.name,
                                                w.comingBallsPanel.name, w.buttons.at(2).name};
        EXPECT_EQ(panel, c.panel) << c.language;
    }
    Speak("de");
    EXPECT_EQ(AnnouncementOf(BallsLanded{{LandedBall{{1, 0}, 4}}},
                             ShippedBallNames("Night", "Velmo developers")),
              "Neue Kugeln: blaue Kugel mit einem Stern bei Zeile 1, Spalte 2");
}

// The letter after '&', in lower case, as the menu matches it; 0 for none.
wint_t AccessKey(const std::string& text) {
    const size_t at = text.find('&');
    if (at == std::string::npos || at + 1 >= text.size()) return 0;
    wchar_t key = 0;
    std::mbstate_t state{};
    if (std::mbrtowc(&key, text.c_str() + at + 1, text.size() - at - 1, &state) == size_t(-1))
        return 0;
    return std::towlower(wint_t(key));
}

// Each popup's items, and the bar's titles with the item at its end, have access keys of their
// own in every language the build ships.
TEST_F(CatalogueTest, EveryLanguageGivesEachMenuItsOwnAccessKeys) {
    std::set<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(VELMO_GAME_DIR "/locale"))
        languages.insert(entry.path().filename().string());
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        Speak(language);
        ASSERT_EQ(CatalogueLanguage(), language);
        std::map<std::string, std::map<wint_t, std::string>> keys;  // by popup; "" for the bar
        auto take = [&](const std::string& menu, const std::string& text) {
            const wint_t key = AccessKey(text);
            EXPECT_NE(key, 0u) << language << ": " << text << " has no access key";
            auto [seen, added] = keys[menu].emplace(key, text);
            EXPECT_TRUE(added) << language << ": " << text << " and " << seen->second
                               << " share their access key";
        };
        std::set<std::string> titles;
        for (const GameCommand& command : GameCommands()) {
            if (command.keyOnly) continue;  // no item of its own in any menu
            if (command.menu == nullptr) {
                take("", Tr(command.text));
                continue;
            }
            if (titles.insert(Tr(command.menu)).second) take("", Tr(command.menu));
            take(Tr(command.menu), Tr(command.text));
        }
    }
}

TEST(CatalogueLanguageTest, EnglishIsNoCatalogue) {
    EXPECT_EQ(CatalogueLanguage(), "");
}

}  // namespace
}  // namespace velmo
