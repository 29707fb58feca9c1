#include "skins/LargerArt.h"

#include "platform/FileIo.h"
#include "skins/DibImage.h"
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
        std::optional<Bytes> bytes = ReadWholeFile(LargerArtPath(paths[i], factor), limit);
        if (!bytes) continue;
        CDibImage image = CDibImage::FromBytes(*bytes);
        bytes.reset();
        bool imageTopDown = image.Height() < 0;
        int64_t rows = imageTopDown ? -int64_t(image.Height()) : image.Height();
        if (image.Width() != factor * element.width || rows != factor * element.height ||
            imageTopDown != topDown[i])
            continue;
        DecodedDib decoded = DecodeDib(image.View());
        if (decoded.rows == rows) art.images_[i] = std::move(decoded);
    }
    return art;
}

}  // namespace velmo
