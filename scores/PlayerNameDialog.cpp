/*
 * Carries the name between the edit field and `resultName`, which both ways of closing set before
 * the base class handler runs.
 */
#include "scores/PlayerNameDialog.h"

#include "platform/Translate.h"
#include "scores/PlayerNameTemplate.h"

namespace velmo {

CPlayerNameDialog::CPlayerNameDialog() : CDialog(PlayerNameTemplate()) {}

void CPlayerNameDialog::DoDataExchange(bool saveAndValidate) {
    if (saveAndValidate)
        editText = Host().GetText(IDC_PLAYER_NAME);
    else
        Host().SetText(IDC_PLAYER_NAME, editText);
}

bool CPlayerNameDialog::OnInitDialog() {
    DoDataExchange(false);
    return true;
}

void CPlayerNameDialog::OnOK() {
    DoDataExchange(true);
    // Taken as typed: an empty field gives an empty name, not "Anonymous".
    resultName = editText;
    CDialog::OnOK();
}

void CPlayerNameDialog::OnCancel() {
    resultName = Tr("Anonymous");
    CDialog::OnCancel();
}

}  // namespace velmo
