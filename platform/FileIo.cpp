#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

#include "platform/HostPath.h"
#include "platform/Paths.h"

namespace velmo {

namespace {

// Opened without blocking, so that a pipe put in a file's place cannot hold the game, and kept
// only when it is a plain file. Without `followLink`, a symbolic link is not opened at all.
UniqueFd OpenRegularFile(const std::string& host, bool followLink = true) {
    // Only plain files hold data: a device such as /dev/zero never ends and a pipe blocks the
    // open until someone writes, so a path from a shared skin that leads to one is not read.
    struct stat st {};
    if ((followLink ? ::stat : ::lstat)(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return UniqueFd();
    UniqueFd fd(
        ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLink ? 0 : O_NOFOLLOW)));
    if (!fd || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return UniqueFd();
    return fd;
}

ssize_t ReadSome(int fd, uint8_t* to, size_t count) {
    ssize_t got;
    do got = ::read(fd, to, count);
    while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

bool FileOpensForReading(const std::string& path) {
    std::string host = HostPath(path);
    if (!IsPlainFile(host)) return false;
    int fd = ::open(host.c_str(), O_RDONLY);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

UniqueFd OpenPlainFile(const std::string& path) {
    return OpenRegularFile(HostPath(path));
}

bool ReadAt(int fd, uint64_t offset, uint8_t* to, size_t count) {
    while (count > 0) {
        ssize_t got = ::pread(fd, to, count, off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got, offset += uint64_t(got), count -= size_t(got);
    }
    return true;
}

namespace {

std::optional<Bytes> ReadPrefix(const UniqueFd& fd, size_t limit) {
    struct stat st {};
    if (!fd || ::fstat(fd.Get(), &st) != 0) return std::nullopt;
    Bytes bytes;
    try {
        // One block of the file's size, so a big file costs its size once, not a doubling.
        bytes.resize(size_t(std::min<uint64_t>(uint64_t(std::max<off_t>(st.st_size, 0)), limit)));
        size_t held = 0;
        while (held < limit) {
            if (held < bytes.size()) {
                ssize_t got = ReadSome(fd.Get(), bytes.data() + held, bytes.size() - held);
                if (got < 0) return std::nullopt;
                if (got == 0) break;
                held += size_t(got);
                continue;
            }
            // A file may hold more than its size says (one under /proc, one that grows). Some
            // such files take only reads of whole records, so the step is not cut to the limit.
            uint8_t more[4096];
            ssize_t got = ReadSome(fd.Get(), more, sizeof more);
            if (got < 0) return std::nullopt;
            if (got == 0) break;
            size_t kept = std::min(size_t(got), limit - held);
            bytes.insert(bytes.end(), more, more + kept);
            held += kept;
        }
        bytes.resize(held);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<Bytes> ReadWhole(const UniqueFd& fd, size_t limit) {
    std::optional<Bytes> bytes = ReadPrefix(fd, limit == SIZE_MAX ? limit : limit + 1);
    if (bytes && bytes->size() > limit) return Bytes{};
    return bytes;
}

}  // namespace

std::optional<Bytes> ReadFilePrefix(const std::string& path, size_t limit) {
    return ReadPrefix(OpenRegularFile(HostPath(path)), limit);
}

std::optional<Bytes> ReadWholeFile(const std::string& path, size_t limit) {
    return ReadWhole(OpenRegularFile(HostPath(path)), limit);
}

std::optional<Bytes> ReadWholeNamedFile(const std::string& path, size_t limit) {
    return ReadWhole(OpenRegularFile(HostPath(path), false), limit);
}

}  // namespace velmo
