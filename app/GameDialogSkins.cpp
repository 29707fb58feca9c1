// Skins in the game window: the start-up load with its fall-back, choosing a skin, the wizard
// and the About box.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::LoadSkinAtStartup() {}
int CGameDialog::LoadSkin() { return 2; }
void CGameDialog::OnSkin() {}
void CGameDialog::OnSkinWizard() {}
void CGameDialog::OnAbout() {}

}  // namespace velmo
