// The file dialogs' filter strings and the default extension.
#include <gtest/gtest.h>

#include "platform/FileFilter.h"

using namespace velmo;

TEST(FileFilter, GameFiltersBecomeTheToolkitList) {
    EXPECT_EQ(NameFilterList("Velmo Save Files (*.vsv)|*.vsv|All Files (*.*)|*.*||"),
              "Velmo Save Files (*.vsv);;All Files (*)");
    EXPECT_EQ(NameFilterList("Velmo Skin Files (*.vsn)|*.vsn||"), "Velmo Skin Files (*.vsn)");
}

TEST(FileFilter, DescriptionsWithoutTheirPatternsGetThemAppended) {
    EXPECT_EQ(NameFilterList("Pictures|*.bmp;*.dib|Everything|*||"),
              "Pictures (*.bmp *.dib);;Everything (*)");
    // The description names other patterns than the filter uses: the real ones are added.
    EXPECT_EQ(NameFilterList("Saves (*.vsv)|*.sav||"), "Saves (*.vsv) (*.sav)");
}

// To the game "*.*" is every file; the toolkit needs "*" for names without a dot.
TEST(FileFilter, StarDotStarTakesFilesWithoutADotToo) {
    EXPECT_EQ(NameFilterList("All Files (*.*)|*.*||"), "All Files (*)");
    EXPECT_EQ(NameFilterList("All|*.*||"), "All (*)");
    EXPECT_EQ(NameFilterList("Mixed (*.vsv *.*)|*.vsv;*.*||"), "Mixed (*.vsv *)");
}

TEST(FileFilter, ListEndsAtAnEmptyOrIncompletePair) {
    EXPECT_EQ(NameFilterList(""), "");
    EXPECT_EQ(NameFilterList("||"), "");
    EXPECT_EQ(NameFilterList("A|*.a|B"), "A (*.a)");
    EXPECT_EQ(NameFilterList("A|*.a||B|*.b||"), "A (*.a)");
    ASSERT_EQ(ParseFileFilter("A|*.a|B|*.b").size(), 2u);
    EXPECT_EQ(ParseFileFilter("A|*.a|B|*.b")[1].patterns, "*.b");
}

TEST(FileFilter, DefaultExtensionOnlyForNamesWithoutOne) {
    struct Case {
        const char* path;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"/games/untitled", "vsv", "/games/untitled.vsv"},
        {"/games/mine.vsv", "vsv", "/games/mine.vsv"},
        {"/games/mine.txt", "vsv", "/games/mine.txt"},
        {"/my.games/mine", "vsv", "/my.games/mine.vsv"},  // a dot in a folder does not count
        {"mine", "vsv", "mine.vsv"},
        {"/games/mine", "", "/games/mine"},
        {"/games/", "vsv", "/games/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.expected) << c.path;
}
