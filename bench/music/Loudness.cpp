/*
 * Measures 16-bit stereo samples as running sums, so the size of the pieces passed to Add does not
 * matter. Add updates peak, squares and hash per sample and gathers a mono mix, which Transform
 * turns into band energy at each full block. Result converts the sums to decibels; frames left in
 * an unfinished block count there for everything but the bands.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace velmo::bench {

namespace {
// Must be a power of two for Fft; at 44100 Hz one bin is about 5.4 Hz wide.
constexpr size_t FFT_SIZE = 8192;

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Reorders by reversed index bits, j being i reversed: for n = 8, 1 swaps with 4. The i < j
    // test keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= step) {
                std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
            }
        }
    }
}

// Silence gives -999 instead of minus infinity, and so does the NaN of 0 / 0.
double Db(double ratio) {
    return ratio > 0 ? 10 * std::log10(ratio) : -999;
}
}  // namespace

CLoudnessMeter::CLoudnessMeter(int sampleRate, int64_t maxFrames)
    : sampleRate_(sampleRate), maxFrames_(maxFrames), shape_(FFT_SIZE) {
    for (size_t i = 0; i < FFT_SIZE; ++i)
        shape_[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / FFT_SIZE);
}

void CLoudnessMeter::Add(const int16_t* stereo, int64_t frames) {
    for (int64_t f = 0; f < frames; ++f) {
        int left = stereo[2 * f], right = stereo[2 * f + 1];
        if (!heard_ && left == 0 && right == 0) continue;
        if (frames_ == maxFrames_) return;
        heard_ = true;
        ++frames_;
        for (int v : {left, right}) {
            peak_ = std::max(peak_, std::abs(v));
            squares_ += double(v) * v;
            // The cast keeps a negative sample to 16 bits, without sign extension.
            hash_ = (hash_ ^ uint16_t(v)) * 1099511628211ull;
        }
        window_.push_back((left + right) / 65536.0);
        if (window_.size() == FFT_SIZE) Transform();
    }
}

// Adds one Hann-windowed block's energy to the bands it falls in.
void CLoudnessMeter::Transform() {
    spectrum_.assign(FFT_SIZE, 0);
    for (size_t i = 0; i < FFT_SIZE; ++i) spectrum_[i] = window_[i] * shape_[i];
    window_.clear();
    Fft(spectrum_);
    for (size_t bin = 1; bin < FFT_SIZE / 2; ++bin) {
        double hz = double(bin) * sampleRate_ / FFT_SIZE;
        // Band edges lie half an octave either side of the centre: 1000 Hz gives log2(45.25) =
        // 5.5, so band 5.
        int band = int(std::floor(std::log2(hz / 31.25 * std::numbers::sqrt2)));
        if (band >= 0 && band < OCTAVE_BANDS) bands_[size_t(band)] += std::norm(spectrum_[bin]);
    }
}

Loudness CLoudnessMeter::Result() {
    Loudness result;
    result.frames = frames_;
    result.hash = hash_;
    // A peak of at least 1 keeps the logarithm finite: silence reads -90.3.
    result.peakDbfs = 20 * std::log10(std::max(peak_, 1) / 32768.0);
    double samples = std::max<double>(1, 2.0 * double(frames_));
    result.rmsDbfs = Db(squares_ / samples / (32768.0 * 32768.0));
    double total = 0;
    for (double band : bands_) total += band;
    for (size_t i = 0; i < bands_.size(); ++i) result.bandDb[i] = Db(bands_[i] / total);
    return result;
}

// Yields members without enclosing braces, for the caller to wrap.
std::string ToJson(const Loudness& l) {
    std::ostringstream out;
    out.precision(4);
    out << std::fixed << "\"peak_dbfs\": " << l.peakDbfs << ", \"rms_dbfs\": " << l.rmsDbfs
        << ", \"frames\": " << l.frames << ", \"hash\": \"" << std::hex << l.hash << std::dec
        << "\", \"band_db\": [";
    for (size_t i = 0; i < l.bandDb.size(); ++i) out << (i ? ", " : "") << l.bandDb[i];
    out << "]";
    return out.str();
}

}  // namespace velmo::bench
