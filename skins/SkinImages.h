// The skin in force: the 17 pictures of the game window.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "skins/DibImage.h"
#include "skins/LargerArt.h"
#include "skins/SkinImage.h"

namespace velmo {

struct SkinImages {
    std::array<CDibImage, SKIN_IMAGE_COUNT> images;   // in SkinImage order; empty before a load
    std::array<std::string, SKIN_IMAGE_COUNT> paths;  // the full path each was read from
    // The player's language as the catalogues name it ("de"; empty for English), and which
    // pictures are shown in it, read from the PNG beside the skin's own (LanguageArt).
    std::string language;
    std::array<bool, SKIN_IMAGE_COUNT> translated{};

    const CDibImage& operator[](SkinImage image) const { return images[image]; }
    CDibImage& operator[](SkinImage image) { return images[image]; }

    // The pictures at `factor` (2 or 3), read when a factor is first asked for; only the set
    // of the last factor asked for is held.
    const CLargerArt& LargerArt(int factor) const {
        if (!larger_ || larger_->Factor() != factor) {
            std::array<bool, SKIN_IMAGE_COUNT> topDown{};
            for (int i = 0; i < SKIN_IMAGE_COUNT; ++i) topDown[i] = images[i].Height() < 0;
            larger_.reset();
            larger_ = std::make_unique<CLargerArt>(
                CLargerArt::Read(paths, topDown, factor, language, translated));
        }
        return *larger_;
    }

  private:
    mutable std::unique_ptr<CLargerArt> larger_;
};

}  // namespace velmo
