// The help command.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::OnHelpIndex() {
    if (!window_.ShowHelp()) ShowMessage("Failed to launch help.", "Velmo", MsgIcon::Warning);
}

}  // namespace velmo
