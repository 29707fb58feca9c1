// How loud a render is and how its energy spreads over the octaves, to hold two renders of the
// same tune against each other.
#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

namespace velmo::bench {

// Octave bands centred on 31.5 Hz to 16 kHz.
inline constexpr int OCTAVE_BANDS = 10;

struct Loudness {
    double peakDbfs = 0;
    double rmsDbfs = 0;
    std::array<double, OCTAVE_BANDS> bandDb{};  // energy per band, relative to the whole
    int64_t frames = 0;                         // from the first sound on
    uint64_t hash = 0;                          // of the samples from the first sound on
};

// Takes 16-bit interleaved stereo in pieces; the silence before the first sound is skipped,
// so that renders that began at different moments line up, and nothing after `maxFrames` from
// there counts, so that they also end at the same point.
class CLoudnessMeter {
  public:
    explicit CLoudnessMeter(int sampleRate, int64_t maxFrames = INT64_MAX);
    void Add(const int16_t* stereo, int64_t frames);
    Loudness Result();

  private:
    void Transform();

    int sampleRate_;
    int64_t maxFrames_;
    bool heard_ = false;
    int peak_ = 0;
    double squares_ = 0;
    int64_t frames_ = 0;
    uint64_t hash_ = 1469598103934665603ull;
    std::vector<double> window_, shape_;
    std::vector<std::complex<double>> spectrum_;
    std::array<double, OCTAVE_BANDS> bands_{};
};

std::string ToJson(const Loudness& loudness);

}  // namespace velmo::bench
