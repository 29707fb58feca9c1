/*
 * Answers message boxes, modal dialogs and file dialogs from queues the test fills beforehand,
 * taking one entry from the front per call and recording what was asked.
 */
#include "fakes/FakeWindow.h"

#include "platform/Dialog.h"

namespace velmo::test {

int FakeWindow::MessageBox(const MessageBoxRequest& request) {
    messages.push_back(request);
    // A box with only an OK button takes no scripted answer, so the queue stays in step with the
    // boxes that ask something.
    if (request.buttons == MsgButtons::Ok) return IDOK;
    if (answers.empty()) return IDNO;
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

int FakeWindow::RunModal(CDialog& dialog) {
    // Recorded before the run, so a dialog opened from within the script comes later in the list.
    dialogsRun.push_back(dialog.Template().id);
    DialogScript script;
    if (!dialogScripts.empty()) {
        script = std::move(dialogScripts.front());
        dialogScripts.pop_front();
    }
    FakeDialogHost host(dialog.Template(), *this);
    return host.Run(dialog, quitRequested ? DialogScript() : script);
}

FileDialogResult FakeWindow::FileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileResults.empty()) return {};
    FileDialogResult result = fileResults.front();
    fileResults.pop_front();
    return result;
}

std::vector<std::string> FakeWindow::MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace velmo::test
