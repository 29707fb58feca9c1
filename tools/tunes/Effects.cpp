#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/SoundFiles.h"

namespace tunes {

namespace {

constexpr double PI = std::numbers::pi;

// The game names its files with '\\' between folder and name; the disc wants '/'.
std::string GameFile(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

void AppendLittleEndian(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// A sine partial: frequency gliding from `from` to `to` Hz, starting `delay` seconds in,
// rising over `attack` seconds and dying away with time constant `decay`.
struct Partial {
    double from, to, amplitude, delay, attack, decay;
};

std::vector<double> Render(double seconds, const std::vector<Partial>& partials) {
    size_t count = size_t(seconds * EFFECT_RATE);
    std::vector<double> out(count, 0.0);
    for (const Partial& p : partials) {
        double phase = 0;
        for (size_t i = 0; i < count; ++i) {
            double t = double(i) / EFFECT_RATE - p.delay;
            if (t < 0) continue;
            double progress = t / std::max(1e-9, seconds - p.delay);
            double frequency = p.from + (p.to - p.from) * progress;
            phase += 2 * PI * frequency / EFFECT_RATE;
            double rise = t < p.attack ? std::sin(PI / 2 * t / p.attack) : 1.0;
            out[i] += p.amplitude * rise * std::exp(-t / p.decay) * std::sin(phase);
        }
    }
    return out;
}

// The last `release` seconds fade along half a cosine to exactly zero, so the sound never
// ends on a step; then the loudest sample is scaled to `peak` of full scale.
std::vector<int16_t> Finish(std::vector<double> signal, double release, double peak) {
    size_t fade = size_t(release * EFFECT_RATE);
    for (size_t i = 0; i < fade && i < signal.size(); ++i)
        signal[signal.size() - 1 - i] *= 0.5 - 0.5 * std::cos(PI * double(i) / double(fade));
    double loudest = 0;
    for (double v : signal) loudest = std::max(loudest, std::abs(v));
    std::vector<int16_t> samples;
    for (double v : signal) samples.push_back(int16_t(std::lround(v / loudest * peak * 32767)));
    samples.back() = 0;
    return samples;
}

}  // namespace

Bytes WaveFileBytes(const std::vector<int16_t>& samples, int rate) {
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    Bytes out{'R', 'I', 'F', 'F'};
    AppendLittleEndian(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(uint8_t(c));
    AppendLittleEndian(out, 16, 4);
    AppendLittleEndian(out, 1, 2);  // PCM
    AppendLittleEndian(out, 1, 2);  // mono
    AppendLittleEndian(out, uint32_t(rate), 4);
    AppendLittleEndian(out, uint32_t(rate * 2), 4);
    AppendLittleEndian(out, 2, 2);
    AppendLittleEndian(out, 16, 2);
    for (char c : std::string("data")) out.push_back(uint8_t(c));
    AppendLittleEndian(out, dataBytes, 4);
    for (int16_t s : samples) AppendLittleEndian(out, uint16_t(s), 2);
    return out;
}

std::vector<Effect> MakeEffects() {
    // Peaks well under the music's, which plays at about half of full scale.
    constexpr double CLICK_PEAK = 0.25, SOFT_PEAK = 0.18;
    std::vector<Effect> effects = {
        {GameFile(velmo::SOUND_CLICK),
         Finish(Render(0.040,
                       {{1500, 1400, 1.0, 0, 0.0008, 0.007}, {760, 740, 0.6, 0, 0.0008, 0.012}}),
                0.012, CLICK_PEAK),
         {}},
        {GameFile(velmo::SOUND_SELECT),
         Finish(
             Render(0.095, {{660, 990, 1.0, 0, 0.003, 0.040}, {1320, 1980, 0.25, 0, 0.003, 0.025}}),
             0.030, SOFT_PEAK),
         {}},
        {GameFile(velmo::SOUND_MOVE),
         Finish(
             Render(0.045, {{520, 480, 1.0, 0, 0.002, 0.012}, {1040, 960, 0.3, 0, 0.002, 0.008}}),
             0.015, SOFT_PEAK),
         {}},
        {GameFile(velmo::SOUND_NEW_BALLS),
         Finish(Render(0.300, {{1046.5, 1046.5, 1.0, 0.000, 0.003, 0.070},
                               {1318.5, 1318.5, 0.9, 0.045, 0.003, 0.070},
                               {1568.0, 1568.0, 0.8, 0.090, 0.003, 0.080},
                               {3136.0, 3136.0, 0.15, 0.090, 0.002, 0.030}}),
                0.060, SOFT_PEAK),
         {}},
    };
    for (Effect& e : effects) e.bytes = WaveFileBytes(e.samples, EFFECT_RATE);
    return effects;
}

}  // namespace tunes
