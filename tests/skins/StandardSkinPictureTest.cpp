// The idle picture composed with the shipped standard skin: against a golden picture kept under
// tests/data/golden, and on chosen pixels worked out from the tile rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "fakes/BmpEncodings.h"
#include "fakes/BmpFile.h"
#include "fakes/GameFixture.h"
#include "platform/Blitter.h"
#include "skins/DibImage.h"
#include "skins/LargerArt.h"
#include "skins/SkinElements.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

namespace {

// The visible 382 x 430 pixels of a BMP, top row first.
std::vector<Pixel> Picture(const CDibImage& image, int width, int height) {
    std::vector<Pixel> pixels(size_t(width) * height, 0);
    image.Draw(0, 0, width, height, {pixels.data(), width, height, width}, 0, 0);
    return pixels;
}

// The pixel (x, y) of the tile (col, row) of a skin element, y from the tile's top as drawn.
// Source rows count from the bottom edge, so that top row is the tile's highest scan line.
Pixel TilePixel(const std::string& element, int tileW, int tileH, int col, int row, int x, int y) {
    std::unique_ptr<CDibImage> image =
        CDibImage::FromFile(std::string(VELMO_GAME_DIR) + "/skins/standart/" + element);
    EXPECT_TRUE(image);
    Pixel p = 0;
    image->Draw(col * tileW + x, row * tileH + tileH - 1 - y, 1, 1, {&p, 1, 1, 1}, 0, 0);
    return p;
}

const fs::path STANDARD_ELEMENTS = fs::path(VELMO_GAME_DIR) / "skins/standart";

// The standard skin, each element first handed to `reEncode` (file name, bytes) when given.
struct StandardSkin : GameFixture {
    explicit StandardSkin(
        const std::function<Bytes(const std::string&, const Bytes&)>& reEncode = nullptr) {
        withTestSkin = false;
        fs::copy_file(fs::path(VELMO_GAME_DIR) / "standart.vsn", folder / "standart.vsn");
        fs::create_directories(folder / "skins/standart");
        for (const SkinElement& e : SKIN_ELEMENTS) {
            Bytes original =
                *ReadWholeFile((STANDARD_ELEMENTS / e.fileName).string(), MAX_ELEMENT_FILE_BYTES);
            folder.Write(std::string("skins/standart/") + e.fileName,
                         reEncode ? reEncode(e.fileName, original) : original);
            for (int factor : {2, 3}) {
                std::string larger = ArtPngPath(e.fileName, "", factor);
                if (fs::exists(STANDARD_ELEMENTS / larger))
                    fs::copy_file(STANDARD_ELEMENTS / larger,
                                  folder / ("skins/standart/" + larger));
            }
        }
        Start();
    }
};

DecodedDib Decoded(const Bytes& file) {
    return DecodeDib(CDibImage::FromBytes(file).View());
}

void ExpectIdlePictureIsTheGoldenOne(StandardSkin& t);

}  // namespace

TEST(StandardSkinPicture, IdlePictureMatchesTheGoldenPicture) {
    StandardSkin t;
    ExpectIdlePictureIsTheGoldenOne(t);
}

// The standard skin as a paint program may save it: the 8-bit elements run-length encoded, the
// 24-bit ones as 32-bit bit fields behind each header size and mask order. Every element holds
// the same pixels, and the game draws the same picture.
TEST(StandardSkinPicture, RunLengthAndBitFieldElementsDrawTheGoldenPicture) {
    int bitFieldKind = 0;
    StandardSkin t([&](const std::string& name, const Bytes& file) {
        DecodedDib original = Decoded(file);
        int width = int(original.width), height = int(original.rows);
        Bytes encoded;
        if (file[28] == 8) {
            encoded = RunLengthBmp(IndexByFrequency(width, height, original.pixels), 8);
        } else {
            const std::array<uint32_t, 3> orders[] = {{0x000000FF, 0x0000FF00, 0x00FF0000},
                                                      {0x00FF0000, 0x0000FF00, 0x000000FF},
                                                      {0xFF000000, 0x000000FF, 0x00FF0000}};
            const uint32_t headers[] = {40, 108, 124};
            std::array<uint32_t, 3> masks = orders[bitFieldKind % 3];
            std::vector<uint32_t> words;
            for (Pixel p : original.pixels) words.push_back(PackUnderMasks(p, masks));
            encoded = WordBmp(width, height, 32, 3, headers[bitFieldKind / 3 % 3], masks, words);
            ++bitFieldKind;
        }
        DecodedDib again = Decoded(encoded);
        EXPECT_EQ(again.pixels, original.pixels) << name;
        EXPECT_LT(encoded.size(), file.size() * 2) << name;
        return encoded;
    });
    EXPECT_EQ(bitFieldKind, 12);
    ExpectIdlePictureIsTheGoldenOne(t);
}

// No element has few enough colours for four bits, nor colours that 16 bits keep; so each is
// cut down and held against the uncompressed file of the same cut-down picture.
TEST(StandardSkinPicture, RunLengthFourAndSixteenBitFieldsDrawAsTheirUncompressedFiles) {
    for (const SkinElement& e : SKIN_ELEMENTS) {
        Bytes file =
            *ReadWholeFile((STANDARD_ELEMENTS / e.fileName).string(), MAX_ELEMENT_FILE_BYTES);
        DecodedDib original = Decoded(file);
        int width = int(original.width), height = int(original.rows);
        SCOPED_TRACE(e.fileName);
        if (file[28] == 8) {
            IndexedPicture picture = IndexByFrequency(width, height, original.pixels);
            DecodedDib plain = Decoded(UncompressedIndexedBmp(picture, 4));
            ASSERT_EQ(plain.pixels.size(), original.pixels.size());
            EXPECT_EQ(Decoded(RunLengthBmp(picture, 4)).pixels, plain.pixels);
            continue;
        }
        const std::array<uint32_t, 3> masks = {0x7C00, 0x03E0, 0x001F};
        std::vector<uint32_t> words;
        for (Pixel p : original.pixels) words.push_back(PackUnderMasks(p, masks));
        DecodedDib plain = Decoded(WordBmp(width, height, 16, 0, 40, masks, words));
        ASSERT_EQ(plain.pixels.size(), original.pixels.size());
        for (uint32_t header : {40u, 108u, 124u})
            EXPECT_EQ(Decoded(WordBmp(width, height, 16, 3, header, masks, words)).pixels,
                      plain.pixels)
                << header;
    }
}

namespace {

void ExpectIdlePictureIsTheGoldenOne(StandardSkin& t) {
    ASSERT_TRUE(t.window.messages.empty());
    std::unique_ptr<CDibImage> golden =
        CDibImage::FromFile(std::string(VELMO_TEST_DATA) + "/golden/idle-standart.bmp");
    ASSERT_TRUE(golden);
    ASSERT_EQ(golden->Width(), 382);
    ASSERT_EQ(golden->Height(), 430);
    std::vector<Pixel> expected = Picture(*golden, 382, 430);
    int differing = 0;
    for (int y = 0; y < 430; ++y)
        for (int x = 0; x < 382; ++x)
            differing += (Handlers(t.game).BackBuffer()->At(x, y) & 0xFFFFFF) !=
                         (expected[size_t(y) * 382 + x] & 0xFFFFFF);
    if (differing) {
        std::string out = fs::temp_directory_path() / "idle-standart-actual.bmp";
        std::ofstream(out, std::ios::binary)
            .write(
                reinterpret_cast<const char*>(BackBufferBmp(*Handlers(t.game).BackBuffer()).data()),
                std::streamsize(BackBufferBmp(*Handlers(t.game).BackBuffer()).size()));
        ADD_FAILURE() << differing << " pixels differ; the composed picture is in " << out;
    }
}

}  // namespace

TEST(StandardSkinPicture, ChosenPixelsFollowTheTileRules) {
    StandardSkin t;
    const CBackBuffer& b = *Handlers(t.game).BackBuffer();
    EXPECT_EQ(b.At(0, 0), TilePixel("uperp.bmp", 382, 34, 0, 0, 0, 0));
    EXPECT_EQ(b.At(5, 100), TilePixel("leftp.bmp", 11, 360, 0, 0, 5, 66));
    EXPECT_EQ(b.At(375, 200), TilePixel("rghtp.bmp", 11, 360, 0, 0, 4, 166));
    EXPECT_EQ(b.At(200, 396), TilePixel("downp.bmp", 382, 36, 0, 0, 200, 2));
    // Cell (0, 0) is empty in the idle picture; (3, 0) holds colour 0, (2, 3) colour 6, (2, 5)
    // colour 3.
    EXPECT_EQ(b.At(11 + 17, 34 + 23), TilePixel("field.bmp", 40, 40, 0, 0, 17, 23));
    EXPECT_EQ(b.At(11 + 120 + 20, 34 + 20), TilePixel("balls.bmp", 40, 40, 0, 0, 20, 20));
    EXPECT_EQ(b.At(11 + 80 + 20, 34 + 120 + 14), TilePixel("balls.bmp", 40, 40, 0, 6, 20, 14));
    EXPECT_EQ(b.At(11 + 80 + 12, 34 + 200 + 25), TilePixel("balls.bmp", 40, 40, 0, 3, 12, 25));
    // The buttons in their normal look; no digits and no coming balls while idle.
    EXPECT_EQ(b.At(9 + 36, 400 + 12), TilePixel("bstart.bmp", 72, 25, 0, 0, 36, 12));
    EXPECT_EQ(b.At(301 + 30, 400 + 10), TilePixel("bexit.bmp", 72, 25, 0, 0, 30, 10));
    EXPECT_EQ(b.At(17 + 70, 6 + 10), TilePixel("uperp.bmp", 382, 34, 0, 0, 87, 16));
    EXPECT_EQ(b.At(121 + 9, 7 + 9), TilePixel("uperp.bmp", 382, 34, 0, 0, 130, 16));
}

// At twice the size every picture of the idle frame comes from the skin's art drawn at twice
// the size, placed as the frame places the small one: not the small picture enlarged.
TEST(StandardSkinPicture, TwiceTheSizeIsComposedFromTheArtAtTwiceTheSize) {
    StandardSkin t;
    CBackBuffer& b = *Handlers(t.game).BackBuffer();
    b.SetLargerCopy(2, 382, 430);
    Handlers(t.game).OnPaint();

    std::vector<Pixel> expected(size_t(764) * 860, 0);
    PixelTarget target{expected.data(), 764, 860, 764};
    auto draw = [&](const char* element, int srcX, int srcY, int w, int h, int x, int y) {
        std::unique_ptr<CDibImage> art = CDibImage::FromPngFile(
            (STANDARD_ELEMENTS / ArtPngPath(element, "", 2)).string(), false);
        ASSERT_TRUE(art && !art->Empty()) << element;
        EXPECT_TRUE(art->Draw(2 * srcX, 2 * srcY, 2 * w, 2 * h, target, 2 * x, 2 * y));
    };
    draw("leftp.bmp", 0, 0, 11, 360, 0, 34);
    draw("downp.bmp", 0, 0, 382, 36, 0, 394);
    draw("rghtp.bmp", 0, 0, 11, 360, 371, 34);
    draw("uperp.bmp", 0, 0, 382, 34, 0, 0);
    const GameState& s = t.game->Records().state;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            int32_t ball = s.Cell(col, row);
            if (ball == EMPTY_CELL)
                draw("field.bmp", 0, 0, 40, 40, 11 + 40 * col, 34 + 40 * row);
            else
                draw("balls.bmp", 0, 40 * ball, 40, 40, 11 + 40 * col, 34 + 40 * row);
        }
    const char* const buttons[5] = {"bstart.bmp", "boptions.bmp", "bsave.bmp", "bload.bmp",
                                    "bexit.bmp"};
    for (int i = 0; i < 5; ++i) draw(buttons[i], 0, 0, 72, 25, 9 + 73 * i, 400);

    const CBackBuffer& larger = *b.LargerCopy();
    int differing = 0, unlikeEnlarged = 0;
    for (int y = 0; y < 860; ++y)
        for (int x = 0; x < 764; ++x) {
            differing += larger.At(x, y) != expected[size_t(y) * 764 + x];
            unlikeEnlarged += larger.At(x, y) != b.At(x / 2, y / 2);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(unlikeEnlarged, 764 * 860 / 4) << "drawn anew, not the small picture enlarged";
}
