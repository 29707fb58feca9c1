// Writes the game folder's standard skins with their buttons in every language, the icons, and
// the source of the pictures built into the program. Usage: velmo_artgen <game folder>
// <generated source folder> <locale folder of the compiled catalogues> [language...]
#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtWords.h"
#include "Bmp.h"
#include "BoardArt.h"
#include "Catalogue.h"
#include "LabelFont.h"
#include "PanelArt.h"
#include "Png.h"
#include "ResourceArt.h"
#include "ResourceSource.h"
#include "SkinFile.h"
#include "TableArt.h"
#include "skins/SkinElements.h"
#include "ui/Layout.h"

using namespace art;
using namespace velmo;  // the game's table of skin pictures and its window layout

namespace {

constexpr int IDI_ICON = 128;
constexpr int IDB_LOGO = 148;

// The element's picture at `scale` in `language`: the skin's own file at 1 in English,
// "bstart.de@2x.png" beside it otherwise.
std::string ArtName(SkinImage image, int scale, const std::string& language = "") {
    std::string name = ElementOf(image).fileName;
    if (scale == 1 && language.empty()) return name;
    name.erase(name.rfind('.'));
    if (!language.empty()) name += "." + language;
    if (scale > 1) name += "@" + std::to_string(scale) + "x";
    return name + ".png";
}

// The panel behind each button at `scale`: the part of the window picture the button covers.
std::array<Canvas, 5> ButtonBackgrounds(const Canvas& chrome) {
    const Layout l;
    auto at = [&](int i) {
        const Rect& r = l.buttonRects[i];
        return chrome.Crop(r.left, r.top, r.width, r.height);
    };
    return {at(0), at(1), at(2), at(3), at(4)};
}

// The pictures of the game window at one scale: at 1 the skin's own BMP files, which keep 8
// bits where the design fits a palette; larger ones as PNG.
void WriteWindowPictures(const std::string& folder, const Theme& theme, int scale,
                         const LabelFont& font) {
    auto write8 = [&](SkinImage image, const Canvas& c) {
        WriteBytes(folder + ArtName(image, scale), scale == 1 ? Bmp8(c) : OpaquePng(c));
    };
    auto write24 = [&](SkinImage image, const Canvas& c) {
        WriteBytes(folder + ArtName(image, scale), scale == 1 ? Bmp24(c) : OpaquePng(c));
    };

    Canvas field = FieldCell(theme, scale);
    write8(SKIN_FIELD, field);
    write24(SKIN_BALLS, BouncingBalls(field));
    write24(SKIN_BLSCR, MarkedBalls(field, theme));
    write24(SKIN_NBALLS, ComingBalls(field));
    write24(SKIN_NEWBALLS, ArrivingBalls(field));
    write24(SKIN_CROSS, RouteCross(field, theme));

    // Each panel is the part of the window picture that it covers in the game.
    Canvas chrome = Chrome(theme, scale);
    const Layout l;
    auto panel = [&](SkinImage image, int x, int y) {
        return chrome.Crop(x, y, ElementOf(image).width, ElementOf(image).height);
    };
    Canvas upper = panel(SKIN_UPERP, 0, 0);
    write8(SKIN_UPERP, upper);
    write8(SKIN_LEFTP, panel(SKIN_LEFTP, 0, l.boardTop));
    write8(SKIN_RGHTP, panel(SKIN_RGHTP, l.boardLeft + l.boardWidth, l.boardTop));
    write8(SKIN_DOWNP, panel(SKIN_DOWNP, 0, l.boardTop + l.boardHeight));
    write8(SKIN_DIGIT, Digits(theme, upper.AtUnit(SCORE_WELL.x, SCORE_WELL.y), scale));
    write24(SKIN_SBALLS, SmallBalls(upper.AtUnit(NEXT_WELL.x + 19, NEXT_WELL.y), scale));

    // A smooth label may take a button past the 256 colours of a palette file.
    std::array<Canvas, 5> behind = ButtonBackgrounds(chrome);
    for (int i = 0; i < 5; ++i) {
        Canvas button = Button(theme, font, BUTTON_LABELS[i], behind[size_t(i)]);
        try {
            write8(ButtonImage(i), button);
        } catch (const std::runtime_error&) {
            write24(ButtonImage(i), button);
        }
    }
}

// The buttons in one language at every scale and the best players' picture, from the
// language's compiled catalogue.
void WriteButtons(const std::string& folder, const Theme& theme, const std::string& language,
                  const Catalogue& catalogue) {
    LabelFont font(language);
    for (int scale : {1, 2, 3}) {
        std::array<Canvas, 5> behind = ButtonBackgrounds(Chrome(theme, scale));
        for (int i = 0; i < 5; ++i) {
            std::string label = catalogue.Translate(BUTTON_LABEL_CONTEXT, BUTTON_LABELS[i]);
            WriteBytes(folder + ArtName(ButtonImage(i), scale, language),
                       OpaquePng(Button(theme, font, label, behind[size_t(i)])));
        }
    }
    // The best players' dialog keeps its size: its picture is drawn at 1 only.
    std::string table = SKIN_ELEMENTS[TABLE_ELEMENT].fileName;
    WriteBytes(folder + table.erase(table.rfind('.')) + "." + language + ".png",
               OpaquePng(TablePicture(theme, font,
                                      catalogue.Translate(TABLE_TITLE_CONTEXT, TABLE_TITLE))));
}

void WriteSkin(const std::string& game, const Theme& theme, const std::string& locale,
               const std::vector<std::string>& languages) {
    std::string folder = game + "/skins/" + theme.folder + "/";
    const LabelFont english("");
    for (int scale : {1, 2, 3}) WriteWindowPictures(folder, theme, scale, english);
    for (const std::string& language : languages)
        WriteButtons(folder, theme, language,
                     Catalogue(locale + "/" + language + "/LC_MESSAGES/velmo.mo"));
    WriteBytes(folder + SKIN_ELEMENTS[TABLE_ELEMENT].fileName,
               Bmp24(TablePicture(theme, english, TABLE_TITLE)));
    WriteBytes(game + "/" + theme.fileName, SkinFile(theme.name, theme.author, theme.folder));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <game folder> <generated source folder> <locale folder> "
                     "[language...]\n",
                     argv[0]);
        return 2;
    }
    try {
        std::string game = argv[1], generated = argv[2], locale = argv[3];
        std::vector<std::string> languages(argv + 4, argv + argc);
        WriteSkin(game, StandartTheme(), locale, languages);
        WriteSkin(game, NightTheme(), locale, languages);
        for (int size : {16, 32, 48, 64, 128, 256})
            WriteBytes(game + "/icons/velmo-" + std::to_string(size) + ".png", Png(Icon(size)));
        std::string source =
            ResourceSource({{IDI_ICON, Bmp32(Icon(64))}, {IDB_LOGO, Bmp24(Logo())}});
        WriteBytes(generated + "/ResourceImages.cpp", Bytes(source.begin(), source.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmo_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
