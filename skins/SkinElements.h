// The 18 bitmaps a skin file names, in the order of the file: one row per picture, with its
// exact size, its tile size and the window picture it fills.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "skins/SkinImage.h"

namespace velmo {

inline constexpr int SKIN_ELEMENT_COUNT = 18;

// Every picture is a grid of equal tiles, drawn 1:1; a picture drawn whole is one tile.
struct TileSize {
    int width;
    int height;

    bool operator==(const TileSize&) const = default;
};

struct SkinElement {
    const char* fileName;
    int32_t width;  // the whole bitmap, which must have exactly this size
    int32_t height;
    TileSize tile;
    int image;  // its SkinImage, or NOT_A_WINDOW_IMAGE for the best-players picture
};

inline constexpr int NOT_A_WINDOW_IMAGE = -1;
inline constexpr int TABLE_ELEMENT = 15;

inline constexpr std::array<SkinElement, SKIN_ELEMENT_COUNT> SKIN_ELEMENTS = {{
    {"balls.bmp", 480, 280, {40, 40}, SKIN_BALLS},  // 12 bounce frames by 7 colours
    {"bexit.bmp", 216, 25, {72, 25}, SKIN_BEXIT},   // 3 looks
    {"bload.bmp", 216, 25, {72, 25}, SKIN_BLOAD},
    {"blscr.bmp", 40, 280, {40, 40}, SKIN_BLSCR},  // 7 colours
    {"boptions.bmp", 216, 25, {72, 25}, SKIN_BOPTIONS},
    {"bsave.bmp", 216, 25, {72, 25}, SKIN_BSAVE},
    {"bstart.bmp", 216, 25, {72, 25}, SKIN_BSTART},
    {"cross.bmp", 160, 40, {40, 40}, SKIN_CROSS},  // 4 frames
    {"digit.bmp", 176, 21, {16, 21}, SKIN_DIGIT},  // 0 to 9 and the blank
    {"downp.bmp", 382, 36, {382, 36}, SKIN_DOWNP},
    {"field.bmp", 40, 40, {40, 40}, SKIN_FIELD},
    {"leftp.bmp", 11, 360, {11, 360}, SKIN_LEFTP},
    {"nballs.bmp", 40, 280, {40, 40}, SKIN_NBALLS},  // 7 colours
    {"rghtp.bmp", 11, 360, {11, 360}, SKIN_RGHTP},
    {"sballs.bmp", 19, 133, {19, 19}, SKIN_SBALLS},  // 7 colours
    {"table.bmp", 118, 355, {118, 355}, NOT_A_WINDOW_IMAGE},
    {"uperp.bmp", 382, 34, {382, 34}, SKIN_UPERP},
    {"newballs.bmp", 160, 280, {40, 40}, SKIN_NEWBALLS},  // 4 frames by 7 colours
}};

// The longest file a valid element can be: its pixels at 32 bits, the largest info header with
// colour masks, and a full palette. Longer files are refused unread.
inline constexpr size_t MAX_ELEMENT_FILE_BYTES = [] {
    size_t pixels = 0;
    for (const SkinElement& e : SKIN_ELEMENTS)
        pixels = std::max(pixels, size_t(e.width) * e.height * 4);
    return 14 + 124 + 12 + 256 * 4 + pixels;
}();

// The row of each window picture, by SkinImage.
inline constexpr std::array<int, SKIN_IMAGE_COUNT> ELEMENT_OF_IMAGE = [] {
    std::array<int, SKIN_IMAGE_COUNT> rows{};
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e)
        if (SKIN_ELEMENTS[e].image != NOT_A_WINDOW_IMAGE) rows[SKIN_ELEMENTS[e].image] = e;
    return rows;
}();

constexpr const SkinElement& ElementOf(SkinImage image) {
    return SKIN_ELEMENTS[ELEMENT_OF_IMAGE[image]];
}
constexpr TileSize TileOf(SkinImage image) {
    return ElementOf(image).tile;
}

}  // namespace velmo
