// The saved games of a session: quick save and load, saving and loading under a chosen name,
// and the kept game, taken up at the end of the start-up, kept after every turn, a hint, a load,
// an undo, a redo and at the end of the program, forgotten at game over and at an idle end.
#include <optional>

#include "app/AnimationInFile.h"
#include "app/GameSession.h"
#include "platform/FileIo.h"
#include "platform/Translate.h"
#include "settings/SavedGame.h"

namespace velmo {

namespace {

FileDialogRequest SavedGameFileRequest(bool save, const std::string& gameFolder) {
    return {save,           "vsv",
            Tr("untitled"), Tr("Velmo Save Files (*.vsv)|*.vsv|All Files (*.*)|*.*||"),
            gameFolder,     save ? Tr("Save Game As") : Tr("Load Game")};
}

}  // namespace

Bytes CGameSession::SavedBytes() const {
    return EncodeSavedGame(records_.state, ForFile(records_.animation), records_.options.difficulty,
                           records_.hintShown, records_.undoUsed);
}

void CGameSession::WriteSavedGame(const std::string& path) {
    const bool written = SaveFile(path, SavedBytes());
    if (!written)
        dialogs_.ShowMessage(Fill(Tr("I/O Error accessing file %1"), {path}), Tr("Warning"),
                             MsgIcon::Warning);
    Emit(GameSaved{path, written});
}

void CGameSession::OnQuickSave() {
    if (records_.state.gameIdle) {
        dialogs_.ShowMessage(Tr("Quick Save available only during the game"), Tr("Attention"),
                             MsgIcon::Information);
        return;
    }
    WriteSavedGame(records_.gameFolder + QUICK_SAVE_FILE);
}

void CGameSession::OnSaveAs() {
    if (records_.state.gameIdle) {
        dialogs_.ShowMessage(Tr("Saving game available only during the game"), Tr("Attention"),
                             MsgIcon::Information);
        return;
    }
    FileDialogResult chosen = dialogs_.ChooseFile(SavedGameFileRequest(true, records_.gameFolder));
    if (chosen.ok) WriteSavedGame(chosen.pathName);
}

void CGameSession::OnQuickLoad() {
    LoadSavedGame(records_.gameFolder + QUICK_SAVE_FILE, false);
}

void CGameSession::OnLoad() {
    FileDialogResult chosen = dialogs_.ChooseFile(SavedGameFileRequest(false, records_.gameFolder));
    if (chosen.ok) LoadSavedGame(chosen.pathName, true);
}

void CGameSession::LoadSavedGame(const std::string& path, bool askBeforeReading) {
    const bool gameWasRunning = !records_.state.gameIdle;
    if (askBeforeReading && gameWasRunning && !dialogs_.AskCancelCurrentGame()) return;
    std::optional<Bytes> bytes = ReadFilePrefix(path, MAX_GAME_FILE_BYTES);
    if (!bytes) {
        dialogs_.ShowMessage(Tr("Save game is absent"), Tr("Attention"), MsgIcon::Information);
        return;
    }
    // The whole record is checked before anything of the running game changes.
    std::optional<SavedGame> saved = DecodeSavedGame(*bytes);
    if (!saved) {
        dialogs_.ShowMessage(Fill(Tr("File %1 is not Velmo save file"), {path}), Tr("Warning"),
                             MsgIcon::Warning);
        return;
    }
    if (!askBeforeReading && gameWasRunning && !dialogs_.AskCancelCurrentGame()) return;
    PutIntoForce(*saved);
    Emit(GameLoaded{path, gameWasRunning});
}

void CGameSession::PutIntoForce(const SavedGame& saved) {
    ForgetBoardFrames(records_);
    records_.state = saved.state;
    records_.animation = FromFile(saved.animation);
    records_.options.difficulty = saved.difficulty;
    records_.hintShown = saved.hintShown;
    records_.undoUsed = saved.undoUsed;
    history_.Clear();  // the game's turns start where the file took it up
    records_.state.gameIdle = saved.gameIdle;
    RedrawAll();
}

void CGameSession::TakeUpKeptGame() {
    if (std::optional<SavedGame> saved = kept_.TakeUp(records_.gameFolder)) {
        PutIntoForce(*saved);
        Emit(KeptGameTakenUp{});
    }
    ShowKeptGameWarning();
}

// A full board is not kept: a crash in the dialogs of game over must not bring it back. The
// mark of a hint must survive the program's end before the next turn.
void CGameSession::KeepAfter(const GameEvent& event) {
    if (const auto* landed = std::get_if<BallsLanded>(&event)) {
        if (!landed->boardFull) return KeepTheGame();
        kept_.Forget();
        Emit(KeptGameForgotten{});
        return ShowKeptGameWarning();
    }
    if (std::holds_alternative<HintShown>(event) || std::holds_alternative<GameLoaded>(event) ||
        std::holds_alternative<MoveUndone>(event) || std::holds_alternative<MoveRedone>(event))
        KeepTheGame();
}

void CGameSession::KeepTheGame() {
    if (records_.state.gameIdle) {
        kept_.Forget();
        Emit(KeptGameForgotten{});
    } else {
        kept_.Keep(SavedBytes());
        Emit(GameKept{});
    }
    ShowKeptGameWarning();
}

// Once a run of the program; at its end nobody would read it, and a signal's end must not wait
// on it.
void CGameSession::ShowKeptGameWarning() {
    if (dialogs_.ProgramEnding()) return;
    if (std::optional<std::string> text = kept_.TakeWarning())
        dialogs_.ShowMessage(*text, Tr("Warning"), MsgIcon::Warning);
}

}  // namespace velmo
