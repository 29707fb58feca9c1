// The 1:1 copy of a bitmap's rectangle into the back buffer: every pixel format, both row
// orders, and clipping at the image, at its real bytes and at the target.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "fakes/TempFolder.h"
#include "platform/Blitter.h"

using namespace velmo;
using namespace velmo::test;

namespace {

constexpr Pixel UNTOUCHED = 0x12345678;  // no drawn pixel has this alpha

Bytes Truncate(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

// Builds the little-endian info header: size, width, height, one plane, bit count, compression,
// then image size and the two resolutions as 0, colours used and important colours. A negative
// height makes the image top-down. No colour table or masks are added; the tests append those.
Bytes Header(int32_t width, int32_t height, int bitCount, uint32_t compression = 0,
             uint32_t clrUsed = 0, uint32_t biSize = 40) {
    Bytes b = Concat({Int32(int32_t(biSize)),
                      Int32(width),
                      Int32(height),
                      {1, 0, uint8_t(bitCount), 0},
                      Int32(int32_t(compression)),
                      Int32(0),
                      Int32(0),
                      Int32(0),
                      Int32(int32_t(clrUsed)),
                      Int32(0)});
    // The fields above fill 40 bytes; a larger biSize gets zeros up to its declared size, which
    // V4Header then partly overwrites.
    b.resize(biSize, 0);
    return b;
}

// Masks of a V4 header: offsets 40, 44 and 48.
Bytes V4Header(int32_t width, int32_t height, int bitCount, uint32_t r, uint32_t g, uint32_t b) {
    // Compression 3 selects bit fields, and 108 is the size of a V4 header, so the masks lie
    // inside the header and not behind it.
    Bytes h = Header(width, height, bitCount, 3, 0, 108);
    Bytes masks = Concat({Int32(int32_t(r)), Int32(int32_t(g)), Int32(int32_t(b))});
    std::copy(masks.begin(), masks.end(), h.begin() + 40);
    return h;
}

// The picture drawn into, with its rows stored top first and without gaps. Every pixel starts as
// UNTOUCHED, so a test can tell a pixel drawn black from one left alone.
struct Target {
    int width, height;
    std::vector<Pixel> pixels;
    Target(int w, int h) : width(w), height(h), pixels(size_t(w) * h, UNTOUCHED) {}
    // The view points into `pixels`, so it is valid only while this Target lives. The last value
    // is the stride, here equal to the width.
    PixelTarget View() { return {pixels.data(), width, height, width}; }
    Pixel At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    std::vector<Pixel> Row(int y) const {
        return {pixels.begin() + y * width, pixels.begin() + (y + 1) * width};
    }
};

// Every case runs twice: drawn straight from the file's bytes, and from its pixels decoded once
// beforehand, as the skin's tiles are drawn; both must give the same pixels.
class Blitter : public testing::TestWithParam<bool> {
  protected:
    // The source rectangle comes first, then the place in the target where its top left corner
    // goes, by default (0, 0).
    void Blit(const Bytes& info, const Bytes& bits, Target& t, int srcX, int srcY, int w, int h,
              int dx = 0, int dy = 0) {
        BlitView({info.data(), info.size(), bits.data(), bits.size()}, t, srcX, srcY, w, h, dx, dy);
    }
    void BlitView(const DibView& dib, Target& t, int srcX, int srcY, int w, int h, int dx = 0,
                  int dy = 0) {
        // The test parameter chooses the path: true decodes the whole image first and copies from
        // that, false draws directly from the view.
        if (GetParam())
            BlitDecoded(DecodeDib(dib), srcX, srcY, w, h, t.View(), dx, dy);
        else
            BlitDib(dib, srcX, srcY, w, h, t.View(), dx, dy);
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, Blitter, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // These names become part of the test names, so a failure shows which
                             // path went wrong.
                             return info.param ? "Decoded" : "FromFileBytes";
                         });

constexpr Pixel U = UNTOUCHED;

TEST_P(Blitter, OneBitReadsTheHighBitFirstAndShowsTheLastFileRowAtTheTop) {
    Bytes info = Concat({Header(10, 2, 1), Hex("10 20 30 00  C0 B0 A0 00")});
    // Ten pixels need two bytes, and each row is padded to four. B0 40 is 1011 0000 01 followed by
    // unused bits, which gives b a b b a a a a a b in the lower row. The target is one column
    // wider than the image to show that the unused bits are not drawn.
    Bytes bits = Hex("B0 40 00 00   FF C0 00 00");  // bottom row first
    Target t(11, 2);
    Blit(info, bits, t, 0, 0, 10, 2);
    Pixel a = Rgb(0x30, 0x20, 0x10), b = Rgb(0xA0, 0xB0, 0xC0);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{b, b, b, b, b, b, b, b, b, b, U}));
    EXPECT_EQ(t.Row(1), (std::vector<Pixel>{b, a, b, b, a, a, a, a, a, b, U}));
}

TEST_P(Blitter, FourAndEightBitsLookUpTheirTable) {
    Bytes table = Hex("00 00 00 00  01 02 03 00  04 05 06 00  07 08 09 00");
    Bytes info4 = Concat({Header(3, 1, 4, 0, 4), table});
    Target t4(3, 1);
    // The high nibble is the left pixel, so 12 30 gives the indices 1, 2 and 3. Table entries are
    // stored blue, green, red, unused: entry 1, 01 02 03 00, is Rgb(3, 2, 1).
    Blit(info4, Hex("12 30 00 00"), t4, 0, 0, 3, 1);
    EXPECT_EQ(t4.Row(0), (std::vector<Pixel>{Rgb(3, 2, 1), Rgb(6, 5, 4), Rgb(9, 8, 7)}));

    // Index 200 lies beyond the four colours the table holds: black, and nothing read outside.
    Bytes info8 = Concat({Header(3, 1, 8, 0, 4), table});
    Target t8(3, 1);
    Blit(info8, Hex("02 C8 03 00"), t8, 0, 0, 3, 1);
    EXPECT_EQ(t8.Row(0), (std::vector<Pixel>{Rgb(6, 5, 4), Rgb(0, 0, 0), Rgb(9, 8, 7)}));
}

TEST_P(Blitter, SixteenBitsDefaultToFiveFiveFive) {
    Target t(4, 1);
    // The values are 0x7C00, 0x03E0 and 0x001F, a full five-bit channel each. A full channel must
    // become 255, not 248 as a plain shift by three would give.
    Blit(Header(4, 1, 16), Hex("00 7C  E0 03  1F 00  FF FF"), t, 0, 0, 4, 1);
    // The top bit of 5-5-5 is not part of any colour.
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255),
                                            Rgb(255, 255, 255)}));
}

TEST_P(Blitter, TrueColourRowsAreBlueGreenRedAndPadded) {
    Target t(2, 2);
    // Two pixels take six bytes and the row is filled up to eight. The EE bytes are that filling
    // and would show up as colour if the next row were read too early.
    Blit(Header(2, 2, 24), Hex("01 02 03 04 05 06 EE EE  07 08 09 0A 0B 0C EE EE"), t, 0, 0, 2, 2);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{Rgb(9, 8, 7), Rgb(12, 11, 10)}));
    EXPECT_EQ(t.Row(1), (std::vector<Pixel>{Rgb(3, 2, 1), Rgb(6, 5, 4)}));

    Target t32(2, 1);
    Blit(Header(2, 1, 32), Hex("01 02 03 7F  04 05 06 FF"), t32, 0, 0, 2, 1);
    EXPECT_EQ(t32.Row(0), (std::vector<Pixel>{Rgb(3, 2, 1), Rgb(6, 5, 4)}))
        << "the fourth byte is no alpha";
}

TEST_P(Blitter, BitFieldsInAVersionFourHeader) {
    Target t(3, 1);
    // The masks are 5-6-5: green has six bits here, and its full value 0x07E0 must still reach
    // 255.
    Blit(V4Header(3, 1, 16, 0xF800, 0x07E0, 0x001F), Hex("00 F8  E0 07  1F 00  00 00"), t, 0, 0, 3,
         1);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)}));

    Target t32(2, 1);
    // These masks put red in the lowest byte, so 11 22 33 reads as red, green, blue, the reverse
    // of the usual order. The case after it has the usual masks and gives Rgb(0x33, 0x22, 0x11)
    // for the same bytes.
    Blit(V4Header(2, 1, 32, 0x000000FF, 0x0000FF00, 0x00FF0000), Hex("11 22 33 00  44 55 66 00"),
         t32, 0, 0, 2, 1);
    EXPECT_EQ(t32.Row(0), (std::vector<Pixel>{Rgb(0x11, 0x22, 0x33), Rgb(0x44, 0x55, 0x66)}));

    Target standard(1, 1);
    Blit(V4Header(1, 1, 32, 0x00FF0000, 0x0000FF00, 0x000000FF), Hex("11 22 33 00"), standard, 0, 0,
         1, 1);
    EXPECT_EQ(standard.At(0, 0), Rgb(0x33, 0x22, 0x11));
}

TEST_P(Blitter, BitFieldsBehindAPlainHeaderTakeTheTwelveBytesAfterIt) {
    Bytes masks = Concat({Int32(0xF800), Int32(0x07E0), Int32(0x001F)});
    Target t(3, 1);
    // The header declares only 40 bytes, so the masks are extra data between it and the pixels,
    // unlike those inside a V4 header.
    Blit(Concat({Header(3, 1, 16, 3), masks}), Hex("00 F8  E0 07  1F 00  00 00"), t, 0, 0, 3, 1);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)}));

    Bytes swapped = Concat({Int32(0x000000FF), Int32(0x0000FF00), Int32(0x00FF0000)});
    Target t32(2, 1);
    Blit(Concat({Header(2, 1, 32, 3), swapped}), Hex("11 22 33 00  44 55 66 00"), t32, 0, 0, 2, 1);
    EXPECT_EQ(t32.Row(0), (std::vector<Pixel>{Rgb(0x11, 0x22, 0x33), Rgb(0x44, 0x55, 0x66)}));
}

const Bytes RUN_TABLE = Hex("00 00 0A 00  00 00 0B 00  00 00 0C 00  00 00 0D 00");
// Each table entry differs only in red, its third byte: 0A, 0B, 0C and 0D give 10 to 13.
constexpr Pixel C0 = Rgb(10, 0, 0), C1 = Rgb(11, 0, 0), C2 = Rgb(12, 0, 0), C3 = Rgb(13, 0, 0);

// Encoded and absolute runs, end of line, a delta over a row and a half, a run past the row's
// end, end of bitmap, and bytes behind it that are never drawn.
TEST_P(Blitter, RunLengthEightBitsPlaysEveryKindOfRun) {
    Bytes info = Concat({Header(6, 3, 8, 1, 4), RUN_TABLE});
    // 03 01 is three pixels of colour 1. 00 03 copies the three indices 02 03 01, and the 00
    // behind them pads the run to an even length. From the start of the middle row the delta leads
    // to column 2 of the top row; there 02 03 fills columns 2 and 3, and 05 02 fills 4 and 5 and
    // loses its other three pixels.
    Bytes runs =
        Hex("03 01  00 03 02 03 01 00  00 00"  // bottom row
            "00 02 02 01"                      // delta: two right, one up
            "02 03  05 02  00 01  06 03");
    Target t(6, 3);
    Blit(info, runs, t, 0, 0, 6, 3);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{C0, C0, C3, C3, C2, C2}));
    EXPECT_EQ(t.Row(1), (std::vector<Pixel>(6, C0))) << "skipped by the delta";
    EXPECT_EQ(t.Row(2), (std::vector<Pixel>{C1, C1, C1, C2, C3, C1}));

    // A rectangle of it, partly off the image on the right and at the top.
    Target part(4, 2);
    // The rectangle covers columns 3 to 6 and rows 1 to 3 from the bottom, of a 6 x 3 image. Row 3
    // lies above the image and lands at target row -1, so the image's top row lands at 0; column 6
    // does not exist and stays untouched.
    Blit(info, runs, part, 3, 1, 4, 3, 0, -1);
    EXPECT_EQ(part.Row(0), (std::vector<Pixel>{C3, C2, C2, U}));
    EXPECT_EQ(part.Row(1), (std::vector<Pixel>{C0, C0, C0, U}));

    // Runs that end in the middle of an absolute run: what is held is drawn, the rest is 0.
    Target cut(6, 1);
    Blit(Concat({Header(6, 1, 8, 1, 4), RUN_TABLE}), Hex("00 05 03 02"), cut, 0, 0, 6, 1);
    EXPECT_EQ(cut.Row(0), (std::vector<Pixel>{C3, C2, C0, C0, C0, C0}));
}

TEST_P(Blitter, RunLengthFourBitsAlternatesTheNibblesOfARun) {
    Bytes info = Concat({Header(5, 2, 4, 2, 4), RUN_TABLE});
    // 05 12 alternates the two nibbles over five pixels. The absolute run 31 20 holds 3, 1, 2 and
    // an unused nibble, and its two bytes need no padding. The delta 01 00 moves from column 3 to
    // 4, leaving column 3 at index 0.
    Bytes runs =
        Hex("05 12  00 00"              // bottom row: 1 2 1 2 1
            "00 03 31 20  00 02 01 00"  // three nibbles as they stand, one skipped
            "01 30  00 01");
    Target t(5, 2);
    Blit(info, runs, t, 0, 0, 5, 2);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{C3, C1, C2, C0, C3}));
    EXPECT_EQ(t.Row(1), (std::vector<Pixel>{C1, C2, C1, C2, C1}));
}

TEST_P(Blitter, DrawsNothingItCannotDecode) {
    struct Case {
        const char* name;
        Bytes info;
    } cases[] = {
        {"bit fields behind a plain header without their masks", Header(1, 1, 16, 3)},
        {"bit fields in 24 bits", V4Header(1, 1, 24, 0xFF0000, 0xFF00, 0xFF)},
        {"run-length 8 bits at 4 bits a pixel",
         Concat({Header(1, 1, 4, 1, 1), Hex("01 02 03 00")})},
        {"run-length 4 bits at 8 bits a pixel",
         Concat({Header(1, 1, 8, 2, 1), Hex("01 02 03 00")})},
        {"top-down run-length", Concat({Header(1, -1, 8, 1, 1), Hex("01 02 03 00")})},
        {"run-length larger than any picture",
         Concat({Header(5000, 5000, 8, 1, 1), Hex("01 02 03 00")})},
        {"JPEG inside", Header(1, 1, 24, 4)},
        {"PNG inside", Header(1, 1, 24, 5)},
        {"unknown compression", Header(1, 1, 24, 0x7FFF)},
        {"two bits per pixel", Concat({Header(1, 1, 2, 0, 1), Hex("01 02 03 00")})},
        {"zero width", Header(0, 1, 24)},
        {"zero height", Header(1, 0, 24)},
        {"header cut short", Truncate(Header(1, 1, 24), 39)},
        {"header size below 40",
         [] {
             // The buffer keeps its 40 bytes and only the declared size drops to 12, so the
             // refusal must come from that field and not from a lack of data.
             Bytes h = Header(1, 1, 24);
             h[0] = 12;
             return h;
         }()},
    };
    for (const Case& c : cases) {
        Target t(1, 1);
        Blit(c.info, Hex("01 01 01 01 01 01 01 01"), t, 0, 0, 1, 1);
        EXPECT_EQ(t.At(0, 0), UNTOUCHED) << c.name;
        std::optional<DibHeader> header = ParseDibHeader(c.info.data(), c.info.size());
        // Either step may refuse: the parser by returning nothing, or CanDraw for a header that
        // parses. This keeps the answer given beforehand in line with what drawing does.
        EXPECT_FALSE(header && CanDraw(*header)) << c.name;
    }
    Target t(1, 1);
    BlitView({}, t, 0, 0, 1, 1);
    EXPECT_EQ(t.At(0, 0), UNTOUCHED) << "an absent image";
}

// A 1 x 4 column of colours A (lowest file row) to D.
const Bytes COLUMN_TABLE = Hex("0A 00 00 00  0B 00 00 00  0C 00 00 00  0D 00 00 00");
// Each row is one index byte padded to four.
const Bytes COLUMN_BITS = Hex("00 000000  01 000000  02 000000  03 000000");
const Pixel A = Rgb(0, 0, 10), B = Rgb(0, 0, 11), C = Rgb(0, 0, 12), D = Rgb(0, 0, 13);

TEST_P(Blitter, SourceYCountsFromTheBottomOfABottomUpImage) {
    Target t(1, 2);
    // Source rows 1 and 2 from the bottom are B and C. The rectangle keeps its upright position,
    // so the higher row C lands at the top of the target.
    Blit(Concat({Header(1, 4, 8, 0, 4), COLUMN_TABLE}), COLUMN_BITS, t, 0, 1, 1, 2);
    EXPECT_EQ(t.At(0, 0), C);
    EXPECT_EQ(t.At(0, 1), B);
}

TEST_P(Blitter, SourceYCountsFromTheTopOfATopDownImage) {
    Target t(1, 2);
    // The negative height puts A at the top, so rows 1 and 2 counted from there are B and then C.
    Blit(Concat({Header(1, -4, 8, 0, 4), COLUMN_TABLE}), COLUMN_BITS, t, 0, 1, 1, 2);
    EXPECT_EQ(t.At(0, 0), B);
    EXPECT_EQ(t.At(0, 1), C);
}

// A 3 x 3 true-colour image whose pixel (x, y from the top) is Rgb(x, y, 1).
const Bytes SQUARE_INFO = Header(3, 3, 24);
// The lowest row (y = 2) comes first. Each pixel is stored as 1, y, x, and three zeros pad the
// nine bytes to twelve.
const Bytes SQUARE_BITS =
    Hex("01 02 00  01 02 01  01 02 02  00 00 00"
        "01 01 00  01 01 01  01 01 02  00 00 00"
        "01 00 00  01 00 01  01 00 02  00 00 00");
Pixel Sq(int x, int y) {
    return Rgb(uint8_t(x), uint8_t(y), 1);
}

TEST_P(Blitter, ClipsTheSourceToTheImage) {
    Target t(5, 5);
    Blit(SQUARE_INFO, SQUARE_BITS, t, -1, -1, 5, 5);
    // The rectangle's lower-left corner lies one pixel outside the image on both axes.
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>(5, U)));
    // The rectangle spans -1 to 3 on both axes. Target row 0 matches the row above the image, so
    // the image's top row appears at row 1, shifted right by one column.
    EXPECT_EQ(t.Row(1), (std::vector<Pixel>{U, Sq(0, 0), Sq(1, 0), Sq(2, 0), U}));
    EXPECT_EQ(t.Row(3), (std::vector<Pixel>{U, Sq(0, 2), Sq(1, 2), Sq(2, 2), U}));
    EXPECT_EQ(t.Row(4), (std::vector<Pixel>(5, U)));
}

TEST_P(Blitter, ClipsToTheTarget) {
    Target t(4, 4);
    // Moved by (-1, -2), only the image's lowest row is still inside the target, and it has lost
    // its left pixel.
    Blit(SQUARE_INFO, SQUARE_BITS, t, 0, 0, 3, 3, -1, -2);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>{Sq(1, 2), Sq(2, 2), U, U}));
    EXPECT_EQ(t.Row(1), (std::vector<Pixel>(4, U)));
    Blit(SQUARE_INFO, SQUARE_BITS, t, 0, 0, 3, 3, 2, 3);
    EXPECT_EQ(t.Row(3), (std::vector<Pixel>{U, U, Sq(0, 0), Sq(1, 0)}));
    EXPECT_EQ(t.At(3, 2), UNTOUCHED);

    Target far(2, 2);
    // Start plus size exceeds the range of int here, for the source rectangle in this call and for
    // the target position in the next. Neither rectangle meets both image and target, so nothing
    // may be drawn.
    Blit(SQUARE_INFO, SQUARE_BITS, far, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    Blit(SQUARE_INFO, SQUARE_BITS, far, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_EQ(far.pixels, std::vector<Pixel>(4, U));
}

TEST_P(Blitter, DrawsOnlyTheRowsTheFileHolds) {
    Target t(3, 3);
    // 35 bytes hold two full rows of 12 and 11 bytes of the third. That row lacks only a padding
    // byte, and still it is left out as a whole.
    Blit(SQUARE_INFO, Truncate(SQUARE_BITS, 12 * 2 + 11), t, 0, 0, 3, 3);
    EXPECT_EQ(t.Row(0), (std::vector<Pixel>(3, U))) << "the top row is missing from the file";
    EXPECT_EQ(t.Row(1), (std::vector<Pixel>{Sq(0, 1), Sq(1, 1), Sq(2, 1)}));
    EXPECT_EQ(t.Row(2), (std::vector<Pixel>{Sq(0, 2), Sq(1, 2), Sq(2, 2)}));

    Target none(3, 3);
    // The header promises 255 colours and no table follows. Unlike the headers that cannot be
    // decoded, this image is drawn, with index 0 as black.
    Blit(Concat({Header(4, 1, 8, 0, 255)}), Hex("00 00 00 00"), none, 0, 0, 4, 1);
    EXPECT_EQ(none.At(0, 0), Rgb(0, 0, 0)) << "a table shorter than its count reads as black";
}

}  // namespace
