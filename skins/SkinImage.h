// The 17 pictures of the game window, in the order the skin in force holds them.
#pragma once

namespace velmo {

enum SkinImage {
    SKIN_FIELD,
    SKIN_BALLS,
    SKIN_BLSCR,
    SKIN_CROSS,
    SKIN_DIGIT,
    SKIN_LEFTP,
    SKIN_DOWNP,
    SKIN_RGHTP,
    SKIN_UPERP,
    SKIN_BSTART,
    SKIN_BOPTIONS,
    SKIN_BSAVE,
    SKIN_BLOAD,
    SKIN_BEXIT,
    SKIN_SBALLS,
    SKIN_NBALLS,
    SKIN_NEWBALLS,
    SKIN_IMAGE_COUNT
};

// The five button pictures stand in the order of the panel's buttons.
constexpr SkinImage ButtonImage(int button) {
    return SkinImage(SKIN_BSTART + button);
}

}  // namespace velmo
