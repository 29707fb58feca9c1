// The message of a skin that did not load, as the player reads it.
#pragma once

#include <string>

#include "skins/SkinLoadResult.h"

namespace velmo {

// At start-up a wrong element is only called corrupted; the Skin command names the wrong size.
enum class SkinLoadMoment { Startup, SkinCommand };

// `skinFile` is the full path of the skin file.
std::string SkinFailureText(SkinLoadResult result, const std::string& skinFile,
                            SkinLoadMoment moment);

}  // namespace velmo
