// Keys, chords and a deterministic dice: the vocabulary the tunes are written in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tunes {

using Mode = std::array<int, 7>;
inline constexpr Mode MAJOR = {0, 2, 4, 5, 7, 9, 11};
inline constexpr Mode MINOR = {0, 2, 3, 5, 7, 8, 10};
inline constexpr Mode DORIAN = {0, 2, 3, 5, 7, 9, 10};

// Scale degrees count from 0 at `tonic` (a MIDI key) and run on through the octaves.
struct Key {
    int tonic;
    Mode mode;

    int Pitch(int degree) const {
        int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return tonic + 12 * octave + mode[size_t(degree - 7 * octave)];
    }
};

// A chord on a scale degree (0 = I), lasting `beats`.
struct Chord {
    int degree;
    int beats;
    bool seventh = false;

    bool Holds(int degree) const {
        int d = ((degree - this->degree) % 7 + 7) % 7;
        return d == 0 || d == 2 || d == 4 || (seventh && d == 6);
    }
};

// The same numbers on every build: a linear congruential generator of our own.
class CDice {
  public:
    explicit CDice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    int Below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return int((state_ >> 8) % uint32_t(n));
    }
    bool Chance(int percent) { return Below(100) < percent; }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

  private:
    uint32_t state_;
};

}  // namespace tunes
