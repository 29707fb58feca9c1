// Saving files as the player's system expects of a write in place: what may not be written is
// refused, a file keeps its mode, its links and its other names, every name that can be
// created can be saved, and a save cut short leaves the old file whole wherever the folder
// lets a temporary be renamed over it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/FileIo.h"
#include "platform/HostPath.h"
#include "platform/SameFile.h"
#include "platform/SaveTemporary.h"

namespace velmo {

namespace {

// The mode a plain create gives a new file; reading the umask sets it, so it is read once,
// before anything else can run.
const mode_t NEW_FILE_MODE = [] {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mode_t(0666 & ~mask);
}();

constexpr const char* BACKUP_SUFFIX = ".bak";

// Where a save goes: a name in an open folder, so that no step depends on the folder's path.
struct Target {
    UniqueFd folder;
    std::string name;
};

// The folder and name of `host`; for a symbolic link, of the file it finally leads to.
// False when the link leads nowhere or the folder does not open.
bool FindTarget(const std::string& host, bool followLink, Target& target) {
    std::string path = host;
    struct stat st {};
    if (followLink && ::lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* resolved = ::realpath(host.c_str(), nullptr);
        if (!resolved) return false;
        path = resolved;
        std::free(resolved);
    }
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    target.name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (target.name.empty()) return false;
    // A folder that may be entered but not listed still takes names relative to it.
    for (int mode : {O_RDONLY, O_PATH}) {
        target.folder = UniqueFd(::open(folder.c_str(), mode | O_DIRECTORY | O_CLOEXEC));
        if (target.folder) return true;
    }
    return false;
}

// More names than the file's own and its backup's: a rename would leave them on the old content.
bool HasOtherNames(const Target& t, const struct stat& st) {
    if (st.st_nlink <= 1) return false;
    if (st.st_nlink > 2) return true;
    struct stat backup {};
    const std::string backupName = t.name + BACKUP_SUFFIX;
    return ::fstatat(t.folder.Get(), backupName.c_str(), &backup, AT_SYMLINK_NOFOLLOW) != 0 ||
           !SameFile(st, backup);
}

void SyncFolder(const Target& t) {
    ::fsync(t.folder.Get());  // fails harmlessly on a folder opened only by path
}

// Writes over the open file, keeping the old content whole as long as it can: the space is
// reserved first, so a full disk fails before anything is overwritten.
bool WriteInPlace(int fd, const struct stat& st, const Bytes& bytes) {
    const off_t size = off_t(bytes.size());
    if (size > st.st_size) {
        if (const int error = ::posix_fallocate(fd, st.st_size, size - st.st_size); error != 0) {
            ::ftruncate(fd, st.st_size);
            errno = error;
            return false;
        }
    }
    return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
}

enum class TemporaryOutcome { Written, Failed, FolderRefuses };

// Writes a complete temporary in the target's folder, with the old file's owner, group and
// mode (`old`) or a new file's mode, and hands it to `place`, which puts it under the target's
// name. The temporary is gone afterwards, whatever happened.
template <typename Fill, typename Place>
TemporaryOutcome WriteTemporary(const Target& t, const struct stat* old, Fill&& fill,
                                Place&& place) {
    std::string name;
    UniqueFd fd = CreateTemporary(t.folder.Get(), name);
    if (!fd)
        return errno == EACCES || errno == EPERM ? TemporaryOutcome::FolderRefuses
                                                 : TemporaryOutcome::Failed;
    if (old && ::fchown(fd.Get(), old->st_uid, old->st_gid) != 0)
        ::fchown(fd.Get(), uid_t(-1), old->st_gid);  // the group alone, where the player may
    const mode_t mode = old ? old->st_mode & 07777 : NEW_FILE_MODE;
    bool ok =
        ::fchmod(fd.Get(), mode) == 0 && fill(fd.Get()) && ::fsync(fd.Get()) == 0 && place(name);
    int error = errno;  // why it failed, for the player, whatever the clearing up meets
    // The lock holds until the temporary's name is gone or it has become the file.
    if (!ok || place.keepsTemporaryName) ::unlinkat(t.folder.Get(), name.c_str(), 0);
    if (!fd.Close() && ok) ok = false, error = errno;
    if (ok) SyncFolder(t);
    errno = error;
    return ok ? TemporaryOutcome::Written : TemporaryOutcome::Failed;
}

struct WriteBytes {
    const Bytes& bytes;
    bool operator()(int fd) const { return WriteAllAt(fd, bytes, 0); }
};

// At most `limit` bytes of an open file from its start, by the kernel where it can (a shared
// extent on some file systems).
struct CopyPrefix {
    int from;
    size_t limit;
    bool operator()(int to) const {
        off_t in = 0, out = 0;
        for (size_t left = limit; left > 0;) {
            ssize_t n = ::copy_file_range(from, &in, to, &out, left, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) return true;
            if (n < 0) return in == 0 && CopyByReading(to);
            left -= size_t(n);
        }
        return true;
    }
    // Where the kernel copies nothing between these two files.
    bool CopyByReading(int to) const {
        std::vector<uint8_t> block(size_t(64) << 10);
        for (off_t at = 0; size_t(at) < limit;) {
            ssize_t n = ::pread(from, block.data(), std::min(block.size(), limit - size_t(at)), at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n == 0;
            if (!WriteAllAt(to, Bytes(block.begin(), block.begin() + n), at)) return false;
            at += n;
        }
        return true;
    }
};

struct RenameOver {
    const Target& t;
    bool keepsTemporaryName = false;
    bool operator()(const std::string& temporary) const {
        return ::renameat(t.folder.Get(), temporary.c_str(), t.folder.Get(), t.name.c_str()) == 0;
    }
};

struct LinkBeside {
    const Target& t;
    bool keepsTemporaryName = true;
    // A link never replaces a name, so a file that appeared meanwhile is never lost.
    bool operator()(const std::string& temporary) const {
        return ::linkat(t.folder.Get(), temporary.c_str(), t.folder.Get(), t.name.c_str(), 0) == 0;
    }
};

}  // namespace

namespace {

bool Save(const std::string& path, const Bytes& bytes, bool followLink) {
    Target t;
    if (!FindTarget(HostPath(path), followLink, t)) return false;
    struct stat st {};
    if (::fstatat(t.folder.Get(), t.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return false;
        return WriteTemporary(t, nullptr, WriteBytes{bytes}, RenameOver{t}) ==
               TemporaryOutcome::Written;
    }
    if (!S_ISREG(st.st_mode)) {  // checked before opening: a pipe would block
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // Opening it for writing asks the system what a write in place would be allowed.
    UniqueFd file(
        ::openat(t.folder.Get(), t.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (HasOtherNames(t, st)) return WriteInPlace(file.Get(), st, bytes);
    switch (WriteTemporary(t, &st, WriteBytes{bytes}, RenameOver{t})) {
        case TemporaryOutcome::Written:
            return true;
        case TemporaryOutcome::FolderRefuses:
            return WriteInPlace(file.Get(), st, bytes);
        case TemporaryOutcome::Failed:
            break;
    }
    return false;
}

}  // namespace

bool SaveFile(const std::string& path, const Bytes& bytes) {
    return Save(path, bytes, true);
}

bool SaveNamedFile(const std::string& path, const Bytes& bytes) {
    return Save(path, bytes, false);
}

bool SetNameAside(const std::string& path) {
    Target t;
    if (!FindTarget(HostPath(path), false, t)) return false;
    const std::string backupName = t.name + BACKUP_SUFFIX;
    if (::renameat(t.folder.Get(), t.name.c_str(), t.folder.Get(), backupName.c_str()) != 0)
        return false;
    SyncFolder(t);
    return true;
}

bool SaveNewFile(const std::string& path, const Bytes& bytes) {
    Target t;
    if (!FindTarget(HostPath(path), false, t)) return false;
    struct stat st {};
    if (::fstatat(t.folder.Get(), t.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return false;
    return WriteTemporary(t, nullptr, WriteBytes{bytes}, LinkBeside{t}) ==
           TemporaryOutcome::Written;
}

namespace {

// Room for `bytes` more that still leaves as much free: a backup never fills the disk.
bool HasRoomFor(int folder, uint64_t bytes) {
    struct statvfs fs {};
    return ::fstatvfs(folder, &fs) == 0 && uint64_t(fs.f_bavail) * fs.f_frsize / 2 >= bytes;
}

// A copy of what the game can read of the file, beside it, renamed over the older backup.
bool CopyAside(const Target& t, int file, const struct stat& st) {
    const size_t limit = size_t(std::min<uint64_t>(uint64_t(st.st_size), MAX_GAME_FILE_BYTES));
    const Target backup{UniqueFd(::dup(t.folder.Get())), t.name + BACKUP_SUFFIX};
    return backup.folder && HasRoomFor(backup.folder.Get(), limit) &&
           WriteTemporary(backup, &st, CopyPrefix{file, limit}, RenameOver{backup}) ==
               TemporaryOutcome::Written;
}

}  // namespace

// The file itself becomes the backup, whatever its size, in one rename: the live file never
// has a second name, even for a moment a kill can hit, so every later save still replaces it
// whole. A copy is made only where a rename would lose something: a symbolic link would lead
// nowhere and the save that follows would be refused; further hard links would stay on the
// damaged bytes while the game's name went on to new ones; a read-only file would give way to
// a save it refuses.
bool KeepBackup(const std::string& path) {
    Target t;
    const std::string host = HostPath(path);
    if (!FindTarget(host, true, t)) return false;
    struct stat st {};
    if (::fstatat(t.folder.Get(), t.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
        return false;
    struct stat named {};
    const bool linked = ::lstat(host.c_str(), &named) != 0 || S_ISLNK(named.st_mode);
    // A file the player may not write is not moved out of the way of the save that follows:
    // that save is refused, as it would be in place.
    const bool writable = UniqueFd(::openat(t.folder.Get(), t.name.c_str(),
                                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))
                              .Get() >= 0;
    const std::string backupName = t.name + BACKUP_SUFFIX;
    if (!linked && writable && st.st_nlink == 1 &&
        ::renameat(t.folder.Get(), t.name.c_str(), t.folder.Get(), backupName.c_str()) == 0)
        return true;
    UniqueFd file(
        ::openat(t.folder.Get(), t.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file && ::fstat(file.Get(), &st) == 0 && S_ISREG(st.st_mode) &&
           CopyAside(t, file.Get(), st);
}

}  // namespace velmo
