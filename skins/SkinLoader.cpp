#include "skins/SkinLoader.h"

#include "skins/SkinFile.h"

namespace velmo {

namespace {

// The element's image when it fits.
ElementCheck ReadElement(const std::string& fullPath, const SkinElement& element,
                         CDibImage& image) {
    std::unique_ptr<CDibImage> read = CDibImage::FromFile(fullPath, element.tile.width);
    const int32_t width = element.width, height = element.height;
    if (!read) return ElementCheck::DoesNotOpen;
    if (read->Width() != width || read->Height() != height) return ElementCheck::OtherSize;
    image = std::move(*read);
    return ElementCheck::Fits;
}

}  // namespace

ElementCheck CheckSkinElement(const std::string& gameFolder, const std::string& path, int32_t width,
                              int32_t height) {
    CDibImage image;
    return ReadElement(gameFolder + path, {"", width, height, {width, height}, NOT_A_WINDOW_IMAGE},
                       image);
}

SkinLoadResult ReadSkin(const std::string& gameFolder, const std::string& skinFileName,
                        LoadedSkin& out) {
    std::optional<Bytes> bytes = ReadFilePrefix(gameFolder + skinFileName, MAX_GAME_FILE_BYTES);
    if (!bytes) return SKIN_FILE_NOT_FOUND;
    SkinFile file;
    if (SkinLoadResult r = ReadSkinFile(*bytes, file); r != SKIN_OK) return r;

    // Each element is tested on the very image that is kept, so a file that changes on disc
    // meanwhile cannot slip in unchecked.
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e) {
        const SkinElement& element = SKIN_ELEMENTS[e];
        CDibImage image;
        ElementCheck check = ReadElement(gameFolder + file.paths[e], element, image);
        if (check == ElementCheck::OtherSize) return SKIN_ELEMENT_CORRUPTED;
        if (check == ElementCheck::DoesNotOpen) return SKIN_ELEMENT_NOT_FOUND;
        if (element.image != NOT_A_WINDOW_IMAGE) {
            out.images.images[element.image] = std::move(image);
            out.images.paths[element.image] = gameFolder + file.paths[e];
        }
    }
    out.tableImagePath = file.paths[TABLE_ELEMENT];
    out.name = file.name;
    out.author = file.author;
    return SKIN_OK;
}

}  // namespace velmo
