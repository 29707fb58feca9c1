// Dialog 143: the About box.
#pragma once

#include "platform/DialogTemplate.h"

namespace velmo {

inline constexpr int IDD_ABOUT = 143;

inline constexpr int IDC_ABOUT_SKIN_NAME = 1057;
inline constexpr int IDC_ABOUT_SKIN_AUTHOR = 1058;

const DialogTemplate& AboutTemplate();

}  // namespace velmo
