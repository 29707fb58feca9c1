// The open and save file dialogs.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "platform/FileDialog.h"

class QWidget;

namespace velmo {

// Opens in request.initialFolder with the initial name typed in, captioned request.caption: the
// desktop's own dialog where it brings one, else Qt's. The save form asks before replacing a
// file, the open form accepts names that do not exist. The current folder is left as it was.
FileDialogResult RunFileDialog(QWidget* parent, const FileDialogRequest& request);

// Runs `choose` (a dialog that has confirmed the name it returns, nullopt when cancelled) until
// the player settles: with askHere, a name whose default extension or letter case makes it an
// existing file other than the one confirmed is asked about, and No runs `choose` again. The
// chosen path with the default extension, or the existing file agreed to.
std::optional<std::string> ChooseUntilSettled(
    QWidget* parent, const QString& caption, const std::string& defaultExt, bool askHere,
    const std::function<std::optional<std::string>()>& choose);

}  // namespace velmo
