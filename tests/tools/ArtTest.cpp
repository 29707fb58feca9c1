// The pictures and skin files that the build paints into the game folder, and the pictures
// built into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/ResourceImages.h"
#include "skins/DibImage.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadGameFile(const std::string& name) {
    std::ifstream file(std::string(VELMO_GAME_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint32_t Le32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 3)
        out.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Checks the headers of an uncompressed bottom-up BMP; the file must hold exactly its rows.
void ExpectBmp(const Bytes& file, int width, int height, int bits) {
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Le32(file, 2), file.size());
    EXPECT_EQ(Le32(file, 14), 40u);
    EXPECT_EQ(static_cast<int32_t>(Le32(file, 18)), width);
    EXPECT_EQ(static_cast<int32_t>(Le32(file, 22)), height);
    EXPECT_EQ(Le16(file, 26), 1);
    EXPECT_EQ(Le16(file, 28), bits);
    EXPECT_EQ(Le32(file, 30), 0u);
    uint32_t table = bits == 8 ? 1024 : 0;
    uint32_t stride = (width * bits + 31) / 32 * 4;
    EXPECT_EQ(Le32(file, 10), 54 + table);
    EXPECT_EQ(file.size(), 54 + table + stride * height);
}

struct Element {
    const char* name;
    int width, height, bits;
};

// In the order the skin file names them.
const std::array<Element, 18> ELEMENTS = {{{"balls", 480, 280, 24},
                                           {"bexit", 216, 25, 24},
                                           {"bload", 216, 25, 24},
                                           {"blscr", 40, 280, 24},
                                           {"boptions", 216, 25, 24},
                                           {"bsave", 216, 25, 24},
                                           {"bstart", 216, 25, 24},
                                           {"cross", 160, 40, 24},
                                           {"digit", 176, 21, 8},
                                           {"downp", 382, 36, 8},
                                           {"field", 40, 40, 8},
                                           {"leftp", 11, 360, 8},
                                           {"nballs", 40, 280, 24},
                                           {"rghtp", 11, 360, 8},
                                           {"sballs", 19, 133, 24},
                                           {"table", 118, 355, 24},
                                           {"uperp", 382, 34, 8},
                                           {"newballs", 160, 280, 24}}};

class SkinArt : public testing::TestWithParam<const char*> {};

TEST_P(SkinArt, ElementsHaveTheirSizesAndDepths) {
    for (const Element& e : ELEMENTS) {
        SCOPED_TRACE(e.name);
        ExpectBmp(ReadGameFile(std::string("skins/") + GetParam() + "/" + e.name + ".bmp"), e.width,
                  e.height, e.bits);
    }
}

// Colour k is the k-th band from the bottom of the picture: the k-th band a bottom-up file
// stores. A point on the ball's lower left, clear of symbol and highlight, shows its hue.
TEST_P(SkinArt, BallBandsHoldTheColoursInOrder) {
    const std::array<std::array<double, 3>, 7> palette = {{{230, 159, 0},
                                                           {86, 180, 233},
                                                           {0, 158, 115},
                                                           {240, 228, 66},
                                                           {0, 114, 178},
                                                           {213, 94, 0},
                                                           {204, 121, 167}}};
    auto nearest = [&](const Bytes& file, size_t at) {
        double b = file[at], g = file[at + 1], r = file[at + 2], sum = r + g + b;
        int best = -1;
        double bestDistance = 1e9;
        for (int k = 0; k < 7; ++k) {
            const auto& p = palette[k];
            double ps = p[0] + p[1] + p[2];
            double dr = r / sum - p[0] / ps, dg = g / sum - p[1] / ps, db = b / sum - p[2] / ps;
            if (dr * dr + dg * dg + db * db < bestDistance)
                bestDistance = dr * dr + dg * dg + db * db, best = k;
        }
        return best;
    };
    std::string folder = std::string("skins/") + GetParam() + "/";
    Bytes balls = ReadGameFile(folder + "balls.bmp");
    Bytes small = ReadGameFile(folder + "sballs.bmp");
    ASSERT_EQ(balls.size(), 54u + 1440 * 280);
    ASSERT_EQ(small.size(), 54u + 60 * 133);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(nearest(balls, 54 + (40 * k + 15) * 1440 + 11 * 3), k);
        EXPECT_EQ(nearest(small, 54 + (19 * k + 7) * 60 + 5 * 3), k);
    }
}

// The picture as seen, top row first, drawn from the file as the game draws it.
std::vector<velmo::Pixel> Seen(const velmo::CDibImage& image, int width, int height) {
    std::vector<velmo::Pixel> pixels(size_t(width) * height, 0);
    EXPECT_TRUE(image.Draw(0, 0, width, height, {pixels.data(), width, height, width}, 0, 0));
    return pixels;
}

std::vector<velmo::Pixel> SeenPng(const std::string& name, int width, int height) {
    std::unique_ptr<velmo::CDibImage> image =
        velmo::CDibImage::FromPngFile(std::string(VELMO_GAME_DIR) + "/" + name, false);
    EXPECT_TRUE(image && image->Width() == width && image->Height() == height) << name;
    return image ? Seen(*image, width, height) : std::vector<velmo::Pixel>();
}

// The window's pictures at twice and three times the size, and the buttons in each language:
// the same design painted on every pixel of the larger picture, so each block of factor x
// factor pixels averages out close to the small picture's pixel, and yet the larger picture is
// no small one enlarged.
TEST_P(SkinArt, LargerPicturesAreTheSameDesignDrawnAnew) {
    const std::string folder = std::string("skins/") + GetParam() + "/";
    struct Picture {
        const Element& e;
        std::string smallName, largerName;  // the larger without its "@2x.png"
    };
    std::vector<Picture> pictures;
    for (const Element& e : ELEMENTS) {
        if (std::string(e.name) == "table") continue;  // the dialogs keep their sizes
        pictures.push_back({e, std::string(e.name) + ".bmp", e.name});
        if (e.width == 216 && e.height == 25)  // a button, in a language
            pictures.push_back({e, std::string(e.name) + ".de.png", std::string(e.name) + ".de"});
    }
    for (const auto& [e, smallName, largerName] : pictures) {
        std::vector<velmo::Pixel> small;
        if (smallName.ends_with(".png")) {
            small = SeenPng(folder + smallName, e.width, e.height);
        } else {
            velmo::CDibImage bmp = velmo::CDibImage::FromBytes(ReadGameFile(folder + smallName));
            small = Seen(bmp, e.width, e.height);
        }
        for (int k : {2, 3}) {
            SCOPED_TRACE(largerName + " at " + std::to_string(k));
            std::vector<velmo::Pixel> large = SeenPng(
                folder + largerName + "@" + std::to_string(k) + "x.png", k * e.width, k * e.height);
            ASSERT_EQ(large.size(), size_t(k * k) * small.size());
            double error = 0;
            int64_t unlike = 0;
            for (int y = 0; y < e.height; ++y)
                for (int x = 0; x < e.width; ++x) {
                    uint32_t p = small[size_t(y) * e.width + x];
                    for (int shift : {0, 8, 16}) {
                        double sum = 0;
                        for (int j = 0; j < k; ++j)
                            for (int i = 0; i < k; ++i) {
                                uint32_t q = large[size_t(y * k + j) * k * e.width + x * k + i];
                                sum += (q >> shift) & 0xFF;
                                unlike += shift == 0 && (q & 0xFFFFFF) != (p & 0xFFFFFF);
                            }
                        error += std::abs(sum / (k * k) - ((p >> shift) & 0xFF));
                    }
                }
            // A button's label is hinted anew at each size, so its strokes fall on other pixels.
            const double bound = e.height == 25 ? 12.0 : 3.0;
            EXPECT_LT(error / (3.0 * e.width * e.height), bound)
                << "the mean difference of a block";
            EXPECT_GT(unlike, 0);
        }
    }
}

// The languages the game ships, as po/LINGUAS lists them, English ("") first.
std::vector<std::string> Languages() {
    std::vector<std::string> out{""};
    std::istringstream list(VELMO_LANGUAGES);
    for (std::string language; list >> language;) out.push_back(language);
    return out;
}

// Every button in every language at every size carries its label in the normal look: pixels
// that stand out of the face's row colour (taken just inside the rounded end), some of them
// partly covered (smooth edges, not the few shades of a pixel font), and none within the room
// kept free at either end, so no word runs into the button's border.
TEST_P(SkinArt, ButtonLabelsAreSmoothAndClearOfTheEnds) {
    const std::string folder = std::string("skins/") + GetParam() + "/";
    const std::vector<std::string> languages = Languages();
    EXPECT_GE(languages.size(), 8u);
    for (const std::string& language : languages)
        for (const char* button : {"bstart", "boptions", "bsave", "bload", "bexit"})
            for (int s : {1, 2, 3}) {
                std::string name = std::string(button) + (language.empty() ? "" : "." + language) +
                                   (s == 1 ? "" : "@" + std::to_string(s) + "x");
                SCOPED_TRACE(name);
                const int w = 216 * s, h = 25 * s;
                std::vector<velmo::Pixel> seen;
                if (language.empty() && s == 1) {
                    velmo::CDibImage bmp =
                        velmo::CDibImage::FromBytes(ReadGameFile(folder + name + ".bmp"));
                    seen = Seen(bmp, w, h);
                } else {
                    seen = SeenPng(folder + name + ".png", w, h);
                }
                ASSERT_EQ(seen.size(), size_t(w) * h);
                int ink = 0, inkInEnds = 0, top = h, bottom = -1;
                std::set<int> partial;
                for (int y = 4 * s; y < 21 * s; ++y) {
                    velmo::Pixel face = seen[size_t(y) * w + 3 * s];
                    for (int x = 3 * s; x < 69 * s; ++x) {
                        velmo::Pixel p = seen[size_t(y) * w + x];
                        int diff = 0;
                        for (int shift : {0, 8, 16})
                            diff = std::max(diff, std::abs(int((p >> shift) & 0xFF) -
                                                           int((face >> shift) & 0xFF)));
                        if (diff <= 24) continue;
                        ++ink;
                        top = std::min(top, y), bottom = std::max(bottom, y);
                        inkInEnds += x < 5 * s || x >= 67 * s;
                        if (diff < 150) partial.insert(diff / 8);
                    }
                }
                EXPECT_GT(ink, 15 * s * s) << "a label is drawn";
                EXPECT_EQ(inkInEnds, 0) << "the label keeps clear of the ends";
                EXPECT_GE(partial.size(), 8u) << "its edges are smooth";
                EXPECT_GT(top, 4 * s) << "and it is whole above";
                EXPECT_LT(bottom, 21 * s - 1) << "and below";
            }
}

INSTANTIATE_TEST_SUITE_P(BothSkins, SkinArt, testing::Values("standart", "night"));

Bytes SkinString(const std::string& text) {
    // The text first, then its length in front: GCC 12 at -O2 misreads the other order.
    Bytes out(text.begin(), text.end());
    out.insert(out.begin(), static_cast<uint8_t>(text.size()));
    return out;
}

TEST(SkinFiles, NameTheElementsInOrder) {
    const std::vector<std::string> elements = {
        "balls", "bexit", "bload", "blscr",  "boptions", "bsave",  "bstart", "cross", "digit",
        "downp", "field", "leftp", "nballs", "rghtp",    "sballs", "table",  "uperp", "newballs"};
    // "VELMO_SKIN_FILE", 100, "EXTERNAL"
    const std::string start =
        "0F 56 45 4C 4D 4F 5F 53 4B 49 4E 5F 46 49 4C 45 64 00 00 00 08 45 58 54 45 52 4E 41 4C ";
    const std::string author =
        "10 56 65 6C 6D 6F 20 64 65 76 65 6C 6F 70 65 72 73 ";  // "Velmo developers"
    struct Skin {
        const char* file;
        const char* nameHex;
        const char* folder;
    };
    for (const Skin& skin : {Skin{"standart.vsn", "08 53 74 61 6E 64 61 72 74 ", "standart"},
                             Skin{"night.vsn", "05 4E 69 67 68 74 ", "night"}}) {
        SCOPED_TRACE(skin.file);
        Bytes expected = FromHex(start + skin.nameHex + author);
        for (const std::string& e : elements) {
            Bytes path = SkinString(std::string("skins\\") + skin.folder + "\\" + e + ".bmp");
            expected.insert(expected.end(), path.begin(), path.end());
        }
        EXPECT_EQ(ReadGameFile(skin.file), expected);
    }
    EXPECT_EQ(SkinString("skins\\night\\balls.bmp"),
              FromHex("15 73 6B 69 6E 73 5C 6E 69 67 68 74 5C 62 61 6C 6C 73 2E 62 6D 70 "));
}

TEST(DesktopIcons, ArePngFilesOfTheirSizes) {
    // Signature, then IHDR: 16 x 16, 8 bits, RGBA, with its CRC.
    Bytes smallest = ReadGameFile("icons/velmo-16.png");
    ASSERT_GT(smallest.size(), 33u);
    EXPECT_EQ(
        Bytes(smallest.begin(), smallest.begin() + 33),
        FromHex(
            "89 50 4E 47 0D 0A 1A 0A 00 00 00 0D 49 48 44 52 00 00 00 10 00 00 00 10 08 06 00 00 "
            "00 1F F3 FF 61 "));
    const Bytes end = FromHex("00 00 00 00 49 45 4E 44 AE 42 60 82 ");
    for (uint32_t size : {16u, 32u, 48u, 64u, 128u, 256u}) {
        SCOPED_TRACE(size);
        Bytes png = ReadGameFile("icons/velmo-" + std::to_string(size) + ".png");
        ASSERT_GT(png.size(), 45u);
        EXPECT_EQ(png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19], static_cast<int>(size));
        EXPECT_EQ(png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23], static_cast<int>(size));
        EXPECT_EQ(Bytes(png.end() - 12, png.end()), end);
    }
}

TEST(BuiltInPictures, AreTheLogoAndTheIcon) {
    auto bitmap = [](int id) {
        std::span<const uint8_t> bytes = velmo::ResourceBitmap(id);
        return Bytes(bytes.begin(), bytes.end());
    };
    ExpectBmp(bitmap(velmo::IDB_LOGO), 158, 72, 24);
    ExpectBmp(bitmap(velmo::IDI_ICON), 64, 64, 32);
    EXPECT_TRUE(velmo::ResourceBitmap(0).empty());
    EXPECT_TRUE(velmo::ResourceBitmap(143).empty());
}

}  // namespace
