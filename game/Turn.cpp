/*
 * Runs a turn to its end in alternating steps: FinishTurn plays a turn's scene, and ContinueTurn
 * does the follow-up it names, which may name another.
 */
#include "game/Turn.h"

#include "game/BoardPresses.h"
#include "game/Spawning.h"

namespace velmo {

Turn ContinueTurn(GameState& s, IGameEnv& env, FollowUp next) {
    switch (next) {
        case FollowUp::None:
            break;
        case FollowUp::StartBounceClock:
            return StartBounceClock(s);
        case FollowUp::LandComingBalls:
            return LandComingBalls(s, env);
        case FollowUp::ChooseNextBalls:
            ChooseNextBalls(s, env);
            break;
        case FollowUp::ChooseNextBallsAndRedraw:
            ChooseNextBalls(s, env);
            return {TurnOutcome::Continues, {RedrawOf(s)}};
    }
    return {};
}

TurnOutcome FinishTurn(GameState& s, IGameEnv& env, Turn turn,
                       const std::function<void(const Turn&)>& play,
                       const std::function<void(const Turn&)>& seen) {
    for (;;) {
        play(turn);
        if (seen) seen(turn);
        // The outcome returned is that of the last turn in the chain.
        if (turn.next == FollowUp::None) return turn.outcome;
        // The follow-up changes the state only after the scene before it was played.
        turn = ContinueTurn(s, env, turn.next);
    }
}

}  // namespace velmo
