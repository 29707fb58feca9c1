// The Options dialog and the saved-game commands.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::OnOptions() {}
void CGameDialog::OnQuickSave() {}
void CGameDialog::OnQuickLoad() {}
void CGameDialog::OnSaveAs() {}
void CGameDialog::OnLoad() {}

}  // namespace velmo
