/*
 * Builds the box from its shared template and fills in the skin's name and author as it
 * initialises.
 */
#include "ui/AboutDialog.h"

#include "ui/AboutTemplate.h"

namespace velmo {

CAboutDialog::CAboutDialog() : CDialog(AboutTemplate()) {}

bool CAboutDialog::OnInitDialog() {
    Host().SetText(IDC_ABOUT_SKIN_NAME, skinNameText);
    Host().SetText(IDC_ABOUT_SKIN_AUTHOR, skinAuthorText);
    return true;
}

}  // namespace velmo
