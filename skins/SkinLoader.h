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

// 0 when gameFolder + path opens and has exactly that size, 1 when it opens with another
// size (or is no BMP), 2 when it does not open.
int CheckSkinElement(const std::string& gameFolder, const std::string& path, int32_t width,
                     int32_t height);

// Reads gameFolder + skinFileName and its elements in the file's order, stopping at the first
// failure. `out` is complete only on SKIN_OK.
SkinLoadResult ReadSkin(const std::string& gameFolder, const std::string& skinFileName,
                        LoadedSkin& out);

}  // namespace velmo
