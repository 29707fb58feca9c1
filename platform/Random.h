// The game's pseudo-random generator: the classic linear congruential one, 15-bit draws.
#pragma once

#include <cstdint>

namespace velmo {

class CRandom {
  public:
    static constexpr int RAND_MAX_VALUE = 32767;

    void Seed(uint32_t seed) { state_ = seed; }

    // A value from 0 to 32767.
    int Draw() {
        state_ = state_ * 214013u + 2531011u;
        return int((state_ >> 16) & 0x7FFFu);
    }

    // A draw taken modulo n (n > 0).
    int DrawModulo(int n) { return Draw() % n; }

  private:
    uint32_t state_ = 1;
};

}  // namespace velmo
