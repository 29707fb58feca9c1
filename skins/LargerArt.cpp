#include "skins/LargerArt.h"

#include "skins/SkinElements.h"

namespace velmo {

std::string LargerArtPath(const std::string& elementPath, int factor) {
    std::string tag = "@" + std::to_string(factor) + "x";
    size_t name = elementPath.find_last_of("\\/");
    size_t dot = elementPath.rfind('.');
    if (dot == std::string::npos || (name != std::string::npos && dot < name))
        return elementPath + tag;
    return std::string(elementPath).insert(dot, tag);
}

CLargerArt CLargerArt::Read(const std::array<std::string, SKIN_IMAGE_COUNT>& paths,
                            const std::array<bool, SKIN_IMAGE_COUNT>& topDown, int factor) {
    CLargerArt art;
    art.factor_ = factor;
    const size_t limit = MAX_ELEMENT_FILE_BYTES * size_t(factor) * size_t(factor);
    for (int i = 0; i < SKIN_IMAGE_COUNT; ++i) {
        const SkinElement& element = ElementOf(SkinImage(i));
        std::unique_ptr<CDibImage> image = CDibImage::FromFile(LargerArtPath(paths[i], factor),
                                                               element.tile.width * factor, limit);
        if (!image) continue;
        bool imageTopDown = image->Height() < 0;
        int64_t rows = imageTopDown ? -int64_t(image->Height()) : image->Height();
        if (image->Width() == factor * element.width && rows == factor * element.height &&
            imageTopDown == topDown[i])
            art.images_[i] = std::move(image);
    }
    return art;
}

}  // namespace velmo
