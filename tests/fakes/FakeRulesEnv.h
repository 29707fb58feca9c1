// The rules' surroundings with no window behind them: a clock that moves only when a played
// scene waits or a test moves it, a generator and the delays in force. Header-only, so that the
// fuzzers and the benchmarks play in it too.
#pragma once

#include <cstdint>

#include "game/GameEnv.h"
#include "game/Turn.h"
#include "ui/AnimationState.h"

namespace velmo::test {

class FakeRulesEnv : public IGameEnv {
  public:
    const AnimationDelays& Delays() const override { return delays; }
    uint32_t Now() override { return now; }
    int64_t CalendarSeconds() override { return calendarSeconds; }
    CRandom& Random() override { return random; }

    AnimationDelays delays;
    CRandom random;
    uint32_t now = 0;
    int64_t calendarSeconds = 0;
};

// A turn played to its end with no window.
struct PlayedTurn {
    TurnOutcome outcome = TurnOutcome::Continues;
    Scene scene;  // every part's steps in order (left empty when not kept)
};

// The scene as the window would play it, each wait moving the clock by its length before the
// next rule reads it.
inline void PlayWaits(const Scene& scene, FakeRulesEnv& env) {
    for (const SceneStep& step : scene)
        if (const Wait* w = std::get_if<Wait>(&step); w && w->ms > 0) env.now += uint32_t(w->ms);
}

// Plays the turn and its follow-ups as the window would, each part's cue taken up by
// `animation` when one is given.
inline PlayedTurn PlayHeadless(GameState& s, FakeRulesEnv& env, Turn turn, bool keep = true,
                               AnimationState* animation = nullptr) {
    PlayedTurn played;
    AnimationState ignored;
    played.outcome = FinishTurn(s, env, std::move(turn), [&](const Turn& part) {
        PlayCued(part, animation ? *animation : ignored, env, [&](const Scene& scene) {
            PlayWaits(scene, env);
            if (keep) Append(played.scene, scene);
        });
    });
    return played;
}

}  // namespace velmo::test
