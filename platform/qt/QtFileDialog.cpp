#include "platform/qt/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/FileFilter.h"
#include "platform/qt/QtText.h"

namespace velmo {

FileDialogResult RunFileDialog(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    // Qt's own dialog: the desktop's may ignore the default suffix and the overwrite question.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(760, 480);  // room for the size and date columns beside the names
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(ToQString(request.initialFolder));
    dialog.setNameFilter(ToQString(NameFilterList(request.filter)));
    dialog.setDefaultSuffix(ToQString(request.defaultExt));
    dialog.selectFile(ToQString(request.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};

    FileDialogResult result;
    result.ok = true;
    result.pathName =
        WithDefaultExtension(FromQString(dialog.selectedFiles().front()), request.defaultExt);
    result.fileName = FromQString(QFileInfo(ToQString(result.pathName)).fileName());
    return result;
}

}  // namespace velmo
