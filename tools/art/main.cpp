// Writes the game folder's standard skins and icons, and the source of the pictures built into
// the program. Usage: velmo_artgen <game folder> <generated source folder>
#include <cstdio>
#include <exception>
#include <string>

#include "Bmp.h"
#include "BoardArt.h"
#include "PanelArt.h"
#include "Png.h"
#include "ResourceArt.h"
#include "ResourceSource.h"
#include "SkinFile.h"
#include "TableArt.h"

using namespace art;

namespace {

constexpr int IDI_ICON = 128;
constexpr int IDB_LOGO = 148;

void WriteSkin(const std::string& game, const Theme& theme) {
    std::string folder = game + "/skins/" + theme.folder + "/";
    auto bmp8 = [&](const char* element, const Canvas& c) {
        WriteBytes(folder + element + ".bmp", Bmp8(c));
    };
    auto bmp24 = [&](const char* element, const Canvas& c) {
        WriteBytes(folder + element + ".bmp", Bmp24(c));
    };

    Canvas field = FieldCell(theme);
    bmp8("field", field);
    bmp24("balls", BouncingBalls(field));
    bmp24("blscr", MarkedBalls(field, theme));
    bmp24("nballs", ComingBalls(field));
    bmp24("newballs", ArrivingBalls(field));
    bmp24("cross", RouteCross(field, theme));

    Canvas chrome = Chrome(theme);
    Canvas upper = chrome.Crop(0, 0, 382, 34);
    bmp8("uperp", upper);
    bmp8("leftp", chrome.Crop(0, 34, 11, 360));
    bmp8("rghtp", chrome.Crop(371, 34, 11, 360));
    bmp8("downp", chrome.Crop(0, 394, 382, 36));
    bmp8("digit", Digits(theme, upper.At(SCORE_WELL.x, SCORE_WELL.y)));
    bmp24("sballs", SmallBalls(upper.At(NEXT_WELL.x + 19, NEXT_WELL.y)));

    const char* const buttons[5][2] = {{"bstart", "Start"},
                                       {"boptions", "Options"},
                                       {"bsave", "Quick Save"},
                                       {"bload", "Quick Load"},
                                       {"bexit", "Exit"}};
    for (int i = 0; i < 5; ++i) {
        Canvas behind =
            chrome.Crop(BUTTON_LEFT + i * BUTTON_STEP, BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT);
        bmp8(buttons[i][0], Button(theme, buttons[i][1], behind));
    }
    bmp24("table", TablePicture(theme));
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
