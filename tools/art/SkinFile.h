// The skin file that names a skin's 18 pictures, in the game's archive form.
#pragma once

#include <string>

#include "Bytes.h"

namespace art {

// Magic, version 100, kind "EXTERNAL", name, author, then "skins\<folder>\<element>.bmp" for
// each of the game's skin elements in their order.
Bytes SkinFile(const std::string& name, const std::string& author, const std::string& folder);

}  // namespace art
