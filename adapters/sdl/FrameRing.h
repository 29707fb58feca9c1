// The music's rendered frames on their way from the render thread to the device's callback:
// one writer and one reader, neither ever waiting for the other's work, only for its frames.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace velmo {

class CFrameRing {
  public:
    explicit CFrameRing(size_t frames) : samples_(2 * frames), capacity_(frames) {}

    size_t Free() const { return capacity_ - (written_.load() - read_.load()); }
    // Interleaved 16-bit stereo; at most Free() frames.
    void Write(const int16_t* stereo, size_t frames);
    // Copies `frames` frames, waiting up to `patience` for those not written yet; silence
    // stands in for what is still missing then. The count of frames copied.
    size_t Read(int16_t* stereo, size_t frames, std::chrono::microseconds patience);

  private:
    void Copy(int16_t* to, size_t from, size_t frames) const;

    std::vector<int16_t> samples_;
    const size_t capacity_;
    std::atomic<uint64_t> written_{0}, read_{0};  // frames since the start
    std::mutex mutex_;                            // only for the reader's wait
    std::condition_variable more_;
};

}  // namespace velmo
