#include "platform/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

namespace velmo {

namespace {

// The system's own link to the process's current folder: a path through it is looked up from
// that folder, however long the folder's own path is.
constexpr const char* CURRENT_FOLDER_LINK = "/proc/self/cwd";

enum class EntryKind { PlainFile, Folder, Other };

// What a listed entry is: a link as what it leads to for files, but never as a folder.
EntryKind KindOf(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG) return EntryKind::PlainFile;
    if (entry.d_type == DT_DIR) return EntryKind::Folder;
    struct stat st {};
    if (entry.d_type == DT_UNKNOWN) {
        if (::fstatat(folder, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
        if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
        if (S_ISREG(st.st_mode)) return EntryKind::PlainFile;
    }
    return ::fstatat(folder, entry.d_name, &st, 0) == 0 && S_ISREG(st.st_mode)
               ? EntryKind::PlainFile
               : EntryKind::Other;
}

// Walks the open folder `fd` (taken over), whose path relative to the walk's start is `below`.
// Sets `stopped` when `visit` asks to stop.
int WalkFolder(int fd, const std::string& below,
               const std::function<bool(const std::string&)>& visit, bool& stopped) {
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        int error = errno;
        if (fd >= 0) ::close(fd);
        return error;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string relative = JoinPath(below, name);
        EntryKind kind = KindOf(::dirfd(dir), *entry);
        if (kind == EntryKind::PlainFile && !visit(relative)) stopped = true;
        if (kind == EntryKind::Folder)
            error = WalkFolder(::openat(::dirfd(dir), name.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                               relative, visit, stopped);
        if (stopped || error) break;
    }
    ::closedir(dir);
    return error;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || (!name.empty() && name.front() == '/')) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::string ParentPath(const std::string& path) {
    size_t end = path.find_last_not_of('/');
    if (end == std::string::npos) return path;  // empty, or the root alone
    if (end + 1 == path.size()) {
        end = path.rfind('/', end);
        if (end == std::string::npos) return {};
    } else {
        end = end + 1;  // a trailing '/' ends the path with an empty name
    }
    while (end > 0 && path[end - 1] == '/') --end;
    return end == 0 ? "/" : path.substr(0, end);
}

std::string FileName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string LexicallyNormal(const std::string& path) {
    if (path.find_first_not_of('/') == std::string::npos) return path;  // the root as written
    const bool absolute = path.front() == '/';
    std::vector<std::string> names;
    bool trailingSlash = false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string name = path.substr(start, end - start);
        start = end + 1;
        const bool last = start > path.size();
        if (name.empty()) {
            if (last) trailingSlash = !names.empty();
            continue;
        }
        trailingSlash = false;
        if (name == ".") {
            trailingSlash = last && !names.empty();
        } else if (name != "..") {
            names.push_back(name);
        } else if (!names.empty() && names.back() != "..") {
            names.pop_back();
            trailingSlash = last && !names.empty();
        } else if (!absolute) {
            names.push_back(name);
        }
    }
    std::string normal = absolute ? "/" : "";
    for (size_t i = 0; i < names.size(); ++i) normal += (i ? "/" : "") + names[i];
    if (trailingSlash && names.back() != "..") normal += '/';
    return normal.empty() ? "." : normal;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return JoinPath(CurrentFolder(), path);
}

std::string CurrentFolder() {
    std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    std::string path = folder ? std::string(folder.get()) : std::string();
    if (folder && path.size() + 1 + NAME_MAX < PATH_MAX) return path;
    // Too long to open names by, or not spelled at all (past the limit the C library reads every
    // folder above, and one may be unreadable): the link leads there unless the folder is gone.
    struct stat st {};
    if (::stat(CURRENT_FOLDER_LINK, &st) == 0 && S_ISDIR(st.st_mode) && st.st_nlink > 0)
        return CURRENT_FOLDER_LINK;
    return path;
}

std::string LinkTarget(const std::string& link) {
    std::string target(256, '\0');
    for (;;) {
        ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
        if (length < 0) return {};
        if (size_t(length) < target.size()) {
            target.resize(size_t(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsPlainFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int WalkPlainFiles(const std::string& folder,
                   const std::function<bool(const std::string& relative)>& visit) {
    bool stopped = false;
    return WalkFolder(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "", visit,
                      stopped);
}

}  // namespace velmo
