#include "app/KeptGame.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostPath.h"

namespace velmo {

namespace {

bool NameTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(HostPath(path).c_str(), &st) == 0;
}

// Never a folder that took the name meanwhile.
void RemoveName(const std::string& path) {
    const std::string host = HostPath(path);
    struct stat st {};
    if (::lstat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) ::unlink(host.c_str());
}

// The backup holds the file; the name is free for the games to come. False, with the file
// left alone, when no backup can be made (a folder, a folder that takes no new name).
bool SetAside(const std::string& path) {
    if (!KeepBackup(path)) return false;
    RemoveName(path);  // already gone where the file itself became the backup
    return true;
}

}  // namespace

std::optional<SavedGame> CKeptGame::TakeUp(const std::string& gameFolder) {
    lock_ = std::make_unique<CFolderLock>(gameFolder);
    if (!lock_->Held()) {
        lock_.reset();
        return std::nullopt;
    }
    const std::string path = gameFolder + KEPT_GAME_FILE;
    const std::optional<Bytes> bytes = ReadWholeFile(path, MAX_GAME_FILE_BYTES);
    std::optional<SavedGame> saved = bytes ? DecodeSavedGame(*bytes) : std::nullopt;
    if (!saved && (bytes || NameTaken(path)) && !SetAside(path)) return std::nullopt;
    path_ = path;
    return saved;
}

void CKeptGame::Keep(const Bytes& savedGame) {
    if (!path_.empty()) SaveFile(path_, savedGame);
}

void CKeptGame::Forget() {
    if (!path_.empty()) RemoveName(path_);
}

}  // namespace velmo
