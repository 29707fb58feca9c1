/*
 * Reads a file on a separate thread, so that a caller can give up on a slow read. ReadAt leaves a
 * request in Shared, Serve fills the buffer with the mutex released, and ReadAt copies the bytes
 * out. A request given up stays pending until Serve has finished it.
 */
#include "adapters/sdl/HeldFile.h"

#include <pthread.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/FileIo.h"

namespace velmo {

std::shared_ptr<CHeldFile> CHeldFile::Open(const std::string& path,
                                           std::chrono::milliseconds patience, Reader reader) {
    UniqueFd fd = OpenPlainFile(path);
    struct stat st {};
    if (!fd || ::fstat(fd.Get(), &st) != 0) return nullptr;
    return std::shared_ptr<CHeldFile>(new CHeldFile(std::move(fd), uint64_t(st.st_size), patience,
                                                    reader ? reader : velmo::ReadAt));
}

CHeldFile::CHeldFile(UniqueFd fd, uint64_t size, std::chrono::milliseconds patience, Reader reader)
    : shared_(std::make_shared<Shared>()), size_(size), patience_(patience) {
    shared_->fd = std::move(fd);
    shared_->reader = reader;
}

// A reader stuck in the kernel is left behind: the program's end does not wait for it.
CHeldFile::~CHeldFile() {
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    // ReadAt clears the flag whenever it gets an answer, so a read still pending here is one its
    // caller gave up.
    const bool stuck = shared_->pending;
    lock.unlock();
    shared_->asked.notify_one();
    if (!reader_.joinable()) return;
    if (stuck)
        reader_.detach();
    else
        reader_.join();
}

// Static, and working on the shared state alone, so that a detached reader touches nothing of the
// destroyed object.
void CHeldFile::Serve(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->asked.wait(lock,
                           [&] { return shared->quit || (shared->pending && !shared->done); });
        if (shared->quit && !shared->pending) return;
        // The buffer is the reader's alone while a read is pending.
        uint8_t* to = shared->buffer.data();
        const size_t count = shared->buffer.size();
        lock.unlock();
        const bool ok = shared->reader(shared->fd.Get(), shared->offset, to, count);
        lock.lock();
        // Nobody waits for this result: it is dropped, and clearing pending lets ReadAt take
        // requests again.
        if (shared->abandoned) {
            shared->pending = shared->abandoned = false;
            std::vector<uint8_t>().swap(shared->buffer);
            if (shared->quit) return;
            continue;
        }
        shared->ok = ok;
        shared->done = true;
        shared->answered.notify_one();
    }
}

bool CHeldFile::ReadAt(uint64_t offset, uint8_t* to, size_t count) {
    std::lock_guard one(callers_);
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    // With one caller at a time, this can only be a read given up earlier.
    if (s.pending) return false;
    if (!reader_.joinable())
        reader_ = std::thread([shared = shared_] {
            pthread_setname_np(pthread_self(), FILE_READER_THREAD_NAME);
            Serve(shared);
        });
    // Sized before pending is set, so that a failed allocation leaves no request behind.
    try {
        s.buffer.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    s.offset = offset;
    s.pending = true;
    s.done = false;
    s.asked.notify_one();
    // After a timeout the late bytes land in the shared buffer, never in the caller's memory,
    // which may be gone by then.
    if (!s.answered.wait_for(lock, patience_, [&] { return s.done; })) {
        s.abandoned = true;
        return false;
    }
    const bool ok = s.ok;
    if (ok && count > 0) std::memcpy(to, s.buffer.data(), count);
    std::vector<uint8_t>().swap(s.buffer);
    s.pending = s.done = false;
    return ok;
}

}  // namespace velmo
