// Writes the game folder's standard skins and icons, and the source of the pictures built into
// the program. Usage: velmo_artgen <game folder> <generated source folder>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "Bmp.h"
#include "BoardArt.h"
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

// The name of the element's picture at `scale`: the skin's own file at 1, "balls@2x.bmp"
// beside it at 2 and 3.
std::string ScaledName(SkinImage image, int scale) {
    std::string name = ElementOf(image).fileName;
    if (scale == 1) return name;
    return name.insert(name.rfind('.'), "@" + std::to_string(scale) + "x");
}

// The pictures of the game window at one scale. The larger ones keep 8 bits where the design
// still fits a palette at that size.
void WriteWindowPictures(const std::string& folder, const Theme& theme, int scale) {
    auto bmp8 = [&](SkinImage image, const Canvas& c) {
        Bytes bytes;
        try {
            bytes = Bmp8(c);
        } catch (const std::runtime_error&) {
            if (scale == 1) throw;
            bytes = Bmp24(c);
        }
        WriteBytes(folder + ScaledName(image, scale), bytes);
    };
    auto bmp24 = [&](SkinImage image, const Canvas& c) {
        WriteBytes(folder + ScaledName(image, scale), Bmp24(c));
    };

    Canvas field = FieldCell(theme, scale);
    bmp8(SKIN_FIELD, field);
    bmp24(SKIN_BALLS, BouncingBalls(field));
    bmp24(SKIN_BLSCR, MarkedBalls(field, theme));
    bmp24(SKIN_NBALLS, ComingBalls(field));
    bmp24(SKIN_NEWBALLS, ArrivingBalls(field));
    bmp24(SKIN_CROSS, RouteCross(field, theme));

    // Each panel is the part of the window picture that it covers in the game.
    Canvas chrome = Chrome(theme, scale);
    const Layout l;
    auto panel = [&](SkinImage image, int x, int y) {
        return chrome.Crop(x, y, ElementOf(image).width, ElementOf(image).height);
    };
    Canvas upper = panel(SKIN_UPERP, 0, 0);
    bmp8(SKIN_UPERP, upper);
    bmp8(SKIN_LEFTP, panel(SKIN_LEFTP, 0, l.boardTop));
    bmp8(SKIN_RGHTP, panel(SKIN_RGHTP, l.boardLeft + l.boardWidth, l.boardTop));
    bmp8(SKIN_DOWNP, panel(SKIN_DOWNP, 0, l.boardTop + l.boardHeight));
    bmp8(SKIN_DIGIT, Digits(theme, upper.AtUnit(SCORE_WELL.x, SCORE_WELL.y), scale));
    bmp24(SKIN_SBALLS, SmallBalls(upper.AtUnit(NEXT_WELL.x + 19, NEXT_WELL.y), scale));

    const char* const labels[5] = {"Start", "Options", "Quick Save", "Quick Load", "Exit"};
    for (int i = 0; i < 5; ++i) {
        const Rect& r = l.buttonRects[i];
        bmp8(ButtonImage(i),
             Button(theme, labels[i], chrome.Crop(r.left, r.top, r.width, r.height)));
    }
}

void WriteSkin(const std::string& game, const Theme& theme) {
    std::string folder = game + "/skins/" + theme.folder + "/";
    for (int scale : {1, 2, 3}) WriteWindowPictures(folder, theme, scale);
    WriteBytes(folder + SKIN_ELEMENTS[TABLE_ELEMENT].fileName, Bmp24(TablePicture(theme)));
    WriteBytes(game + "/" + theme.fileName, SkinFile(theme.name, theme.author, theme.folder));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <generated source folder>\n", argv[0]);
        return 2;
    }
    try {
        std::string game = argv[1], generated = argv[2];
        WriteSkin(game, StandartTheme());
        WriteSkin(game, NightTheme());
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
