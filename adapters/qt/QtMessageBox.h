// A message box with the game's caption, text, icon and buttons.
#pragma once

#include "platform/MessageBox.h"

class QWidget;

namespace velmo {

// Modal over parent (or on its own when null); IDOK for an OK box, IDYES or IDNO otherwise
// (Escape and the close box answer No).
int ShowMessageBox(QWidget* parent, const MessageBoxRequest& request);

}  // namespace velmo
