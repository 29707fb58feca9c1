#include "game/AnimationTick.h"

#include <algorithm>

namespace velmo {

namespace {

Scene StepBounce(GameState& s, IGameEnv& env) {
    s.bounceCheckTick = env.Now();
    if (uint32_t(s.bounceCheckTick - s.bounceLastTick) <= uint32_t(env.Delays().bounceDelay))
        return {};
    s.bounceLastTick = s.bounceCheckTick = env.Now();
    if (++s.bounceFrame == BOUNCE_FRAME_COUNT) s.bounceFrame = 0;
    if (!OnBoard(s.selCol, s.selRow)) return {};
    return {ShowCell{s.selCol, s.selRow, BallPicture(s.Cell(s.selCol, s.selRow), s.bounceFrame)}};
}

}  // namespace

Scene StepCrosses(GameState& s, IGameEnv& env) {
    s.crossCheckTick = env.Now();
    if (uint32_t(s.crossCheckTick - s.crossLastTick) <= uint32_t(env.Delays().crossDelay))
        return {};
    s.crossLastTick = s.crossCheckTick = env.Now();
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
