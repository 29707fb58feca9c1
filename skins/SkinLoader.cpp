#include "skins/SkinLoader.h"

#include "skins/LargerArt.h"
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

void IgnoreRow(void*, uint32_t, const uint8_t*) {}

// The element's picture in the language, read whole once here: it replaces a picture that has
// passed the skin's test, so a damaged one must not slip in where the skin's own would stand.
std::unique_ptr<CDibImage> LanguageArt(const std::string& elementPath, const std::string& language,
                                       const SkinElement& element, bool topDown) {
    std::string path = ArtPngPath(elementPath, language, 1);
    std::unique_ptr<CDibImage> art = CDibImage::FromPngFile(path, topDown, element.tile.width);
    if (!art || art->Width() != element.width ||
        (topDown ? -art->Height() : art->Height()) != element.height)
        return nullptr;
    UniqueFd fd = OpenPlainFile(path);
    PngSize size{uint32_t(element.width), uint32_t(element.height)};
    if (!fd ||
        !ReadPngRows(fd.Get(), MAX_ELEMENT_FILE_BYTES, size, size.height, IgnoreRow, nullptr))
        return nullptr;
    return art;
}

}  // namespace

ElementCheck CheckSkinElement(const std::string& gameFolder, const std::string& path, int32_t width,
                              int32_t height) {
    CDibImage image;
    return ReadElement(gameFolder + path, {"", width, height, {width, height}, NOT_A_WINDOW_IMAGE},
                       image);
}

SkinLoadResult ReadSkin(const std::string& gameFolder, const std::string& skinFileName,
                        LoadedSkin& out, const std::string& language) {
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
        if (element.image == NOT_A_WINDOW_IMAGE) continue;
        const std::string path = gameFolder + file.paths[e];
        bool topDown = image.Height() < 0;
        std::unique_ptr<CDibImage> translated =
            language.empty() ? nullptr : LanguageArt(path, language, element, topDown);
        out.images.images[element.image] = translated ? std::move(*translated) : std::move(image);
        out.images.translated[element.image] = translated != nullptr;
        out.images.paths[element.image] = path;
    }
    out.images.language = language;
    out.tableImagePath = file.paths[TABLE_ELEMENT];
    out.name = file.name;
    out.author = file.author;
    return SKIN_OK;
}

}  // namespace velmo
