/*
 * Every dialog goes through the one window reference, and callers get back plain values, never a
 * dialog object. The two dialogs that are objects live only for the call: their fields are filled
 * before the window runs them, or read after it returns.
 */
#include "app/WindowDialogs.h"

#include "platform/Translate.h"
#include "scores/BestPlayersDialog.h"
#include "scores/PlayerNameDialog.h"

namespace velmo {

namespace {
constexpr const char* CANCEL_GAME_QUESTION = TrNoop("Do you want to cancel current game ?");
}

void CWindowDialogs::ShowMessage(const std::string& text, const std::string& caption,
                                 MsgIcon icon) {
    window_.MessageBox({text, caption, icon, MsgButtons::Ok});
}

bool CWindowDialogs::AskCancelCurrentGame() {
    // Only IDYES counts as consent; every other result of the box means no.
    return window_.MessageBox({Tr(CANCEL_GAME_QUESTION), Tr("Attention"), MsgIcon::Question,
                               MsgButtons::YesNo}) == IDYES;
}

FileDialogResult CWindowDialogs::ChooseFile(const FileDialogRequest& request) {
    return window_.FileDialog(request);
}

std::string CWindowDialogs::EnterPlayerName() {
    CPlayerNameDialog nameDialog;
    window_.RunModal(nameDialog);
    return nameDialog.resultName;
}

void CWindowDialogs::ShowBestPlayers(const BestPlayersEntry& entry) {
    CBestPlayersDialog dialog;
    dialog.newName = entry.name;
    dialog.newScore = entry.score;
    dialog.newBestShot = entry.bestShot;
    dialog.newLevel = entry.level;
    // Read from the records at each call, so a skin changed since the last showing brings its own
    // language.
    dialog.gameFolder = records_.gameFolder;
    dialog.tableImagePath = records_.tableImagePath;
    dialog.language = records_.skin.language;
    window_.RunModal(dialog);
}

}  // namespace velmo
