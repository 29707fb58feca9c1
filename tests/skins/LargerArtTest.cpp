// Where a skin's larger pictures lie: beside its own, the factor before the extension.
#include <gtest/gtest.h>

#include "skins/LargerArt.h"

using namespace velmo;

// Holds both path builders to tables of inputs and expected strings: the factor goes in as "@2x"
// or "@3x" before the last extension while folders and letter case stay as given, and the PNG form
// puts a language code ahead of the factor and swaps the extension for .png.
TEST(LargerArt, LiesBesideTheSkinsOwnPicture) {
    const struct {
        const char* element;
        int factor;
        const char* larger;
    } cases[] = {
        {"skins\\standart\\balls.bmp", 2, "skins\\standart\\balls@2x.bmp"},
        {"/game/skins/night/field.BMP", 3, "/game/skins/night/field@3x.BMP"},
        {"skins\\my.skin\\cross", 2, "skins\\my.skin\\cross@2x"},  // a dot only in the folder
        {"digit", 3, "digit@3x"},
    };
    for (auto c : cases) EXPECT_EQ(LargerArtPath(c.element, c.factor), c.larger) << c.element;
}

TEST(LargerArt, PngInALanguageLiesBesideTheSkinsOwnPicture) {
    const struct {
        const char* element;
        const char* language;
        // Factor 1 adds no "@" part: bstart.bmp with pt_BR and 1 becomes bstart.pt_BR.png.
        int factor;
        const char* png;
    } cases[] = {
        {"skins\\standart\\bstart.bmp", "de", 2, "skins\\standart\\bstart.de@2x.png"},
        {"skins\\standart\\bstart.bmp", "pt_BR", 1, "skins\\standart\\bstart.pt_BR.png"},
        {"skins\\standart\\balls.BMP", "", 3, "skins\\standart\\balls@3x.png"},
        {"skins\\my.skin\\cross", "ja", 2, "skins\\my.skin\\cross.ja@2x.png"},
    };
    for (auto c : cases) EXPECT_EQ(ArtPngPath(c.element, c.language, c.factor), c.png) << c.element;
}
