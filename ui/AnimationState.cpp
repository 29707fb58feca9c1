/*
 * Puts the bounce and cross clocks and frames into their resting or starting state, and fits those
 * changes around the playing of a scene. Starting cues take effect before the scene is played, the
 * end of a move after it. None of the resets touches appActive.
 */
#include "ui/AnimationState.h"

namespace velmo {

namespace {

void StopCrosses(AnimationState& a) {
    a.crossLastTick = a.crossCheckTick = 0;
    a.crossFrame = 0;
}

void CueAsSceneStarts(AnimationState& a, AnimationCue cue, IGameEnv& env) {
    switch (cue) {
        case AnimationCue::BounceStarts:
            return StartBounce(a, env.Now());
        case AnimationCue::CrossesStart:
            // With both ticks at the present time, the first cross step waits a full period.
            a.crossLastTick = a.crossCheckTick = env.Now();
            a.crossFrame = 0;
            return;
        case AnimationCue::CrossesStop:
            return StopCrosses(a);
        case AnimationCue::None:
        // Nothing happens here for a move's end; PlayCued stops the animations once the scene has
        // been played.
        case AnimationCue::MoveEnds:
            return;
    }
}

}  // namespace

void StopAnimations(AnimationState& a) {
    a.bounceLastTick = a.bounceCheckTick = 0;
    a.bounceFrame = 0;
    StopCrosses(a);
}

void StartBounce(AnimationState& a, uint32_t now) {
    a.bounceLastTick = a.bounceCheckTick = now;
    a.bounceFrame = 0;
    StopCrosses(a);
}

// The redraw at a move's start still shows the ball at its bounce frame.
void PlayCued(const Turn& part, AnimationState& animation, IGameEnv& env,
              const std::function<void(const Scene&)>& play) {
    CueAsSceneStarts(animation, part.animation, env);
    play(part.scene);
    if (part.animation == AnimationCue::MoveEnds) StopAnimations(animation);
}

}  // namespace velmo
