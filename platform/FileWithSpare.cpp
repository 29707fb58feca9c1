#include "platform/FileWithSpare.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/HostPath.h"
#include "platform/SameFile.h"
#include "platform/SaveTemporary.h"

namespace velmo {

namespace {

bool IsUnder(int folder, const std::string& name, const struct stat& st) {
    struct stat named {};
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, st);
}

// Owner, group and mode as the file has them, so that trading names changes neither.
void TakeLooks(int spare, const struct stat& file) {
    struct stat st {};
    if (::fstat(spare, &st) != 0) return;
    if (st.st_uid != file.st_uid || st.st_gid != file.st_gid) {
        if (::fchown(spare, file.st_uid, file.st_gid) != 0)
            ::fchown(spare, uid_t(-1), file.st_gid);  // the group alone, where the player may
    }
    if ((st.st_mode & 07777) != (file.st_mode & 07777)) ::fchmod(spare, file.st_mode & 07777);
}

}  // namespace

CFileWithSpare::CFileWithSpare(std::string path) : path_(std::move(path)) {}

CFileWithSpare::~CFileWithSpare() {
    DropSpare();
}

// The folder as its path finds it now: one mounted or moved there meanwhile gets a spare of its
// own, and the old spare goes from the old folder.
void CFileWithSpare::OpenFolder() {
    const std::string host = HostPath(path_);
    const std::string::size_type slash = host.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : host.substr(0, slash + 1);
    name_ = slash == std::string::npos ? host : host.substr(slash + 1);
    UniqueFd now(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {
    }, before{};
    if (now && folder_ && ::fstat(now.Get(), &st) == 0 && ::fstat(folder_.Get(), &before) == 0 &&
        SameFile(st, before))
        return;
    DropSpare();
    folder_ = std::move(now);
}

bool CFileWithSpare::Save(const Bytes& bytes) {
    OpenFolder();
    struct stat st {};
    if (!folder_ || name_.empty() ||
        ::fstatat(folder_.Get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
        DropSpare();
        return SaveNamedFile(path_, bytes);
    }
    // Opening it for writing asks the system what a write in place would be allowed.
    UniqueFd file(
        ::openat(folder_.Get(), name_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) return false;
    if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
        return SaveNamedFile(path_, bytes);
    switch (SaveThroughSpare(st, bytes)) {
        case Outcome::Saved:
            return true;
        case Outcome::Failed:
            return false;
        case Outcome::NoSpare:
            break;
    }
    DropSpare();
    return SaveNamedFile(path_, bytes);
}

CFileWithSpare::Outcome CFileWithSpare::SaveThroughSpare(const struct stat& st,
                                                         const Bytes& bytes) {
    if (!spare_ && !MakeSpare(st)) return Outcome::NoSpare;
    struct stat spare {};
    if (::fstat(spare_.Get(), &spare) != 0 || !IsUnder(folder_.Get(), spareName_, spare))
        return Outcome::NoSpare;  // taken away meanwhile: a new one next time
    TakeLooks(spare_.Get(), st);
    if (!WriteAllAt(spare_.Get(), bytes, 0) ||
        (off_t(bytes.size()) != spare.st_size && ::ftruncate(spare_.Get(), off_t(bytes.size()))) ||
        ::fsync(spare_.Get()) != 0)
        return Outcome::Failed;
    if (::renameat2(folder_.Get(), spareName_.c_str(), folder_.Get(), name_.c_str(),
                    RENAME_EXCHANGE) != 0)
        return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? Outcome::NoSpare
                                                                      : Outcome::Failed;
    ::fsync(folder_.Get());
    // The file's old self, now under the spare's name, is the next spare.
    UniqueFd next(::openat(folder_.Get(), spareName_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat old {};
    if (next && ::fstat(next.Get(), &old) == 0 && SameFile(old, st) &&
        ::flock(next.Get(), LOCK_EX | LOCK_NB) == 0) {
        spare_ = std::move(next);
    } else {
        spare_ = UniqueFd();
        ::unlinkat(folder_.Get(), spareName_.c_str(), 0);
    }
    return Outcome::Saved;
}

bool CFileWithSpare::MakeSpare(const struct stat& st) {
    spare_ = CreateTemporary(folder_.Get(), spareName_);
    if (!spare_) return false;
    TakeLooks(spare_.Get(), st);
    return true;
}

void CFileWithSpare::DropSpare() {
    if (!spare_) return;
    struct stat st {};
    if (::fstat(spare_.Get(), &st) == 0 && IsUnder(folder_.Get(), spareName_, st))
        ::unlinkat(folder_.Get(), spareName_.c_str(), 0);
    spare_ = UniqueFd();
}

void CFileWithSpare::Remove() {
    DropSpare();
    const std::string host = HostPath(path_);
    struct stat st {};
    if (::lstat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) ::unlink(host.c_str());
}

}  // namespace velmo
