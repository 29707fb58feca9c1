#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/HostPath.h"

namespace velmo {

namespace {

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

std::optional<Bytes> ReadWholeFile(const std::string& path, size_t limit) {
    std::string host = HostPath(path);
    if (!IsRegularFile(host)) return std::nullopt;
    std::ifstream in(host, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes;
    try {
        // One block of the file's size, so a big file costs its size once, not a doubling.
        std::error_code ec;
        uintmax_t size = std::filesystem::file_size(host, ec);
        if (!ec) bytes.reserve(size_t(std::min<uintmax_t>(size, limit)));
        char chunk[65536];
        while (in) {
            in.read(chunk, sizeof chunk);
            if (size_t(in.gcount()) > limit - bytes.size()) return Bytes{};
            bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace velmo
