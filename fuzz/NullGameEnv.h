// The rules' surroundings with nothing behind them: no window, no sound, a clock that only
// moves when slept on. The fuzzers play loaded games in it, and the seeds are played in it.
#pragma once

#include "game/GameEnv.h"

namespace velmo::fuzz {

class NullGameEnv : public IGameEnv {
  public:
    const GameOptions& Options() const override { return options; }
    const AnimationDelays& Delays() const override { return delays_; }
    void RedrawAll() override {}
    void UpdateCell(SkinImage, int, int, int, int) override {}
    void PlaySound(const std::string&) override {}
    void Sleep(int32_t ms) override { now_ += uint32_t(ms); }
    uint32_t Now() override { return now_; }
    int64_t CalendarSeconds() override { return 0; }
    CRandom& Random() override { return random_; }
    void GameOver() override { over = true; }

    GameOptions options;
    bool over = false;

  private:
    AnimationDelays delays_;
    CRandom random_;
    uint32_t now_ = 0;
};

}  // namespace velmo::fuzz
