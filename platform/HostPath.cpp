#include "platform/HostPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/Paths.h"

namespace velmo {

namespace {

// The longest path the system opens. Anything longer names no file, so it is not looked up:
// a skin file of a hundred thousand components would otherwise cost a folder listing each.
constexpr size_t HOST_PATH_MAX = 4096;

bool EqualNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

bool Exists(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// An open folder, from which the next component is looked up in one step however deep the
// folder lies: looking up each prefix from the start instead costs time in the square of the
// depth.
class Folder {
  public:
    explicit Folder(bool root) : fd_(::open(root ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder() { Close(); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool Open() const { return fd_ >= 0; }
    bool Has(const std::string& name) const {
        struct stat st;
        return Open() && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }
    // The entry whose name equals `name` but for letter case, or nothing.
    std::string Match(const std::string& name) const {
        int listing = Open() ? ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (listing < 0) return {};
        DIR* dir = ::fdopendir(listing);
        if (!dir) {
            ::close(listing);
            return {};
        }
        std::string found;
        while (const dirent* entry = ::readdir(dir))
            if (EqualNoCase(name, entry->d_name)) {
                found = entry->d_name;
                break;
            }
        ::closedir(dir);
        return found;
    }
    // Steps into the folder `name`; afterwards Open() tells whether it is one.
    void Enter(const std::string& name) {
        int next = Open() ? ::openat(fd_, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
        Close();
        fd_ = next;
    }

  private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

}  // namespace

std::string HostPath(const std::string& storedName) {
    std::string slashed = storedName;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.empty() || slashed.size() > HOST_PATH_MAX || Exists(slashed)) return slashed;

    // Component by component, appending to one string. Below a component that matches nothing
    // nothing can exist, so the rest is taken as given without looking.
    std::string result = slashed.front() == '/' ? "/" : "";
    Folder folder(slashed.front() == '/');
    size_t start = 0;
    while (start < slashed.size() && folder.Open()) {
        size_t end = std::min(slashed.find('/', start), slashed.size());
        std::string name = slashed.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        if (name != "." && name != ".." && !folder.Has(name)) {
            std::string match = folder.Match(name);
            if (!match.empty()) name = match;
        }
        if (!result.empty() && result.back() != '/') result += '/';
        result += name;
        if (start < slashed.size()) folder.Enter(name);
    }
    if (start < slashed.size()) {  // the rest, as given
        if (!result.empty() && result.back() != '/') result += '/';
        result += slashed.substr(start);
    }
    if (slashed.back() == '/' && (result.empty() || result.back() != '/')) result += '/';
    return result;
}

bool SameFolder(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && S_ISDIR(first.st_mode) &&
           ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::string NormalisePath(const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return LexicallyNormal(AbsolutePath(slashed));
}

}  // namespace velmo
