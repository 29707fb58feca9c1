/*
 * Builds the file names of enlarged pictures and loads one set of them at a single factor. Read
 * goes through the window pictures in SkinImage order, tries the files that may hold each and
 * keeps an image only if it passes HasSize. A missing or unfit file is no error: its slot stays
 * null and the loop goes on.
 */
#include "skins/LargerArt.h"

#include "skins/SkinElements.h"

namespace velmo {

namespace {

// Where the element's name ends before its extension (its length when it has none).
size_t ExtensionAt(const std::string& path) {
    size_t name = path.find_last_of("\\/");
    size_t dot = path.rfind('.');
    // A dot before the last separator belongs to a folder: "skins\v1.2\balls" has no extension, so
    // its full length is returned.
    if (dot == std::string::npos || (name != std::string::npos && dot < name)) return path.size();
    return dot;
}

std::string FactorTag(int factor) {
    return factor == 1 ? "" : "@" + std::to_string(factor) + "x";
}

bool HasSize(const CDibImage& image, int64_t width, int64_t rows) {
    // Height is negative for top-down rows; widening it first keeps the negation from overflowing.
    int64_t height = image.Height();
    return image.Width() == width && (height < 0 ? -height : height) == rows;
}

}  // namespace

std::string LargerArtPath(const std::string& elementPath, int factor) {
    return std::string(elementPath).insert(ExtensionAt(elementPath), FactorTag(factor));
}

std::string ArtPngPath(const std::string& elementPath, const std::string& language, int factor) {
    std::string path = elementPath.substr(0, ExtensionAt(elementPath));
    if (!language.empty()) path += "." + language;
    return path + FactorTag(factor) + ".png";
}

CLargerArt CLargerArt::Read(const std::array<std::string, SKIN_IMAGE_COUNT>& paths,
                            const std::array<bool, SKIN_IMAGE_COUNT>& topDown, int factor,
                            const std::string& language,
                            const std::array<bool, SKIN_IMAGE_COUNT>& translated) {
    CLargerArt art;
    art.factor_ = factor;
    // Pixel bytes grow with the square of the factor: at 3 a file may be nine times as long.
    const size_t limit = MAX_ELEMENT_FILE_BYTES * size_t(factor) * size_t(factor);
    for (int i = 0; i < SKIN_IMAGE_COUNT; ++i) {
        const SkinElement& element = ElementOf(SkinImage(i));
        const int64_t width = int64_t(factor) * element.width,
                      rows = int64_t(factor) * element.height;
        const int blockWidth = element.tile.width * factor;
        auto png = [&](const std::string& lang) {
            std::unique_ptr<CDibImage> image = CDibImage::FromPngFile(
                ArtPngPath(paths[i], lang, factor), topDown[i], blockWidth, limit);
            return image && HasSize(*image, width, rows) ? std::move(image) : nullptr;
        };
        // A picture shown in the player's language keeps its words at every size.
        if (translated[i]) {
            // No fallback here: the picture without a language would show other words.
            art.images_[i] = png(language);
            continue;
        }
        std::unique_ptr<CDibImage> image = png("");
        if (!image) {
            image = CDibImage::FromFile(LargerArtPath(paths[i], factor), blockWidth, limit);
            // A PNG is given its row order on loading, but a BMP brings its own, so it must be
            // compared.
            if (image && (!HasSize(*image, width, rows) || (image->Height() < 0) != topDown[i]))
                image.reset();
        }
        art.images_[i] = std::move(image);
    }
    return art;
}

}  // namespace velmo
