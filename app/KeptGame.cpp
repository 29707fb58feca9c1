#include "app/KeptGame.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/HostPath.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

// Why a write failed, in the player's words where the cause is a common one.
std::string Reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            // TRANSLATORS: %1 is the file's name; the reason goes into "Your game cannot be kept
            // in %1: %2...".
            return Fill(Tr("%1 may not be written"), {KEPT_GAME_FILE});
        case ENOSPC:
        case EDQUOT:
            return Tr("the disk is full");
        case EROFS:
            return Tr("the disk may not be written");
        default:
            return std::strerror(error);
    }
}

}  // namespace

void CKeptGame::CannotKeep(const std::string& reason) {
    if (warned_ || warning_) return;
    // TRANSLATORS: %1 is the game folder, %2 the reason, a phrase such as "the disk is full".
    warning_ =
        Fill(Tr("Your game cannot be kept in %1: %2. It will be lost when the program ends."),
             {folder_, reason});
}

std::optional<std::string> CKeptGame::TakeWarning() {
    if (!warning_) return std::nullopt;
    warned_ = true;
    return std::exchange(warning_, std::nullopt);
}

bool CKeptGame::ClearName() {
    struct stat st {};
    if (::lstat(HostPath(path_).c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    if (!SetNameAside(path_)) {
        // TRANSLATORS: %1 is the file's name, %2 the system's reason.
        CannotKeep(Fill(Tr("%1 is not a file and cannot be renamed (%2)"),
                        {KEPT_GAME_FILE, std::strerror(errno)}));
        return false;
    }
    if (!warned_ && !warning_)
        // TRANSLATORS: %1 is the file's name, %2 the game folder, %3 the file's new name.
        warning_ = Fill(Tr("%1 in %2 was not a file: it has been renamed %3, and the game is kept "
                           "again from the next turn."),
                        {KEPT_GAME_FILE, folder_, std::string(KEPT_GAME_FILE) + ".bak"});
    return true;
}

std::optional<SavedGame> CKeptGame::TakeUp(const std::string& gameFolder) {
    folder_ = gameFolder;
    lock_ = std::make_unique<CFolderLock>(gameFolder);
    if (!lock_->Held()) {
        if (lock_->HeldByAnother())
            warning_ = Tr("Another copy of the game is running: this game will not be kept.");
        else
            CannotKeep(Tr("the game folder does not open"));
        lock_.reset();
        return std::nullopt;
    }
    path_ = gameFolder + KEPT_GAME_FILE;
    if (!ClearName()) {
        path_.clear();
        return std::nullopt;
    }
    const std::optional<Bytes> bytes = ReadWholeNamedFile(path_, MAX_GAME_FILE_BYTES);
    std::optional<SavedGame> saved = bytes ? DecodeSavedGame(*bytes) : std::nullopt;
    struct stat st {};
    if (!saved && ::lstat(HostPath(path_).c_str(), &st) == 0 && !KeepBackup(path_)) {
        CannotKeep(Fill(Tr("%1 does not read as a game and cannot be renamed"), {KEPT_GAME_FILE}));
        path_.clear();
        return saved;
    }
    file_ = std::make_unique<CFileWithSpare>(path_);
    return saved;
}

void CKeptGame::Keep(const Bytes& savedGame) {
    if (!file_ || !ClearName()) return;
    if (!file_->Save(savedGame)) CannotKeep(Reason(errno));
}

void CKeptGame::Forget() {
    if (file_) file_->Remove();
}

}  // namespace velmo
