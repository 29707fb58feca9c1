// PNG files read as the larger and the translated art are: tiny files written out by hand here
// (stored deflate blocks, their checksums worked out beforehand), and damaged copies of them.
#include <gtest/gtest.h>

#include "fakes/DibImagePeer.h"
#include "fakes/PngFile.h"
#include "fakes/TempFolder.h"
#include "platform/Color.h"
#include "skins/DibImage.h"

using namespace velmo;
using namespace velmo::test;

namespace {

const char* const SIGNATURE = "89 50 4E 47 0D 0A 1A 0A";
// 2 x 2, 8-bit RGB, not interlaced.
const char* const RGB_HEADER =
    "00 00 00 0D 49 48 44 52  00 00 00 02 00 00 00 02  08 02 00 00 00  FD D4 9A 73";
// Rows, each behind filter byte 0: red, green; blue, 10 20 30. One stored deflate block of 14
// bytes, then the zlib stream's Adler-32 and the chunk's CRC.
const char* const RGB_DATA =
    "00 00 00 19 49 44 41 54  78 01 01 0E 00 F1 FF"
    "  00 FF 00 00 00 FF 00  00 00 00 FF 10 20 30"
    "  1A 94 03 5E  3D 46 06 70";
const char* const END = "00 00 00 00 49 45 4E 44 AE 42 60 82";
// 2 x 1 with a colour table of two entries (11 22 33, AA BB CC); the row holds indices 1, 0.
const char* const PALETTE_PNG =
    "00 00 00 0D 49 48 44 52  00 00 00 02 00 00 00 01  08 03 00 00 00  C3 FC 8F B8"
    "00 00 00 06 50 4C 54 45  11 22 33 AA BB CC  75 7E 62 84"
    "00 00 00 0E 49 44 41 54  78 01 01 03 00 FC FF  00 01 00  00 05 00 02  FC DF 1B 53";
// The RGB header with interlace method 1 (Adam7).
const char* const INTERLACED_HEADER =
    "00 00 00 0D 49 48 44 52  00 00 00 02 00 00 00 02  08 02 00 00 01  8A D3 AA E5";

Bytes Png(std::initializer_list<const char*> parts) {
    std::string hex = SIGNATURE;
    for (const char* p : parts) hex += std::string(" ") + p;
    return Hex(hex);
}

constexpr Pixel UNTOUCHED = 0xDEADBE;

// The picture drawn whole into a target of its size filled with UNTOUCHED, top row first.
std::vector<Pixel> Drawn(const CDibImage& image, int width, int height, bool* drew = nullptr) {
    std::vector<Pixel> pixels(size_t(width) * height, UNTOUCHED);
    bool ok = image.Draw(0, 0, width, height, {pixels.data(), width, height, width}, 0, 0);
    if (drew) *drew = ok;
    return pixels;
}

struct PngFixture : testing::Test {
    TempFolder folder;

    std::unique_ptr<CDibImage> Read(const Bytes& file, bool topDown = false, int blockWidth = 0) {
        folder.Write("art.png", file);
        return CDibImage::FromPngFile(folder / "art.png", topDown, blockWidth);
    }
};

}  // namespace

// Either row order gives the same picture as seen; only how tiles are addressed differs.
TEST_F(PngFixture, ReadsTheRowsAsSeenInEitherRowOrder) {
    for (bool topDown : {false, true}) {
        SCOPED_TRACE(topDown);
        std::unique_ptr<CDibImage> image = Read(Png({RGB_HEADER, RGB_DATA, END}), topDown, 1);
        ASSERT_TRUE(image && !image->Empty());
        EXPECT_EQ(image->Width(), 2);
        EXPECT_EQ(image->Height(), topDown ? -2 : 2);
        EXPECT_EQ(Drawn(*image, 2, 2),
                  (std::vector<Pixel>{Rgb(0xFF, 0, 0), Rgb(0, 0xFF, 0), Rgb(0, 0, 0xFF),
                                      Rgb(0x10, 0x20, 0x30)}));
        // The bottom row of a bottom-up picture is its row 0, the top one of a top-down one.
        Pixel p = 0;
        image->Draw(1, 0, 1, 1, {&p, 1, 1, 1}, 0, 0);
        EXPECT_EQ(p, topDown ? Rgb(0, 0xFF, 0) : Rgb(0x10, 0x20, 0x30));
    }
}

TEST_F(PngFixture, ExpandsAColourTable) {
    std::unique_ptr<CDibImage> image = Read(Png({PALETTE_PNG, END}));
    ASSERT_TRUE(image && !image->Empty());
    EXPECT_EQ(Drawn(*image, 2, 1),
              (std::vector<Pixel>{Rgb(0xAA, 0xBB, 0xCC), Rgb(0x11, 0x22, 0x33)}));
}

// What is wrong in the header shows at once as an empty image, as a broken BMP does; what is
// wrong further on shows when the rows are first drawn: nothing is drawn and the draw says so.
TEST_F(PngFixture, RefusesDamagedOrTruncatedFiles) {
    Bytes good = Png({RGB_HEADER, RGB_DATA, END});
    auto damaged = [&](size_t at) {
        Bytes b = good;
        b[at] ^= 0x01;
        return b;
    };
    const size_t headerCrc = 8 + 21, dataCrc = 8 + 25 + 33, deflated = 8 + 25 + 15;
    struct Case {
        const char* name;
        Bytes file;
        bool opens;  // a non-empty image, whose rows then fail
    } cases[] = {
        {"no PNG signature", damaged(1), false},
        {"header's CRC", damaged(headerCrc), false},
        {"interlaced", Png({INTERLACED_HEADER, RGB_DATA, END}), false},
        {"empty file", {}, false},
        {"cut inside the header", Bytes(good.begin(), good.begin() + 20), false},
        {"data's CRC", damaged(dataCrc), true},
        {"a pixel byte, the Adler-32 then wrong", damaged(deflated + 2), true},
        {"cut inside the data", Bytes(good.begin(), good.begin() + 8 + 25 + 20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDibImage> image = Read(c.file);
        ASSERT_TRUE(image);
        EXPECT_EQ(!image->Empty(), c.opens);
        if (!c.opens) continue;
        bool drew = true;
        EXPECT_EQ(Drawn(*image, 2, 2, &drew), std::vector<Pixel>(4, UNTOUCHED));
        EXPECT_FALSE(drew);
    }
    EXPECT_EQ(CDibImage::FromPngFile(folder / "missing.png", false), nullptr);
}

// The file can change under the game: rows read after it was replaced by a picture of another
// size are not drawn.
TEST_F(PngFixture, AFileReplacedByAnotherSizeDrawsNothing) {
    std::unique_ptr<CDibImage> image = Read(Png({RGB_HEADER, RGB_DATA, END}));
    ASSERT_TRUE(image && !image->Empty());
    folder.Write("art.png", Png({PALETTE_PNG, END}));
    bool drew = true;
    EXPECT_EQ(Drawn(*image, 2, 2, &drew), std::vector<Pixel>(4, UNTOUCHED));
    EXPECT_FALSE(drew);
}

// A PNG is decoded from its start, so the first column of a strip of frames (every colour's
// resting look) is converted whole on its first draw; another column keeps to the rows drawn.
TEST_F(PngFixture, ConvertsAStripsFirstColumnWholeAndOtherColumnsAsDrawn) {
    std::unique_ptr<CDibImage> image = Read(SolidPng(4, 6, Rgb(1, 2, 3)), false, 2);
    ASSERT_TRUE(image && !image->Empty());
    Pixel p = 0;
    EXPECT_TRUE(image->Draw(0, 0, 1, 1, {&p, 1, 1, 1}, 0, 0));
    EXPECT_EQ(p, Rgb(1, 2, 3));
    EXPECT_EQ(DibImagePeer::ConvertedBytes(*image), 2 * 6 * sizeof(Pixel));
    EXPECT_TRUE(image->Draw(2, 3, 1, 1, {&p, 1, 1, 1}, 0, 0));
    EXPECT_EQ(DibImagePeer::ConvertedBytes(*image), (2 * 6 + 2) * sizeof(Pixel));
}
