/*
 * Steps the bounce and the crosses on a timer tick, keeping clocks and frames in the game state
 * itself and drawing each changed cell at once through the environment.
 */
#include "ui/AnimationTimer.h"

#include <algorithm>

namespace velmo {

namespace {

void StepBounce(GameState& s, IGameEnv& env) {
    s.bounceCheckTick = env.Now();
    // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFF0 to 0x10 is 32 ticks.
    if (uint32_t(s.bounceCheckTick - s.bounceLastTick) <= uint32_t(env.Delays().bounceDelay))
        return;
    s.bounceLastTick = s.bounceCheckTick = env.Now();
    // Frames run from 0 to BOUNCE_FRAME_COUNT - 1 and then start over.
    if (++s.bounceFrame == BOUNCE_FRAME_COUNT) s.bounceFrame = 0;
    if (!OnBoard(s.selCol, s.selRow)) return;
    env.UpdateCell(SKIN_BALLS, s.bounceFrame, s.Cell(s.selCol, s.selRow), s.selCol, s.selRow);
}

void StepCrosses(GameState& s, IGameEnv& env) {
    s.crossCheckTick = env.Now();
    if (uint32_t(s.crossCheckTick - s.crossLastTick) <= uint32_t(env.Delays().crossDelay)) return;
    s.crossLastTick = s.crossCheckTick = env.Now();
    if (++s.crossFrame == CROSS_FRAME_COUNT) s.crossFrame = 0;
    // Capped at MAX_WAYPOINTS, so a larger count cannot carry the loop past that many entries.
    int count = std::min<int>(s.waypointCount, MAX_WAYPOINTS);
    for (int i = 0; i < count; ++i)
        env.UpdateCell(SKIN_CROSS, s.crossFrame, 0, s.waypointCol[i], s.waypointRow[i]);
}

}  // namespace

bool AnimationTick(GameState& state, IGameEnv& env) {
    if (!state.appActive || state.gameIdle) return false;
    if (state.ballSelected) StepBounce(state, env);
    if (state.waypointCount > 0) StepCrosses(state, env);
    return true;
}

}  // namespace velmo
