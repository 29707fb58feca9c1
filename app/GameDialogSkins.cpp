// Skins in the game window: the start-up load with its fall-back, choosing a skin, the wizard
// and the About box.
#include "app/GameDialog.h"

namespace velmo {

void CGameDialog::LoadSkinAtStartup() {}
void CGameDialog::OnSkin() {}
void CGameDialog::OnSkinWizard() {}
void CGameDialog::OnAbout() {}

}  // namespace velmo
