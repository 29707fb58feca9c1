// The skin in force: the 17 pictures of the game window.
#pragma once

#include <array>

#include "skins/DibImage.h"
#include "skins/SkinImage.h"

namespace velmo {

struct SkinImages {
    std::array<CDibImage, SKIN_IMAGE_COUNT> images;  // in SkinImage order; empty before a load

    const CDibImage& operator[](SkinImage image) const { return images[image]; }
    CDibImage& operator[](SkinImage image) { return images[image]; }
};

}  // namespace velmo
