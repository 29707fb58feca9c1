// The window's pictures of a skin drawn at twice or three times their size, read from files
// beside the skin's own ("balls@2x.png" or "balls@2x.bmp" beside "balls.bmp"), in the player's
// language where one is there ("bstart.de@2x.png"). They are not part of the skin file: a
// picture without one, or with one of another size, is drawn by enlarging its own.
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
// The PNG beside the element's picture in `language` (none: "") at `factor` (1: its own
// size): "skins\standart\bstart.bmp" in "de" at 2 gives "skins\standart\bstart.de@2x.png",
// at 1 "skins\standart\bstart.de.png"; without a language at 2 "skins\standart\bstart@2x.png".
std::string ArtPngPath(const std::string& elementPath, const std::string& language, int factor);

class CLargerArt {
  public:
    CLargerArt() = default;
    // Reads the picture of each element path (full paths, in SkinImage order) at `factor`: for
    // a picture shown in `language` (`translated`), the PNG in that language only; for the
    // others the PNG without one, else the BMP. One counts only when it has exactly `factor`
    // times its element's size, and a BMP only when it stores its rows in the same order as
    // `topDown` says the skin's own picture does.
    static CLargerArt Read(const std::array<std::string, SKIN_IMAGE_COUNT>& paths,
                           const std::array<bool, SKIN_IMAGE_COUNT>& topDown, int factor,
                           const std::string& language = "",
                           const std::array<bool, SKIN_IMAGE_COUNT>& translated = {});

    int Factor() const { return factor_; }
    // Null for a picture that is drawn by enlarging the skin's own.
    const CDibImage* Image(SkinImage image) const { return images_[image].get(); }

  private:
    int factor_ = 1;
    std::array<std::unique_ptr<CDibImage>, SKIN_IMAGE_COUNT> images_;
};

}  // namespace velmo
