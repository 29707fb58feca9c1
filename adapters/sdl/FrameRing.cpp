#include "adapters/sdl/FrameRing.h"

#include <algorithm>
#include <cstring>

namespace velmo {

void CFrameRing::Write(const int16_t* stereo, size_t frames) {
    // The counter only grows, and its remainder is the place in the ring. With a capacity of 2048,
    // 1024 frames from place 1536 split into 512 at the end and 512 at the beginning.
    const size_t start = size_t(written_.load() % capacity_);
    const size_t first = std::min(frames, capacity_ - start);
    std::memcpy(&samples_[2 * start], stereo, 2 * first * sizeof(int16_t));
    std::memcpy(samples_.data(), stereo + 2 * first, 2 * (frames - first) * sizeof(int16_t));
    {
        // Raised only after the samples are in place, and under the lock, so that a reader between
        // its check and its sleep cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        written_ += frames;
    }
    more_.notify_one();
}

void CFrameRing::Copy(int16_t* to, size_t from, size_t frames) const {
    const size_t first = std::min(frames, capacity_ - from);
    std::memcpy(to, &samples_[2 * from], 2 * first * sizeof(int16_t));
    std::memcpy(to + 2 * first, samples_.data(), 2 * (frames - first) * sizeof(int16_t));
}

size_t CFrameRing::Read(int16_t* stereo, size_t frames, std::chrono::microseconds patience) {
    const uint64_t from = read_.load();
    auto ready = [&] { return written_.load() - from >= frames; };
    if (!ready()) {
        std::unique_lock lock(mutex_);
        more_.wait_for(lock, patience, ready);
    }
    const size_t count = size_t(std::min<uint64_t>(frames, written_.load() - from));
    Copy(stereo, size_t(from % capacity_), count);
    std::fill(stereo + 2 * count, stereo + 2 * frames, int16_t(0));
    // Only what was copied counts as read: with 600 of 1024 frames there, 424 are silence and the
    // late ones come with the next call.
    read_ += count;
    return count;
}

}  // namespace velmo
