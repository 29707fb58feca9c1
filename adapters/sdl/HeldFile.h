// A file opened once and read only through that descriptor for as long as the program runs, so
// that a package upgrade that replaces or removes it changes nothing until the next start. Only
// a plain file is held: a pipe never ends its read and a device may never end at all. Each read
// is checked and bounded in time: a file truncated or rewritten under the descriptor fails the
// read, and so does a read that a hung disk or network mount keeps longer than READ_PATIENCE.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/UniqueFd.h"

namespace velmo {

inline constexpr std::chrono::milliseconds READ_PATIENCE{2000};
// The thread that reads for the callers, which never wait on the disk themselves.
inline constexpr const char* FILE_READER_THREAD_NAME = "velmo-read";

class CHeldFile {
  public:
    // How the reader thread reads: as velmo::ReadAt, exactly `count` bytes or false.
    using Reader = bool (*)(int fd, uint64_t offset, uint8_t* to, size_t count);

    // Nothing when the path leads to no plain file that opens for reading.
    static std::shared_ptr<CHeldFile> Open(const std::string& path,
                                           std::chrono::milliseconds patience = READ_PATIENCE,
                                           Reader reader = nullptr);
    ~CHeldFile();
    CHeldFile(const CHeldFile&) = delete;
    CHeldFile& operator=(const CHeldFile&) = delete;

    // Exactly `count` bytes at `offset`, or false. While a read that took too long is still
    // under way every later one fails at once: it would only wait behind it.
    bool ReadAt(uint64_t offset, uint8_t* to, size_t count);
    // The size the file had when it was opened.
    uint64_t SizeAtOpen() const { return size_; }

  private:
    // What the reader thread shares with the callers; it outlives a reader left stuck at exit.
    struct Shared {
        UniqueFd fd;
        std::mutex mutex;
        std::condition_variable asked, answered;
        bool pending = false, done = false, ok = false, abandoned = false, quit = false;
        uint64_t offset = 0;
        std::vector<uint8_t> buffer;
        Reader reader = nullptr;
    };
    CHeldFile(UniqueFd fd, uint64_t size, std::chrono::milliseconds patience, Reader reader);
    static void Serve(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    const uint64_t size_;
    const std::chrono::milliseconds patience_;
    std::mutex callers_;  // one read at a time
    std::thread reader_;  // started by the first read, under callers_
};

}  // namespace velmo
