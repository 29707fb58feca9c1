// The 18 bitmaps a skin file names, in the order of the file, with their exact sizes.
#pragma once

#include <array>
#include <cstdint>

#include "skins/SkinImage.h"

namespace velmo {

inline constexpr int SKIN_ELEMENT_COUNT = 18;

struct SkinElement {
    const char* fileName;
    int32_t width;
    int32_t height;
    int image;  // its SkinImage, or NOT_A_WINDOW_IMAGE for the best-players picture
};

inline constexpr int NOT_A_WINDOW_IMAGE = -1;
inline constexpr int TABLE_ELEMENT = 15;

inline constexpr std::array<SkinElement, SKIN_ELEMENT_COUNT> SKIN_ELEMENTS = {{
    {"balls.bmp", 480, 280, SKIN_BALLS},
    {"bexit.bmp", 216, 25, SKIN_BEXIT},
    {"bload.bmp", 216, 25, SKIN_BLOAD},
    {"blscr.bmp", 40, 280, SKIN_BLSCR},
    {"boptions.bmp", 216, 25, SKIN_BOPTIONS},
    {"bsave.bmp", 216, 25, SKIN_BSAVE},
    {"bstart.bmp", 216, 25, SKIN_BSTART},
    {"cross.bmp", 160, 40, SKIN_CROSS},
    {"digit.bmp", 176, 21, SKIN_DIGIT},
    {"downp.bmp", 382, 36, SKIN_DOWNP},
    {"field.bmp", 40, 40, SKIN_FIELD},
    {"leftp.bmp", 11, 360, SKIN_LEFTP},
    {"nballs.bmp", 40, 280, SKIN_NBALLS},
    {"rghtp.bmp", 11, 360, SKIN_RGHTP},
    {"sballs.bmp", 19, 133, SKIN_SBALLS},
    {"table.bmp", 118, 355, NOT_A_WINDOW_IMAGE},
    {"uperp.bmp", 382, 34, SKIN_UPERP},
    {"newballs.bmp", 160, 280, SKIN_NEWBALLS},
}};

}  // namespace velmo
