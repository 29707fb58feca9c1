// The pictures shown in the player's language: the PNG with the language in its name beside
// the skin's own, at the skin's size and larger, each where it is there whole and of its size.
#include <gtest/gtest.h>

#include "fakes/PngFile.h"
#include "fakes/TestSkin.h"
#include "skins/LargerArt.h"
#include "skins/SkinLoader.h"

using namespace velmo;
using namespace velmo::test;

namespace {

const Pixel START_DE = Rgb(1, 2, 3), START_DE_2X = Rgb(4, 5, 6), START_3X = Rgb(7, 8, 9),
            BALLS_2X = Rgb(10, 11, 12);

// The test skin, and beside its pictures: Start in German at 1 and 2 times, a damaged German
// Exit, a German Save of the wrong size, Start at 3 times and the balls at 2 without a language.
struct LanguageArt : testing::Test {
    TempFolder dir;

    LanguageArt() {
        WriteTestSkin(dir);
        dir.Write("skins/test/bstart.de.png", SolidPng(216, 25, START_DE));
        dir.Write("skins/test/bstart.de@2x.png", SolidPng(432, 50, START_DE_2X));
        dir.Write("skins/test/bstart@3x.png", SolidPng(648, 75, START_3X));
        dir.Write("skins/test/balls@2x.png", SolidPng(960, 560, BALLS_2X));
        Bytes exit = SolidPng(216, 25, START_DE);
        exit.resize(exit.size() - 40);
        dir.Write("skins/test/bexit.de.png", exit);
        dir.Write("skins/test/bsave.de.png", SolidPng(215, 25, START_DE));
    }

    LoadedSkin Read(const std::string& language) {
        LoadedSkin skin;
        EXPECT_EQ(ReadSkin(dir.Path(), "standart.vsn", skin, language), SKIN_OK);
        return skin;
    }
};

// The pixel at source (0, 0), which lies in tile (0, 0) whichever way the rows run.
Pixel First(const CDibImage* image) {
    Pixel p = 0;
    if (image) image->Draw(0, 0, 1, 1, {&p, 1, 1, 1}, 0, 0);
    return p;
}

}  // namespace

TEST_F(LanguageArt, PicksThePlayersLanguageAtEverySizeElseTheSkinsOwn) {
    LoadedSkin de = Read("de");
    EXPECT_EQ(de.images.language, "de");
    EXPECT_TRUE(de.images.translated[SKIN_BSTART]);
    EXPECT_EQ(First(&de.images[SKIN_BSTART]), START_DE);
    // Damaged or of another size: the skin's own picture stands.
    for (SkinImage own : {SKIN_BEXIT, SKIN_BSAVE, SKIN_BLOAD}) {
        SCOPED_TRACE(own);
        EXPECT_FALSE(de.images.translated[own]);
        EXPECT_EQ(First(&de.images[own]), TileColor(own, 0, 0));
    }
    EXPECT_EQ(First(de.images.LargerArt(2).Image(SKIN_BSTART)), START_DE_2X);
    EXPECT_EQ(First(de.images.LargerArt(2).Image(SKIN_BALLS)), BALLS_2X);
    // A picture shown in German is never drawn larger with English words: without German art
    // at 3 it is enlarged.
    EXPECT_EQ(de.images.LargerArt(3).Image(SKIN_BSTART), nullptr);

    for (const char* english : {"", "fr"}) {
        SCOPED_TRACE(english);
        LoadedSkin other = Read(english);
        EXPECT_FALSE(other.images.translated[SKIN_BSTART]);
        EXPECT_EQ(First(&other.images[SKIN_BSTART]), TileColor(SKIN_BSTART, 0, 0));
        EXPECT_EQ(other.images.LargerArt(2).Image(SKIN_BSTART), nullptr);
        EXPECT_EQ(First(other.images.LargerArt(3).Image(SKIN_BSTART)), START_3X);
    }
}
