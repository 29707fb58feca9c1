// Asks for the player's name when a game at a preset level ends. Whatever way it closes it hands
// back a name: the text as typed after OK, "Anonymous" otherwise.
#pragma once

#include <string>

#include "platform/Dialog.h"

namespace velmo {

class CPlayerNameDialog : public CDialog {
  public:
    CPlayerNameDialog();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    std::string resultName;  // read by the caller once the dialog has closed
    std::string editText;

  private:
    void DoDataExchange(bool saveAndValidate);
};

}  // namespace velmo
