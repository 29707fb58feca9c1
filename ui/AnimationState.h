// The clocks and frames of the selected ball's bounce and of the route's turning crosses, and
// whether the program is in the foreground, where they run at all. The rules only cue them.
#pragma once

#include <cstdint>
#include <functional>

#include "game/GameEnv.h"
#include "game/Turn.h"

namespace velmo {

struct AnimationState {
    uint32_t bounceLastTick = 0, bounceCheckTick = 0;
    int32_t bounceFrame = 0;
    bool appActive = true;
    uint32_t crossLastTick = 0, crossCheckTick = 0;
    int32_t crossFrame = 0;

    bool operator==(const AnimationState&) const = default;
};

// Both animations at rest, with their clocks at 0, as between a move and the next selection.
void StopAnimations(AnimationState& animation);
// The selected ball's bounce from its rest frame, its clock reading `now`; the crosses of any
// route before stop.
void StartBounce(AnimationState& animation, uint32_t now);

// Plays one part of a turn with `play`, taking up its cue around the scene: the cues of a
// selection and a route as the scene starts, the end of a move once its travel has been shown.
void PlayCued(const Turn& part, AnimationState& animation, IGameEnv& env,
              const std::function<void(const Scene&)>& play);

}  // namespace velmo
