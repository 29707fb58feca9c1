#include "app/KeptGame.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/HostPath.h"

namespace velmo {

namespace {

constexpr const char* ANOTHER_COPY_RUNS =
    "Another copy of the game is running: this game will not be kept.";

// Why a write failed, in the player's words where the cause is a common one.
std::string Reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return std::string(KEPT_GAME_FILE) + " may not be written";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EROFS:
            return "the disk may not be written";
        default:
            return std::strerror(error);
    }
}

}  // namespace

void CKeptGame::CannotKeep(const std::string& reason) {
    if (warned_ || warning_) return;
    warning_ = "Your game cannot be kept in " + folder_ + ": " + reason +
               ". It will be lost when the program ends.";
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
        CannotKeep(std::string(KEPT_GAME_FILE) + " is not a file and cannot be renamed (" +
                   std::strerror(errno) + ")");
        return false;
    }
    if (!warned_ && !warning_)
        warning_ = std::string(KEPT_GAME_FILE) + " in " + folder_ +
                   " was not a file: it has been renamed " + KEPT_GAME_FILE +
                   ".bak, and the game is kept again from the next turn.";
    return true;
}

std::optional<SavedGame> CKeptGame::TakeUp(const std::string& gameFolder) {
    folder_ = gameFolder;
    lock_ = std::make_unique<CFolderLock>(gameFolder);
    if (!lock_->Held()) {
        if (lock_->HeldByAnother())
            warning_ = ANOTHER_COPY_RUNS;
        else
            CannotKeep("the game folder does not open");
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
        CannotKeep(std::string(KEPT_GAME_FILE) + " does not read as a game and cannot be renamed");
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
