// The open and save dialogs: the game's filters, the initial name and folder, the default
// extension, both names handed back, the current folder left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <optional>

#include "adapters/qt/QtFileDialog.h"
#include "fakes/TempFolder.h"

using namespace velmo;
using namespace velmo::test;

namespace {

// Types `name` into the dialog once it shows, after `check` has looked at it.
void AnswerWith(const QString& name, std::function<void(QFileDialog&)> check) {
    QTimer::singleShot(0, [name, check] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();  // the dialog's own accept checks the name
    });
}

// Answers the next question with `button`, once it shows, and keeps its text.
void AnswerQuestion(QMessageBox::StandardButton button, QString* text) {
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(button)->click();
    });
}

FileDialogRequest SaveRequest(const TempFolder& folder, bool save) {
    return {save,          "vsv",
            "untitled",    "Velmo Save Files (*.vsv)|*.vsv|All Files (*.*)|*.*||",
            folder.Path(), save ? "Save Game As" : "Load Game"};
}

}  // namespace

TEST(FileDialog, SaveFormOpensInTheGameFolderAndAddsTheExtension) {
    TempFolder folder;
    std::string otherFolder = (folder / "elsewhere");
    std::filesystem::create_directory(otherFolder);
    std::filesystem::current_path(otherFolder);
    AnswerWith("mygame", [&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.windowTitle(), "Save Game As");
        EXPECT_EQ(d.directory().absolutePath().toStdString() + "/", folder.Path());
        EXPECT_EQ(d.selectedFiles().value(0).toStdString(), folder / "untitled.vsv");
        EXPECT_EQ(d.nameFilters(), QStringList({"Velmo Save Files (*.vsv)", "All Files (*)"}));
        EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.size(), QSize(760, 480)) << "room for the size and date columns";
        auto* view = d.findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        QFontMetrics metrics(view->font());
        QLocale locale = QLocale::system();
        QString today = locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        EXPECT_GT(view->header()->sectionSize(1), metrics.horizontalAdvance("1000 bytes") + 8);
        EXPECT_GT(view->header()->sectionSize(3), metrics.horizontalAdvance(today) + 8);
    });
    FileDialogResult result = RunFileDialog(nullptr, SaveRequest(folder, true));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.pathName, folder / "mygame.vsv");
    EXPECT_EQ(result.fileName, "mygame.vsv");
    EXPECT_EQ(std::filesystem::current_path().string(), otherFolder);
}

TEST(FileDialog, OpenFormTakesANameThatDoesNotExist) {
    TempFolder folder;
    AnswerWith("nothere.vsv", [](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.windowTitle(), "Load Game");
    });
    FileDialogResult result = RunFileDialog(nullptr, SaveRequest(folder, false));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.pathName, folder / "nothere.vsv");
    EXPECT_EQ(result.fileName, "nothere.vsv");
}

// Qt lists no name that is not UTF-8: the open form offers such files that fit the filter in a
// row of their own, in the Latin-1 reading the game shows them in, and a name picked there or
// typed in that reading names the file's bytes. A file of the very name typed keeps it, and so
// does a name that is the reading of none. The save form offers nothing and writes the name typed.
TEST(FileDialog, ANameThatIsNotUtf8IsOfferedAndFoundByItsLatin1Reading) {
    const std::string latin1 = "Nuit \xe9t\xe9.vsv", utf8 = "Nuit \xc3\xa9t\xc3\xa9.vsv";
    const struct {
        bool save;
        std::vector<std::string> files;
        QStringList offered;
        std::string chosen;
    } cases[] = {
        {false, {latin1, "\xff.txt", "a.vsv"}, {QString::fromUtf8(utf8)}, latin1},
        {false, {latin1, utf8}, {QString::fromUtf8(utf8)}, utf8},
        {false, {"Nuit \xe9t\xe9.vsv.bak"}, {}, utf8},
        {true, {latin1}, {}, utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.size());
        TempFolder folder;
        for (const std::string& file : c.files) folder.Write(file, "game");
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* row = dialog->findChild<QComboBox*>("unlistedFiles");
            QStringList offered;
            for (int i = 0; row && i < row->count(); ++i) offered << row->itemText(i);
            EXPECT_EQ(offered, c.offered);
            EXPECT_EQ(row && row->isVisible(), !c.offered.isEmpty());
            if (row && row->count() > 0)
                emit row->activated(0);
            else
                dialog->selectFile(QString::fromUtf8(utf8));
            static_cast<QDialog*>(dialog)->accept();
        });
        FileDialogResult result = RunFileDialog(nullptr, SaveRequest(folder, c.save));
        EXPECT_EQ(result.pathName, folder / c.chosen);
        EXPECT_EQ(result.fileName, c.chosen);
        EXPECT_EQ(folder.Read(latin1 + (c.files[0] == latin1 ? "" : ".bak")), Text("game"));
    }
}

TEST(FileDialog, CancelHandsBackNothing) {
    TempFolder folder;
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    FileDialogResult result = RunFileDialog(nullptr, SaveRequest(folder, false));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.pathName, "");
}

// The game finds "mysave.vsv" for "MySave", so the save form asks before replacing it, exactly as
// for the exact name; No returns to the dialog, Yes hands back the existing file.
TEST(FileDialog, ANameInOtherLetterCaseAsksBeforeReplacingThatFile) {
    TempFolder folder;
    folder.Write("mysave.vsv", "the player's");
    QString asked[3];
    bool openAfterNo[2] = {false, false};
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const char* names[] = {"mysave", "MySave", "MYSAVE.VSV"};
        for (int i = 0; i < 3; ++i) {
            dialog->selectFile(names[i]);
            AnswerQuestion(i < 2 ? QMessageBox::No : QMessageBox::Yes, &asked[i]);
            static_cast<QDialog*>(dialog)->accept();
            if (i < 2) openAfterNo[i] = dialog->isVisible();
        }
    });
    FileDialogResult result = RunFileDialog(nullptr, SaveRequest(folder, true));
    EXPECT_EQ(asked[0], "mysave.vsv already exists.\nDo you want to replace it?");
    EXPECT_EQ(asked[1], asked[0]);
    EXPECT_EQ(asked[2], asked[0]);
    EXPECT_TRUE(openAfterNo[0]);
    EXPECT_TRUE(openAfterNo[1]);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.pathName, folder / "mysave.vsv");
    EXPECT_EQ(result.fileName, "mysave.vsv");
    EXPECT_EQ(folder.Read("mysave.vsv"), Text("the player's"));
}

TEST(FileDialog, OpenFormTakesANameInOtherLetterCaseWithoutAQuestion) {
    TempFolder folder;
    folder.Write("mysave.vsv", "x");
    AnswerWith("MySave", [](QFileDialog&) {});
    FileDialogResult result = RunFileDialog(nullptr, SaveRequest(folder, false));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.pathName, folder / "MySave.vsv");  // the game's lookup finds mysave.vsv
}

// The desktop's own dialog has confirmed only the name it hands back: a name that the default
// extension or the game's lookup turns into another existing file is asked about once it has
// closed, and No shows it again.
TEST(FileDialog, AfterTheDesktopsDialogANameThatStandsForAnotherFileIsAskedAbout) {
    TempFolder folder;
    folder.Write("mysave.vsv", "the player's");
    struct Case {
        std::vector<std::string> returned;  // the dialog's names, shown again after each No
        bool save;
        std::optional<std::string> expected;
        int questions;
    } cases[] = {
        {{"mysave", "MySave.vsv", "fresh"}, true, folder / "fresh.vsv", 2},
        {{"MYSAVE"}, true, folder / "mysave.vsv", 1},      // answered Yes
        {{"mysave.vsv"}, true, folder / "mysave.vsv", 0},  // the dialog asked itself
        {{"mysave", ""}, true, std::nullopt, 1},           // No, then cancelled
        {{"MySave"}, false, folder / "MySave.vsv", 0},     // the open form asks nothing
    };
    for (const Case& c : cases) {
        size_t shown = 0;
        int questions = 0;
        std::optional<std::string> chosen = ChooseUntilSettled(
            nullptr, "Save Game As", "vsv", c.save, [&]() -> std::optional<std::string> {
                if (shown == c.returned.size() || c.returned[shown].empty()) return std::nullopt;
                const bool last = shown + 1 == c.returned.size();
                QTimer::singleShot(0, [&questions, last] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box) return;
                    ++questions;
                    EXPECT_EQ(box->text(),
                              "mysave.vsv already exists.\nDo you want to replace it?");
                    EXPECT_EQ(box->windowTitle(), "Save Game As");
                    box->button(last ? QMessageBox::Yes : QMessageBox::No)->click();
                });
                return folder / c.returned[shown++];
            });
        QApplication::processEvents();  // an answer for a question that was not asked
        EXPECT_EQ(chosen, c.expected) << c.returned[0];
        EXPECT_EQ(questions, c.questions) << c.returned[0];
    }
    EXPECT_EQ(folder.Read("mysave.vsv"), Text("the player's"));
}

// As Qt runs a desktop's dialog: its own widgets kept off the screen. The name the desktop
// confirmed stands for another file here, so the question follows its closing, and No brings
// the dialog back with that name.
TEST(FileDialog, TheDesktopsDialogIsAskedAboutAfterItClosesAndNoShowsItAgain) {
    TempFolder folder;
    folder.Write("mysave.vsv", "the player's");
    int shown = 0;
    QString asked, shownAgainWith;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        if (++shown == 1) {
            dialog->selectFile("mysave");
            AnswerQuestion(QMessageBox::No, &asked);
            QTimer::singleShot(0, answer);
        } else {
            shownAgainWith = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile("fresh");
        }
        static_cast<QDialog*>(dialog)->accept();
    };
    QTimer::singleShot(0, answer);
    FileDialogResult result = RunFileDialog(nullptr, SaveRequest(folder, true));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(asked, "mysave.vsv already exists.\nDo you want to replace it?");
    EXPECT_EQ(shownAgainWith, "mysave.vsv") << "the name as the player left it";
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.pathName, folder / "fresh.vsv");
    EXPECT_EQ(folder.Read("mysave.vsv"), Text("the player's"));
}
