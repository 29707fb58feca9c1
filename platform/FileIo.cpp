#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/HostPath.h"

namespace velmo {

namespace {

bool WriteAll(int fd, const Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Writes `bytes` into a fresh temporary file beside `target`; returns its path or "".
std::string WriteTemporary(const std::string& target, const Bytes& bytes) {
    std::string pattern = target + ".tmpXXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {};
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(pattern.c_str());
        return {};
    }
    ::chmod(pattern.c_str(), 0644);
    return pattern;
}

void SyncFolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Only plain files hold data: a device such as /dev/zero never ends and a pipe blocks the
// open until someone writes, so a path from a shared skin that leads to one must not be read.
bool IsRegularFile(const std::string& host) {
    struct stat st {};
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool FileOpensForReading(const std::string& path) {
    std::string host = HostPath(path);
    if (!IsRegularFile(host)) return false;
    int fd = ::open(host.c_str(), O_RDONLY);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<Bytes> ReadWholeFile(const std::string& path) {
    std::string host = HostPath(path);
    if (!IsRegularFile(host)) return std::nullopt;
    std::ifstream in(host, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes;
    try {
        // One block of the file's size, so a big file costs its size once, not a doubling.
        std::error_code ec;
        uintmax_t size = std::filesystem::file_size(host, ec);
        if (!ec) bytes.reserve(size_t(size));
        char chunk[65536];
        while (in) {
            in.read(chunk, sizeof chunk);
            bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, const Bytes& bytes) {
    std::string host = HostPath(path);
    std::string temp = WriteTemporary(host, bytes);
    if (temp.empty()) return false;
    if (::rename(temp.c_str(), host.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolderOf(host);
    return true;
}

bool CreateFileAtomically(const std::string& path, const Bytes& bytes) {
    std::string host = HostPath(path);
    std::string temp = WriteTemporary(host, bytes);
    if (temp.empty()) return false;
    // link() refuses an existing target, so a file that appeared meanwhile is never replaced.
    bool ok = ::link(temp.c_str(), host.c_str()) == 0;
    ::unlink(temp.c_str());
    if (ok) SyncFolderOf(host);
    return ok;
}

}  // namespace velmo
