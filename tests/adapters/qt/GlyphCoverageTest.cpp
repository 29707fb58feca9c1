// Every character of every shipped translation drawn from a real glyph of the fonts the game
// gives Qt, never the empty box of a missing one: per character, as Qt lays it out, through the
// face's fallbacks.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "adapters/qt/QtFonts.h"

using namespace velmo;

namespace {

struct Message {
    std::string english, translated;
};

uint32_t Word(const std::string& bytes, size_t at) {
    if (at + 4 > bytes.size()) return 0;
    uint32_t word;
    std::memcpy(&word, bytes.data() + at, 4);
    return word;
}

std::string Text(const std::string& bytes, size_t table, uint32_t index) {
    const uint32_t length = Word(bytes, table + 8 * index),
                   offset = Word(bytes, table + 8 * index + 4);
    if (size_t(offset) + length > bytes.size()) return {};
    std::string text = bytes.substr(offset, length);
    std::replace(text.begin(), text.end(), '\0', '\n');  // a text's plural forms, one a line
    return text;
}

// The messages of a compiled catalogue as msgfmt writes it on this machine, the header left out.
std::vector<Message> CatalogueMessages(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(Word(bytes, 0), 0x950412deu) << file << " is no catalogue";
    const uint32_t count = Word(bytes, 8), originals = Word(bytes, 12),
                   translations = Word(bytes, 16);
    std::vector<Message> messages;
    for (uint32_t i = 0; i < count; ++i) {
        Message message{Text(bytes, originals, i), Text(bytes, translations, i)};
        if (!message.english.empty()) messages.push_back(message);
    }
    return messages;
}

// Whether Qt draws the character in the font, from its face or one of the fallbacks.
bool HasGlyph(const QFont& font, char32_t character) {
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs)
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;  // the missing glyph's box
    return !runs.isEmpty();
}

struct UsedFont {
    const char* name;
    QFont font;
};

std::vector<UsedFont> GameFonts() {
    return {{"the dialogs, menus, message boxes and status line", DesktopFont()},
            {"the best players' painted table", PaintFont(FontSpec{18, 950, "Arial"})}};
}

std::map<std::string, std::vector<Message>> ShippedCatalogues() {
    std::map<std::string, std::vector<Message>> catalogues;
    for (const auto& entry : std::filesystem::directory_iterator(VELMO_GAME_DIR "/locale"))
        catalogues[entry.path().filename().string()] =
            CatalogueMessages(entry.path() / "LC_MESSAGES" / "velmo.mo");
    return catalogues;
}

TEST(GlyphCoverage, EveryCharacterOfEveryTranslationHasAGlyph) {
    const auto catalogues = ShippedCatalogues();
    ASSERT_GE(catalogues.size(), 8u);
    for (const UsedFont& used : GameFonts()) {
        for (const auto& [language, messages] : catalogues) {
            ASSERT_FALSE(messages.empty()) << language;
            std::map<char32_t, bool> checked;
            for (const Message& message : messages) {
                for (char32_t character : QString::fromStdString(message.translated).toUcs4()) {
                    if (character < 0x20 || checked.count(character)) continue;
                    checked[character] = HasGlyph(used.font, character);
                    EXPECT_TRUE(checked[character])
                        << language << ": no glyph for U+" << std::hex << uint32_t(character)
                        << " '" << QString::fromUcs4(&character, 1).toStdString() << "' in "
                        << used.name << ", in \"" << message.translated << "\" (\""
                        << message.english << "\")";
                }
            }
        }
    }
}

// Japanese takes the Gothic face the package recommends, not the first face fontconfig knows
// that has Han glyphs, whose shapes may be Chinese; its Latin letters stay Liberation's.
TEST(GlyphCoverage, JapaneseTakesTheRecommendedFace) {
    for (const UsedFont& used : GameFonts()) {
        QTextLayout layout(QString::fromUtf8("ゲーム(G) 難易度"), used.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
        faces.removeDuplicates();
        faces.sort();
        EXPECT_EQ(faces.join(", ").toStdString(), "IPAPGothic, Liberation Sans") << used.name;
    }
}

}  // namespace
