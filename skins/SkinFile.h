// The skin file: magic, version, kind, name, author and the paths of the 18 elements.
#pragma once

#include <array>
#include <string>

#include "platform/FileIo.h"
#include "skins/SkinElements.h"
#include "skins/SkinLoadResult.h"

namespace velmo {

inline constexpr const char* SKIN_MAGIC = "VELMO_SKIN_FILE";
inline constexpr const char* STANDARD_SKIN_FILE = "standart.vsn";

struct SkinFile {
    std::string kind;  // "EXTERNAL" as the wizard writes it; not used
    std::string name;
    std::string author;
    std::array<std::string, SKIN_ELEMENT_COUNT>
        paths;  // relative to the game folder, in element order
};

// SKIN_OK with `out` filled, or SKIN_FILE_CORRUPTED for a foreign magic or version or a file
// that ends before its 18th path; `out` is then unspecified.
SkinLoadResult ReadSkinFile(const Bytes& bytes, SkinFile& out);

}  // namespace velmo
