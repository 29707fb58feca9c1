// The open and save file dialogs.
#pragma once

#include "platform/FileDialog.h"

class QWidget;

namespace velmo {

// Opens in request.initialFolder with the initial name typed in; the save form asks before
// replacing a file, the open form accepts names that do not exist. The current folder is left
// as it was.
FileDialogResult RunFileDialog(QWidget* parent, const FileDialogRequest& request);

}  // namespace velmo
