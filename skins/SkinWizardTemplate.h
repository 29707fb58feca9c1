// Dialog 133: the skin wizard.
#pragma once

#include "platform/DialogTemplate.h"

namespace velmo {

inline constexpr int IDD_SKIN_WIZARD = 133;

// The template and the dialog's code meet through these ids, so two controls of this dialog must
// not share one.
inline constexpr int IDC_WIZARD_OUTPUT = 1003;
inline constexpr int IDC_WIZARD_CREATE = 1030;
inline constexpr int IDC_WIZARD_SOURCE = 1031;
inline constexpr int IDC_WIZARD_NAME = 1032;
inline constexpr int IDC_WIZARD_AUTHOR = 1033;

const DialogTemplate& SkinWizardTemplate();

}  // namespace velmo
