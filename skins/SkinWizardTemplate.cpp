/*
 * Describes the skin wizard's window as data: caption, size, font and a list of controls with
 * their kind, id, text and rectangle. The table is built on the first call and handed out by
 * reference from then on, so later calls get the same object with the texts that Tr gave at that
 * time. Controls that take input or clicks carry an id, while labels and the group box share
 * CONTROL_NO_ID.
 */
#include "skins/SkinWizardTemplate.h"

#include "platform/MessageBox.h"
#include "platform/Translate.h"

namespace velmo {

namespace {
// One sentence on two labels: the translation breaks its line where its language wants.
constexpr const char* CREATE_TEXT = TrNoop("Click this button when you'll enter\nall information");
}  // namespace

const DialogTemplate& SkinWizardTemplate() {
    // Shared by the four edit fields. Name and author also get NAME_TEXT_LIMIT; source and output
    // have no limit here.
    constexpr unsigned EDIT = STYLE_BORDER | STYLE_AUTOHSCROLL;
    static const DialogTemplate t{
        IDD_SKIN_WIZARD,
        Tr("Velmo Skin Wizard"),
        215,
        131,
        "MS Sans Serif",
        8,
        {
            {ControlKind::DefPushButton, IDOK, Tr("Return"), 7, 110, 201, 14},
            {ControlKind::GroupBox, CONTROL_NO_ID, Tr("Enter New Skin Information"), 7, 7, 201, 99},
            {ControlKind::StaticLeft, CONTROL_NO_ID, Tr("Skin Source Directory:"), 13, 23, 72, 8},
            {ControlKind::StaticLeft, CONTROL_NO_ID, "...Velmo\\Skins\\", 86, 23, 46, 8,
             STYLE_VERBATIM},
            {ControlKind::Edit, IDC_WIZARD_SOURCE, "", 132, 20, 57, 12, EDIT},
            {ControlKind::StaticLeft, CONTROL_NO_ID, Tr("Skin Name:"), 92, 36, 38, 8},
            {ControlKind::Edit, IDC_WIZARD_NAME, "", 132, 34, 57, 12, EDIT, 0, NAME_TEXT_LIMIT},
            {ControlKind::StaticLeft, CONTROL_NO_ID, Tr("    Skin Author:"), 81, 50, 48, 8},
            {ControlKind::Edit, IDC_WIZARD_AUTHOR, "", 132, 48, 57, 12, EDIT, 0, NAME_TEXT_LIMIT},
            {ControlKind::StaticLeft, CONTROL_NO_ID, Tr("Skin Output File Name:"), 56, 64, 74, 8},
            {ControlKind::Edit, IDC_WIZARD_OUTPUT, "", 132, 62, 57, 12, EDIT},
            {ControlKind::StaticLeft, CONTROL_NO_ID, ".vsn", 189, 64, 12, 8, STYLE_VERBATIM},
            {ControlKind::PushButton, IDC_WIZARD_CREATE, Tr("Create Skin"), 131, 76, 58, 20},
            {ControlKind::StaticLeft, CONTROL_NO_ID, TrLine(CREATE_TEXT, 0), 22, 76, 106, 8},
            {ControlKind::StaticLeft, CONTROL_NO_ID, TrLine(CREATE_TEXT, 1), 21, 87, 44, 8},
        }};
    return t;
}

}  // namespace velmo
