// The About command: the box with the skin in force.
#include "app/GameDialog.h"
#include "ui/AboutDialog.h"

namespace velmo {

void CGameDialog::OnAbout() {
    CAboutDialog about;
    about.skinNameText = records_.skinName;
    about.skinAuthorText = records_.skinAuthor;
    window_.RunModal(about);
}

}  // namespace velmo
