// The skin file that names a skin's 18 pictures, in the game's archive form.
#pragma once

#include <string>
#include <vector>

#include "Bytes.h"

namespace art {

// The 18 elements in the order the skin file lists them.
const std::vector<std::string>& SkinElementNames();

// Magic, version 100, kind "EXTERNAL", name, author, then "skins\<folder>\<element>.bmp" for
// each element.
Bytes SkinFile(const std::string& name, const std::string& author, const std::string& folder);

}  // namespace art
