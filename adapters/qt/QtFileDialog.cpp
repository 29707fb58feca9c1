#include "adapters/qt/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QTreeView>

#include "platform/FileFilter.h"
#include "platform/HostPath.h"
#include "adapters/qt/QtText.h"

namespace velmo {

namespace {

// Qt's own dialog, which also asks before replacing a file that the typed name finds in other
// letter case: the game's lookup goes to that file, so it is the one written over.
class GameFileDialog : public QFileDialog {
  public:
    GameFileDialog(QWidget* parent, std::string defaultExt)
        : QFileDialog(parent), defaultExt_(std::move(defaultExt)) {}

    // The chosen file with the default extension added; the existing file it stands for.
    std::string ChosenPath() const {
        if (!standsFor_.empty()) return standsFor_;
        return WithDefaultExtension(FromQString(selectedFiles().value(0)), defaultExt_);
    }

    void accept() override {
        standsFor_.clear();
        const std::string typed = ChosenPath();
        const std::string found = HostPath(typed);
        const QFileInfo existing(ToQString(found));
        if (acceptMode() != AcceptSave || testOption(DontConfirmOverwrite) || found == typed ||
            !existing.exists() || existing.isDir())
            return QFileDialog::accept();
        // The question and answers that Qt asks for the exact name, so No returns to the dialog.
        if (QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(existing.fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return;
        standsFor_ = found;
        QDialog::accept();
    }

  private:
    std::string defaultExt_;
    std::string standsFor_;
};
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
    GameFileDialog dialog(parent, request.defaultExt);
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
    result.pathName = dialog.ChosenPath();
    result.fileName = FromQString(QFileInfo(ToQString(result.pathName)).fileName());
    return result;
}

}  // namespace velmo
