#include "platform/qt/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

#include "platform/FileFilter.h"
#include "platform/qt/QtText.h"

namespace velmo {

namespace {

// The dialog's own column widths are sized for another face and date form: the size and date
// columns get the width of their longest usual texts in this locale, the names the rest.
void WidenColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view) return;
    constexpr int PADDING = 24;  // the header's margins and its sort mark
    QFontMetrics metrics(view->font());
    QLocale locale = QLocale::system();
    QString size = locale.formattedDataSize(1023 * 1024 + 1000);
    QString longestSize = metrics.horizontalAdvance(size) > metrics.horizontalAdvance("1023 bytes")
                              ? size
                              : QString("1023 bytes");
    QString date =
        locale.toString(QDateTime(QDate(2026, 12, 30), QTime(23, 59)), QLocale::ShortFormat);
    QHeaderView* header = view->header();
    header->resizeSection(1, metrics.horizontalAdvance(longestSize) + PADDING);
    header->resizeSection(3, metrics.horizontalAdvance(date) + PADDING);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

FileDialogResult RunFileDialog(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    // Qt's own dialog: the desktop's may ignore the default suffix and the overwrite question.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(760, 480);  // room for the size and date columns beside the names
    WidenColumns(dialog);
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
