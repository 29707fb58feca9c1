// The About box: the logo, the program and its version, and the skin in force.
#pragma once

#include <string>

#include "platform/Dialog.h"

namespace velmo {

class CAboutDialog : public CDialog {
  public:
    CAboutDialog();

    bool OnInitDialog() override;

    std::string skinNameText;
    std::string skinAuthorText;
};

}  // namespace velmo
