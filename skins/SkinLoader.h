// Reading a skin: the skin file, the test of every element and the images, all into a
// temporary that replaces the skin in force only when everything passed.
#pragma once

#include <cstdint>
#include <string>

#include "skins/SkinImages.h"
#include "skins/SkinLoadResult.h"

namespace velmo {

struct LoadedSkin {
    SkinImages images;
    std::string tableImagePath;  // as the skin file stores it, relative to the game folder
    std::string name;
    std::string author;
};

// What the test of one element found at its path.
enum class ElementCheck {
    Fits,       // it opens and has exactly the size
    OtherSize,  // it opens with another size, or is no BMP the game draws (read as 0 by 0)
    DoesNotOpen,
};

ElementCheck CheckSkinElement(const std::string& gameFolder, const std::string& path, int32_t width,
                              int32_t height);

// Reads gameFolder + skinFileName and its elements in the file's order, stopping at the first
// failure. `out` is complete only on SKIN_OK. In a `language` ("de"; empty for English) a window
// picture is shown from the PNG in that language beside its own ("bstart.de.png" beside
// "bstart.bmp") where that has its size and reads whole; else from its own.
SkinLoadResult ReadSkin(const std::string& gameFolder, const std::string& skinFileName,
                        LoadedSkin& out, const std::string& language = "");

}  // namespace velmo
