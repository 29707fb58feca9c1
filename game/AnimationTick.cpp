/*
 * Steps the bounce and the crosses, each on its own timestamps and frame number in the game state.
 * AnimationTick builds the bounce scene at once but only names the cross step as follow-up.
 * StepCrosses checks its own period when it is run later.
 */
#include "game/AnimationTick.h"

#include <algorithm>

namespace velmo {

namespace {

// Reads the clock into `check`; true, with `last` restarted, once more than `period` has passed.
bool StepDue(uint32_t& last, uint32_t& check, int32_t period, IGameEnv& env) {
    check = env.Now();
    // With last at 0xFFFFFFF0 and check at 0x10 the difference is 32, so a period of 32 is not yet
    // due but 31 is.
    if (uint32_t(check - last) <= uint32_t(period)) return false;
    last = check = env.Now();
    return true;
}

Scene StepBounce(GameState& s, IGameEnv& env) {
    if (!StepDue(s.bounceLastTick, s.bounceCheckTick, env.Delays().bounceDelay, env)) return {};
    if (++s.bounceFrame == BOUNCE_FRAME_COUNT) s.bounceFrame = 0;
    // Frame and clock have already advanced, so a selection off the board skips only the drawing.
    if (!OnBoard(s.selCol, s.selRow)) return {};
    return {ShowCell{s.selCol, s.selRow, BallPicture(s.Cell(s.selCol, s.selRow), s.bounceFrame)}};
}

}  // namespace

Scene StepCrosses(GameState& s, IGameEnv& env) {
    if (!StepDue(s.crossLastTick, s.crossCheckTick, env.Delays().crossDelay, env)) return {};
    if (++s.crossFrame == CROSS_FRAME_COUNT) s.crossFrame = 0;
    Scene scene;
    int count = std::min<int>(s.waypointCount, MAX_WAYPOINTS);
    for (int i = 0; i < count; ++i)
        scene.push_back(ShowCell{s.waypointCol[i], s.waypointRow[i], CrossPicture(s.crossFrame)});
    return scene;
}

std::optional<Turn> AnimationTick(GameState& state, IGameEnv& env) {
    if (!state.appActive || state.gameIdle) return std::nullopt;
    Turn tick;
    if (state.ballSelected) tick.scene = StepBounce(state, env);
    if (state.waypointCount > 0) tick.next = FollowUp::StepCrosses;
    return tick;
}

}  // namespace velmo
