// The window's pictures of a skin drawn at twice or three times their size, read from files
// beside the skin's own ("balls@2x.bmp" beside "balls.bmp"). They are not part of the skin
// file: a picture without one, or with one of another size, is drawn by enlarging its own.
// Like the skin's own pictures they are read lazily: only the tiles the window has shown are
// converted and held.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "skins/DibImage.h"
#include "skins/SkinImage.h"

namespace velmo {

// The factors the shipped skins are drawn at besides their own size.
inline constexpr int LARGEST_ART_FACTOR = 3;

// "skins\standart\balls.bmp" at 2 gives "skins\standart\balls@2x.bmp".
std::string LargerArtPath(const std::string& elementPath, int factor);

class CLargerArt {
  public:
    CLargerArt() = default;
    // Reads the picture of each element path (full paths, in SkinImage order) at `factor`; one
    // counts only when it has exactly `factor` times its element's size and stores its rows in
    // the same order as `topDown` says the skin's own picture does.
    static CLargerArt Read(const std::array<std::string, SKIN_IMAGE_COUNT>& paths,
                           const std::array<bool, SKIN_IMAGE_COUNT>& topDown, int factor);

    int Factor() const { return factor_; }
    // Null for a picture that is drawn by enlarging the skin's own.
    const CDibImage* Image(SkinImage image) const { return images_[image].get(); }

  private:
    int factor_ = 1;
    std::array<std::unique_ptr<CDibImage>, SKIN_IMAGE_COUNT> images_;
};

}  // namespace velmo
