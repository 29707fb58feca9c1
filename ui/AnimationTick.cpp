/*
 * Turns a timer tick into scenes and hands them to the caller's `play`. Clocks and frames live in
 * AnimationState, while the game state is only read for the selection and the route.
 */
#include "ui/AnimationTick.h"

#include <algorithm>

namespace velmo {

namespace {

// Reads the clock into `check`; true, with `last` restarted, once more than `period` has passed.
bool StepDue(uint32_t& last, uint32_t& check, int32_t period, IGameEnv& env) {
    check = env.Now();
    // Strictly more than the period: with last at 1000 and a period of 50, 1050 is too early and
    // 1051 is due.
    if (uint32_t(check - last) <= uint32_t(period)) return false;
    // Restarts from the present time, so a late tick gives one step and no catching up.
    last = check = env.Now();
    return true;
}

Scene StepBounce(const GameState& s, AnimationState& a, IGameEnv& env) {
    if (!StepDue(a.bounceLastTick, a.bounceCheckTick, env.Delays().bounceDelay, env)) return {};
    if (++a.bounceFrame == BOUNCE_FRAME_COUNT) a.bounceFrame = 0;
    // The frame has already moved on by now; a selection off the board merely shows nothing.
    if (!OnBoard(s.selCol, s.selRow)) return {};
    return {ShowCell{s.selCol, s.selRow, BallPicture(s.Cell(s.selCol, s.selRow), a.bounceFrame)}};
}

Scene StepCrosses(const GameState& s, AnimationState& a, IGameEnv& env) {
    if (!StepDue(a.crossLastTick, a.crossCheckTick, env.Delays().crossDelay, env)) return {};
    if (++a.crossFrame == CROSS_FRAME_COUNT) a.crossFrame = 0;
    Scene scene;
    int count = std::min<int>(s.waypointCount, MAX_WAYPOINTS);
    for (int i = 0; i < count; ++i)
        scene.push_back(ShowCell{s.waypointCol[i], s.waypointRow[i], CrossPicture(a.crossFrame)});
    return scene;
}

}  // namespace

bool AnimationTick(const GameState& state, AnimationState& animation, IGameEnv& env,
                   const std::function<void(const Scene&)>& play) {
    if (!animation.appActive || state.gameIdle) return false;
    // `play` is called even when no bounce step is due, then with an empty scene.
    play(state.ballSelected ? StepBounce(state, animation, env) : Scene{});
    if (state.waypointCount > 0) play(StepCrosses(state, animation, env));
    return true;
}

}  // namespace velmo
