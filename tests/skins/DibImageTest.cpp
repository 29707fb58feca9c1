// BMP files held in memory: the colour count and where the pixels start, and files whose
// headers promise more than they hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/BmpFile.h"
#include "fakes/TempFolder.h"
#include "skins/DibImage.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// A 14-byte file header ("BM", sizes we do not read) and a 40-byte info header.
Bytes Bmp(int32_t width, int32_t height, int bitCount, uint32_t clrUsed, uint32_t biSize = 40,
          uint32_t compression = 0) {
    Bytes b = Concat({Text("BM"),
                      Int32(0),
                      Int32(0),
                      Int32(0x36),
                      Int32(int32_t(biSize)),
                      Int32(width),
                      Int32(height),
                      {1, 0, uint8_t(bitCount), 0},
                      Int32(int32_t(compression)),
                      Int32(0),
                      Int32(0),
                      Int32(0),
                      Int32(int32_t(clrUsed)),
                      Int32(0)});
    b.resize(14 + biSize, 0);  // a longer header's remaining fields are zero
    return b;
}

Bytes Append(Bytes b, size_t zeros) {
    b.resize(b.size() + zeros, 0);
    return b;
}

uint32_t ClrUsedField(const CDibImage& image) {
    const uint8_t* p = image.Info() + 32;
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}

struct DibCase {
    const char* name;
    Bytes file;
    int32_t width, height;
    uint32_t colorCount;
    size_t bitsOffset;  // from Info()
    uint32_t clrUsedAfter;
};
void PrintTo(const DibCase& c, std::ostream* os) {
    *os << c.name;
}

class DibImageCases : public testing::TestWithParam<DibCase> {};

TEST_P(DibImageCases, ReportsSizeColoursAndPixelStart) {
    const DibCase& c = GetParam();
    CDibImage image = CDibImage::FromBytes(c.file);
    ASSERT_FALSE(image.Empty());
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
    EXPECT_EQ(image.ColorCount(), c.colorCount);
    EXPECT_EQ(size_t(image.Bits() - image.Info()), c.bitsOffset);
    EXPECT_EQ(ClrUsedField(image), c.clrUsedAfter);
    EXPECT_EQ(image.Info()[0], c.file[14]) << "the block starts with the info header";
    DibView v = image.View();
    EXPECT_EQ(v.info, image.Info());
    EXPECT_EQ(v.bits, image.Bits());
    EXPECT_EQ(v.infoSize, c.bitsOffset);
    EXPECT_EQ(v.infoSize + v.bitsSize, c.file.size() - 14);
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, DibImageCases,
    testing::Values(DibCase{"TrueColourHasNoTable", Append(Bmp(2, 2, 24, 0), 16), 2, 2, 0, 40, 0},
                    DibCase{"EightBitsFillInTheirCount", Append(Bmp(4, 1, 8, 0), 1024 + 4), 4, 1,
                            256, 40 + 1024, 256},
                    DibCase{"EightBitsWithSixteenColours", Append(Bmp(4, 1, 8, 16), 64 + 4), 4, 1,
                            16, 40 + 64, 16},
                    DibCase{"FourBits", Append(Bmp(8, 1, 4, 0), 64 + 4), 8, 1, 16, 40 + 64, 16},
                    DibCase{"OneBit", Append(Bmp(32, 2, 1, 0), 8 + 8), 32, 2, 2, 40 + 8, 2},
                    // bfOffBits says 0x36 + 12: the writer left a gap; the pixels are still taken
                    // to follow the table directly.
                    DibCase{"GapBeforePixelsIsIgnored", Append(Bmp(2, 2, 8, 0), 1024 + 12 + 8), 2,
                            2, 256, 40 + 1024, 256},
                    DibCase{"TopDownReportsNegativeHeight", Append(Bmp(40, -40, 24, 0), 40 * 120),
                            40, -40, 0, 40, 0},
                    DibCase{"LongerHeaderIsSteppedOverWhole", Append(Bmp(1, 1, 32, 0, 124, 3), 4),
                            1, 1, 0, 124, 0},
                    DibCase{"TableWithTrueColourIsSteppedOver", Append(Bmp(1, 1, 24, 2), 8 + 4), 1,
                            1, 2, 48, 2},
                    // Run-length rows have no length the header fixes: they are kept as they are.
                    DibCase{"RunLengthRowsAreNotMeasured",
                            Append(Bmp(100, 100, 8, 1, 40, 1), 4 + 2), 100, 100, 1, 44, 1},
                    DibCase{"BitFieldsBehindAPlainHeaderStartAfterTheMasks",
                            Append(Bmp(2, 1, 32, 0, 40, 3), 12 + 8), 2, 1, 0, 52, 0},
                    DibCase{"BitFieldsInAVersionFiveHeaderStartAfterIt",
                            Append(Bmp(2, 1, 16, 0, 124, 3), 4), 2, 1, 0, 124, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFile {
    const char* name;
    Bytes file;
};
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class DibImageRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(DibImageRefuses, AsAnEmptyImage) {
    CDibImage image = CDibImage::FromBytes(GetParam().file);
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_EQ(image.ColorCount(), 0u);
    EXPECT_EQ(image.Info(), nullptr);
    EXPECT_EQ(image.Bits(), nullptr);
    DibView v = image.View();
    EXPECT_EQ(v.info, nullptr);
    EXPECT_EQ(v.bits, nullptr);
}

Bytes Truncate(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, DibImageRefuses,
    testing::Values(
        BadFile{"Png", Hex("89 50 4E 47 0D 0A 1A 0A 00 00 00 0D 49 48 44 52 00 00 00 28 00 00 00 "
                           "28 08 06 00 00 00"
                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                           "00 00 00 00 00")},
        BadFile{"LowerCaseMagic", Concat({Text("bm"), Truncate(Append(Bmp(2, 2, 24, 0), 16), 68)})},
        BadFile{"Empty", {}}, BadFile{"ShorterThanFileHeader", Hex("42 4D 00 00 00")},
        BadFile{"OnlyFileHeader", Truncate(Bmp(2, 2, 24, 0), 14)},
        BadFile{"InfoHeaderCutShort", Truncate(Bmp(2, 2, 24, 0), 14 + 39)},
        BadFile{"CoreHeaderOfTwelveBytes",
                Hex("42 4D 00000000 00000000 1A000000 0C000000 0100 0100 0100 1800 FFFFFF00")},
        BadFile{"JpegInside", Append(Bmp(2, 2, 24, 0, 40, 4), 16)},
        BadFile{"PngInside", Append(Bmp(2, 2, 24, 0, 40, 5), 16)},
        BadFile{"UnknownCompression", Append(Bmp(2, 2, 24, 0, 40, 9), 16)},
        BadFile{"TwoBitsAPixel", Append(Bmp(2, 2, 2, 0, 40, 0), 16 + 8)},
        BadFile{"TopDownRunLength", Append(Bmp(2, -2, 8, 1, 40, 1), 4 + 2)},
        BadFile{"BitFieldsMasksPastEnd", Append(Bmp(2, 1, 32, 0, 40, 3), 8)},
        BadFile{"HeaderLongerThanFile", Truncate(Append(Bmp(1, 1, 24, 0, 124), 4), 14 + 100)},
        BadFile{"ColourTablePastEnd", Append(Bmp(4, 1, 8, 0), 1020)},
        BadFile{"CountedTablePastEnd", Append(Bmp(4, 1, 8, 0xFFFFFFFF), 1028)},
        BadFile{"RowsPastEnd", Append(Bmp(4, 4, 24, 0), 47)},
        BadFile{"TopDownRowsPastEnd", Append(Bmp(4, -4, 24, 0), 47)},
        BadFile{"RowSizeOverflowsThirtyTwoBits", Append(Bmp(0x7FFFFFFF, 0x7FFFFFFF, 32, 0), 64)},
        BadFile{"MostNegativeHeight", Append(Bmp(1, INT32_MIN, 24, 0), 64)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DibImage, DefaultIsEmpty) {
    CDibImage image;
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(image.Width(), 0);
}

TEST(DibImage, FromFileIsNullOnlyWhenTheFileDoesNotOpen) {
    TempFolder dir;
    EXPECT_EQ(CDibImage::FromFile(dir / "absent.bmp"), nullptr);
    std::filesystem::create_directory(dir / "folder.bmp");
    EXPECT_EQ(CDibImage::FromFile(dir / "folder.bmp"), nullptr);

    dir.Write("text.bmp", "not a picture");
    std::unique_ptr<CDibImage> text = CDibImage::FromFile(dir / "text.bmp");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Empty());

    dir.Write("Sub/Good.BMP", Append(Bmp(3, 2, 24, 0), 24));
    std::unique_ptr<CDibImage> good = CDibImage::FromFile(dir.Path() + "sub\\good.bmp");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->Width(), 3);
    EXPECT_EQ(good->Height(), 2);
}

Pixel Shade(int x, int y) {
    return Rgb(uint8_t(10 + 10 * x), uint8_t(20 + 20 * y), 7);
}

// What the image draws of the whole 3 x 4 picture over a target filled with `ground`.
std::vector<Pixel> Drawn(const CDibImage& image, int srcY, int height, Pixel ground = 0) {
    std::vector<Pixel> shown(12, ground);
    image.Draw(0, srcY, 3, height, {shown.data(), 3, 4, 3}, 0, 4 - srcY - height);
    return shown;
}

std::vector<Pixel> Expected(int firstTopRow, int rows, Pixel ground = 0) {
    std::vector<Pixel> shown(12, ground);
    for (int y = firstTopRow; y < firstTopRow + rows; ++y)
        for (int x = 0; x < 3; ++x) shown[size_t(y) * 3 + x] = Shade(x, y);
    return shown;
}

// The load reads the headers only; the rows come on their first draw from the file the load
// opened, whatever has been put under its name since. Kept in blocks of columns, whole or
// narrower than the picture, with a last block cut short, they draw the same.
TEST(DibImage, AFileImageReadsItsRowsWhenFirstDrawnFromTheFileItOpened) {
    for (int blockWidth : {0, 1, 2}) {
        SCOPED_TRACE(blockWidth);
        TempFolder dir;
        dir.Write("p.bmp", MakeBmp(3, 4, 24, Shade));
        std::unique_ptr<CDibImage> image = CDibImage::FromFile(dir / "p.bmp", blockWidth);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->Height(), 4);
        EXPECT_EQ(image->Bits(), nullptr);
        dir.Write("other.bmp", MakeBmp(3, 4, 24, [](int, int) { return Rgb(1, 1, 1); }));
        std::filesystem::rename(dir / "other.bmp", dir / "p.bmp");
        EXPECT_EQ(Drawn(*image, 0, 2), Expected(2, 2)) << "the bottom rows";
        EXPECT_EQ(Drawn(*image, 0, 4), Expected(0, 4)) << "the rest joins them";
        Pixel corner = 0;
        image->Draw(2, 3, 1, 1, {&corner, 1, 1, 1}, 0, 0);
        EXPECT_EQ(corner, Shade(2, 0)) << "the top right pixel alone";
    }
}

// Rows far wider than a few kilobytes are read a few at a time; every row still lands in its
// place, in every block, drawn in pieces or at once.
TEST(DibImage, AWidePictureReadFromItsFileDrawsAsFromItsBytes) {
    TempFolder dir;
    auto at = [](int x, int y) { return Rgb(uint8_t(x), uint8_t(x >> 8), uint8_t(y)); };
    Bytes bytes = MakeBmp(1500, 40, 24, at);
    dir.Write("wide.bmp", bytes);
    std::unique_ptr<CDibImage> image = CDibImage::FromFile(dir / "wide.bmp", 700);
    ASSERT_TRUE(image);
    std::vector<Pixel> drawn(1500 * 40, 0), expected(1500 * 40, 0);
    const PixelTarget target{drawn.data(), 1500, 40, 1500};
    image->Draw(650, 5, 100, 20, target, 650, 5);  // across two blocks, rows in the middle
    image->Draw(0, 0, 1500, 40, target, 0, 0);
    CDibImage::FromBytes(bytes).Draw(0, 0, 1500, 40, {expected.data(), 1500, 40, 1500}, 0, 0);
    for (int y = 0; y < 40; ++y) ASSERT_EQ(drawn[size_t(y) * 1500 + 1499], at(1499, y)) << y;
    EXPECT_EQ(drawn, expected);
}

// A 3 by 4 picture read from its file, which can be cut short after the load to its headers.
class CutShortPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_.Write("p.bmp", MakeBmp(3, 4, 24, Shade));
        image_ = CDibImage::FromFile(dir_ / "p.bmp");
        ASSERT_TRUE(image_);
    }
    void CutShort() { std::filesystem::resize_file(dir_ / "p.bmp", 14 + 40); }

    TempFolder dir_;
    std::unique_ptr<CDibImage> image_;
    const Pixel ground_ = Rgb(9, 9, 9);
};

// What was drawn draws as before, the rest leaves the target as it was.
TEST_F(CutShortPicture, RowsThatCanNoLongerBeReadLeaveTheTargetAsItWas) {
    EXPECT_EQ(Drawn(*image_, 2, 2), Expected(0, 2)) << "the top rows";
    CutShort();
    EXPECT_EQ(Drawn(*image_, 2, 2, ground_), Expected(0, 2, ground_));
    EXPECT_EQ(Drawn(*image_, 0, 2, ground_), std::vector<Pixel>(12, ground_));
    EXPECT_EQ(Drawn(*image_, 0, 4, ground_), std::vector<Pixel>(12, ground_))
        << "a tile partly unreadable is not drawn at all";
}

// Rows drawn apart do not vouch for the rows between them: a tile over a row never read is not
// drawn, while each part drawn before still draws.
TEST_F(CutShortPicture, RowsDrawnApartDoNotVouchForTheRowsBetween) {
    EXPECT_EQ(Drawn(*image_, 0, 1), Expected(3, 1)) << "the bottom row";
    EXPECT_EQ(Drawn(*image_, 2, 2), Expected(0, 2)) << "the top rows";
    CutShort();
    EXPECT_EQ(Drawn(*image_, 0, 4, ground_), std::vector<Pixel>(12, ground_)) << "row 1 never read";
    EXPECT_EQ(Drawn(*image_, 0, 1, ground_), Expected(3, 1, ground_));
    EXPECT_EQ(Drawn(*image_, 2, 2, ground_), Expected(0, 2, ground_));
}

}  // namespace
