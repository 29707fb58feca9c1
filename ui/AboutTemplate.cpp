/*
 * Describes the box as data: one constant template, built on the first call and handed out by
 * reference after that.
 */
#include "ui/AboutTemplate.h"

#include "platform/MessageBox.h"
#include "platform/Translate.h"
#include "resources/ResourceImages.h"

namespace velmo {

const DialogTemplate& AboutTemplate() {
    // Built once, so the texts keep what Tr returned on the first call. The two skin lines start
    // empty and have ids of their own so that the dialog can fill them. They begin at 38, just
    // past their labels: 15 + 22 and 14 + 24.
    static const DialogTemplate t{
        IDD_ABOUT,
        Tr("About Velmo"),
        209,
        230,
        "MS Sans Serif",
        8,
        {
            {ControlKind::Picture, CONTROL_NO_ID, "", 49, 7, 105, 44, STYLE_NONE, IDB_LOGO},
            {ControlKind::StaticLeft, CONTROL_NO_ID, Fill(Tr("Velmo Version %1"), {"1.0"}), 7, 56,
             196, 8},
            {ControlKind::GroupBox, CONTROL_NO_ID, Tr("Current Skin"), 7, 122, 195, 35},
            {ControlKind::StaticLeft, CONTROL_NO_ID, Tr("Name:"), 15, 133, 22, 8},
            {ControlKind::StaticLeft, CONTROL_NO_ID, Tr("Author:"), 14, 143, 24, 8},
            {ControlKind::StaticLeft, IDC_ABOUT_SKIN_NAME, "", 38, 133, 156, 8},
            {ControlKind::StaticLeft, IDC_ABOUT_SKIN_AUTHOR, "", 38, 143, 156, 8},
            {ControlKind::DefPushButton, IDOK, Tr("OK"), 7, 205, 195, 18},
        }};
    return t;
}

}  // namespace velmo
