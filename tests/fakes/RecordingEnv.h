// The rules' surroundings with no window behind them: records every drawing, sound and wait the
// rules ask for, with a clock that moves only when slept on. Header-only, so that the fuzzers
// and the benchmarks play in it too (with `keep` false it keeps no lists).
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameEnv.h"

namespace velmo::test {

class RecordingEnv : public IGameEnv {
  public:
    struct Draw {
        SkinImage image;
        int tileCol, tileRow, col, row;
        bool operator==(const Draw&) const = default;
    };

    const AnimationDelays& Delays() const override { return delays; }
    void RedrawAll() override { ++redraws; }
    void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) override {
        if (keep) draws.push_back({image, tileCol, tileRow, col, row});
    }
    void PlaySound(GameSound sound) override {
        if (keep) sounds.push_back(sound);
    }
    void Sleep(int32_t ms) override {
        if (ms > 0) now += uint32_t(ms);
        if (keep) sleeps.push_back(ms);
    }
    uint32_t Now() override { return now; }
    int64_t CalendarSeconds() override { return calendarSeconds; }
    CRandom& Random() override { return random; }

    AnimationDelays delays;
    CRandom random;
    uint32_t now = 0;
    int64_t calendarSeconds = 0;
    bool keep = true;

    std::vector<Draw> draws;
    std::vector<GameSound> sounds;
    std::vector<int32_t> sleeps;
    int redraws = 0;
};

}  // namespace velmo::test
