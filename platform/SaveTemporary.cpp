#include "platform/SaveTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/FileIo.h"
#include "platform/HostPath.h"
#include "platform/SameFile.h"

namespace velmo {

namespace {

constexpr const char* TEMPORARY_PREFIX = ".velmo-tmp-";
constexpr size_t RANDOM_LENGTH = 6;
constexpr const char* OLD_TEMPORARY_MARK = ".tmp";
constexpr time_t STALE_AFTER_SECONDS = 60;
constexpr const char* LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsRandomPart(const std::string& text) {
    return text.size() == RANDOM_LENGTH && text.find_first_not_of(LETTERS) == std::string::npos;
}

// The files older builds wrote through a temporary under their own name. Another program's
// "notes.vsv" or "REPORT.VSN" is no file of the game's, whatever it ends with.
bool IsGameFileName(const std::string& name) {
    return name == "velmo.dat" || name == "velmot.dat" || name == "velmo.vsv" ||
           name == "velmo-kept.vsv";
}

bool IsOldStyleTemporary(const std::string& name) {
    const size_t tail = std::char_traits<char>::length(OLD_TEMPORARY_MARK) + RANDOM_LENGTH;
    if (name.size() <= tail) return false;
    const std::string base = name.substr(0, name.size() - tail);
    if (name.compare(base.size(), 4, OLD_TEMPORARY_MARK) != 0) return false;
    return IsRandomPart(name.substr(name.size() - RANDOM_LENGTH)) && IsGameFileName(base);
}

// A temporary of this player's that no save has touched for a minute. The change time is the
// one a program cannot set back; a date ahead of the clock says nothing of the file's age (a
// clock set back, a copy from a machine ahead of this one), so such a file is left alone.
bool IsStaleOwnFile(const struct stat& st, time_t now) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime <= now &&
           st.st_ctime <= now && now - st.st_ctime >= STALE_AFTER_SECONDS;
}

// Opens a temporary for its lease; a file made read-only may still be opened for writing.
// Without blocking: an open that breaks another holder's lease would wait for it.
UniqueFd OpenForLease(int folder, const std::string& name) {
    for (int mode : {O_RDONLY, O_WRONLY}) {
        UniqueFd fd(::openat(folder, name.c_str(), mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd) return fd;
    }
    return UniqueFd();
}

// Removes the temporary when it is an old file of this player's that nobody has open (a save
// of another copy holds its temporary open while it writes, another program its own file) and
// the name still leads to the file looked at. Its type is looked at before it is opened:
// opening a device or a pipe can have effects of its own. The system grants a write lease only
// to the one open descriptor of a file; where it grants none, nobody open cannot be told, and
// the file stays.
bool RemoveIfStale(int folder, const std::string& name, time_t now) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !IsStaleOwnFile(named, now))
        return false;
    UniqueFd fd = OpenForLease(folder, name);
    struct stat opened {};
    if (!fd || ::fstat(fd.Get(), &opened) != 0 || !SameFile(opened, named) ||
        !IsStaleOwnFile(opened, now))
        return false;
    if (::fcntl(fd.Get(), F_SETLEASE, F_WRLCK) != 0) return false;
    const bool same = ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                      SameFile(opened, named);
    const bool removed = same && ::unlinkat(folder, name.c_str(), 0) == 0;
    ::fcntl(fd.Get(), F_SETLEASE, F_UNLCK);
    return removed;
}

}  // namespace

std::string TemporaryName() {
    // Drawn from the system each time: a forked copy of the game must not repeat the names.
    std::random_device random;
    std::uniform_int_distribution<size_t> letter(0, std::char_traits<char>::length(LETTERS) - 1);
    std::string name = TEMPORARY_PREFIX;
    for (size_t i = 0; i < RANDOM_LENGTH; ++i) name += LETTERS[letter(random)];
    return name;
}

bool IsTemporaryName(const std::string& name) {
    const std::string prefix = TEMPORARY_PREFIX;
    if (name.rfind(prefix, 0) == 0) return IsRandomPart(name.substr(prefix.size()));
    return IsOldStyleTemporary(name);
}

bool WriteAllAt(int fd, const Bytes& bytes, off_t offset) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

UniqueFd CreateTemporary(int folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName();
        UniqueFd fd(::openat(folder, name.c_str(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd) {
            // The cleaners of this build see the open descriptor; those of older builds only
            // this lock. Where the file system keeps no locks, the age test protects it.
            ::flock(fd.Get(), LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    return UniqueFd();
}

int RemoveStaleTemporaries(const std::string& folder, int64_t now) {
    int fd = ::open(HostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (IsTemporaryName(name) && RemoveIfStale(fd, name, time_t(now))) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace velmo
