#include "platform/SaveTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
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
    return text.size() == RANDOM_LENGTH &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), text.end() - std::ptrdiff_t(tail.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The files older builds wrote through a temporary: the settings, the best players, the kept
// game, and saved games and skins under any name. Another program's "*.dat" is not ours.
bool IsGameFileName(const std::string& name) {
    return name == "velmo.dat" || name == "velmot.dat" || name == "velmo-kept.vsv" ||
           EndsWithNoCase(name, ".vsv") || EndsWithNoCase(name, ".vsn");
}

bool IsOldStyleTemporary(const std::string& name) {
    const size_t tail = std::char_traits<char>::length(OLD_TEMPORARY_MARK) + RANDOM_LENGTH;
    if (name.size() <= tail) return false;
    const std::string base = name.substr(0, name.size() - tail);
    if (name.compare(base.size(), 4, OLD_TEMPORARY_MARK) != 0) return false;
    return IsRandomPart(name.substr(name.size() - RANDOM_LENGTH)) && IsGameFileName(base);
}

// A clock set back, or a file copied from a machine ahead of this one, dates a temporary in
// the future: it is as old as any other then.
bool IsStale(const struct stat& st, time_t now) {
    return st.st_mtime > now || now - st.st_mtime >= STALE_AFTER_SECONDS;
}

// Opens a temporary for its lock; a file made read-only may still be opened for writing.
UniqueFd OpenForLock(int folder, const std::string& name) {
    for (int mode : {O_RDONLY, O_WRONLY}) {
        UniqueFd fd(::openat(folder, name.c_str(), mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd) return fd;
    }
    return UniqueFd();
}

// Removes the temporary when it is an old regular file, no save holds its lock and the name
// still leads to the file that was locked. Its type is looked at before it is opened: opening
// a device or a pipe can have effects of its own.
bool RemoveIfStale(int folder, const std::string& name, time_t now) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode) || !IsStale(named, now))
        return false;
    UniqueFd fd = OpenForLock(folder, name);
    struct stat opened {};
    if (!fd || ::fstat(fd.Get(), &opened) != 0 || !SameFile(opened, named) || !IsStale(opened, now))
        return false;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return false;
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !SameFile(opened, named))
        return false;
    return ::unlinkat(folder, name.c_str(), 0) == 0;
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

UniqueFd CreateTemporary(int folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName();
        UniqueFd fd(::openat(folder, name.c_str(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd) {
            // Without locks (some network file systems) the age test alone protects it.
            ::flock(fd.Get(), LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    return UniqueFd();
}

int RemoveStaleTemporaries(const std::string& folder) {
    int fd = ::open(HostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    const time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (IsTemporaryName(name) && RemoveIfStale(fd, name, now)) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace velmo
