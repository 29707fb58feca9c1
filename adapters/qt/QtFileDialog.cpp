#include "adapters/qt/QtFileDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTreeView>
#include <optional>
#include <vector>

#include "adapters/qt/FileNameBytes.h"
#include "adapters/qt/QtText.h"
#include "platform/FileFilter.h"
#include "platform/HostPath.h"
#include "platform/Paths.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

// The existing file that the game writes over for a name the dialog confirmed, when it is not
// that name itself (the default extension added, or found in other letter case); empty when the
// game writes no other file than the one the dialog asked about.
std::string UnconfirmedTarget(const std::string& confirmed, const std::string& defaultExt) {
    const std::string target = HostPath(WithDefaultExtension(confirmed, defaultExt));
    const QFileInfo existing(ToQString(target));
    if (target == confirmed || !existing.exists() || existing.isDir()) return {};
    return target;
}

// The question and answers that Qt asks for the exact name.
bool AgreesToReplace(QWidget* parent, const QString& caption, const std::string& path) {
    return QMessageBox::warning(parent, caption,
                                QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                    .arg(QFileInfo(ToQString(path)).fileName()),
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

// Qt's own dialog asks about a file found in other letter case before it closes, so No
// returns to it. The desktop's dialog (a platform theme's or the portal's) has closed by the
// time it accepts: the name it confirmed is kept, and the question comes after it.
class GameFileDialog : public QFileDialog {
  public:
    GameFileDialog(QWidget* parent, std::string defaultExt)
        : QFileDialog(parent), defaultExt_(std::move(defaultExt)) {}

    // The chosen file: the name the desktop's dialog returned as it stands, or Qt's own
    // dialog's with the default extension added (the existing file it stands for).
    std::string ChosenPath() const {
        if (!desktopReturned_.empty()) return desktopReturned_;
        if (!standsFor_.empty()) return standsFor_;
        return WithDefaultExtension(FromQString(selectedFiles().value(0)), defaultExt_);
    }

    void accept() override {
        standsFor_.clear();
        desktopReturned_.clear();
        if (ShownByTheDesktop()) {
            // Without the default suffix Qt hands back the very name the desktop confirmed.
            const QString suffix = defaultSuffix();
            setDefaultSuffix(QString());
            desktopReturned_ = FromQString(selectedFiles().value(0));
            setDefaultSuffix(suffix);
            return QFileDialog::accept();
        }
        if (!AsksBeforeReplacing()) return QFileDialog::accept();
        const std::string found = UnconfirmedTarget(ChosenPath(), defaultExt_);
        if (found.empty()) return QFileDialog::accept();
        if (!AgreesToReplace(this, windowTitle(), found)) return;
        standsFor_ = found;
        QDialog::accept();
    }

  private:
    // Qt keeps its own widgets off the screen while a desktop's dialog stands in for them.
    bool ShownByTheDesktop() const {
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        return !name || !name->isVisible() || testAttribute(Qt::WA_DontShowOnScreen);
    }

    bool AsksBeforeReplacing() const {
        return acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite);
    }

    std::string defaultExt_;
    std::string standsFor_;
    std::string desktopReturned_;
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

// The patterns of a filter as Qt's dialog writes it: "Velmo Skin Files (*.vsn)" gives "*.vsn".
std::vector<std::string> FilterPatterns(const QString& filter) {
    const qsizetype open = filter.lastIndexOf('('), close = filter.lastIndexOf(')');
    const QString list =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    std::vector<std::string> patterns;
    for (const QString& p : list.split(' ', Qt::SkipEmptyParts)) patterns.push_back(FromQString(p));
    return patterns;
}

// Qt's own dialog lists no file whose name is not UTF-8. Those of the folder shown that fit the
// filter in force are offered in a row of their own below, as the game reads their names; one
// picked there becomes the name typed, which the open form takes back to the file's bytes.
void OfferFilesQtCannotList(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* label = new QLabel(ToQString(Tr("Not listed above:")), &dialog);
    auto* files = new QComboBox(&dialog);
    files->setObjectName("unlistedFiles");
    label->setBuddy(files);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(files, row, 1);
    auto refresh = [&dialog, label, files] {
        files->clear();
        for (const std::string& name :
             FilesQtCannotList(FromQString(dialog.directory().absolutePath()),
                               FilterPatterns(dialog.selectedNameFilter())))
            files->addItem(ToQString(name));
        files->setCurrentIndex(-1);  // nothing is picked until the player picks it
        label->setVisible(files->count() > 0);
        files->setVisible(files->count() > 0);
    };
    QObject::connect(&dialog, &QFileDialog::directoryEntered, files, refresh);
    QObject::connect(&dialog, &QFileDialog::filterSelected, files, refresh);
    QObject::connect(files, &QComboBox::activated, &dialog,
                     [&dialog, files](int index) { dialog.selectFile(files->itemText(index)); });
    refresh();
}

}  // namespace

std::optional<std::string> ChooseUntilSettled(
    QWidget* parent, const QString& caption, const std::string& defaultExt, bool askHere,
    const std::function<std::optional<std::string>()>& choose) {
    for (;;) {
        std::optional<std::string> chosen = choose();
        if (!chosen) return std::nullopt;
        const std::string target = askHere ? UnconfirmedTarget(*chosen, defaultExt) : "";
        if (target.empty()) return WithDefaultExtension(*chosen, defaultExt);
        if (AgreesToReplace(parent, caption, target)) return target;
    }
}

FileDialogResult RunFileDialog(QWidget* parent, const FileDialogRequest& request) {
    GameFileDialog dialog(parent, request.defaultExt);
    const QString caption = ToQString(request.caption);
    dialog.setWindowTitle(caption);
    dialog.resize(760, 480);  // room for the size and date columns beside the names
    WidenColumns(dialog);
    dialog.setDefaultSuffix(ToQString(request.defaultExt));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(ToQString(request.initialFolder));
    dialog.setNameFilter(ToQString(NameFilterList(request.filter)));
    dialog.selectFile(ToQString(request.initialName));
    if (!request.save) OfferFilesQtCannotList(dialog);

    // Qt's own dialog has settled the name already: nothing more is asked about its choice.
    std::optional<std::string> path = ChooseUntilSettled(
        parent, caption, request.defaultExt, request.save, [&]() -> std::optional<std::string> {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            const std::string chosen = dialog.ChosenPath();
            dialog.selectFile(ToQString(chosen));  // shown again as the player left it after a No
            return chosen;
        });
    if (!path) return {};
    FileDialogResult result;
    result.ok = true;
    // Never for the save form: a name typed there is the file to write, not one to replace.
    result.pathName = request.save ? *path : FileNameBytes(*path);
    result.fileName = FileName(result.pathName);
    return result;
}

}  // namespace velmo
