// A turn as the rules hand it out: what it led to, what the player sees and hears, and the
// rule that takes over once that has been shown, because it needs the time after it.
#pragma once

#include <functional>

#include "game/Scene.h"

namespace velmo {

class IGameEnv;
struct GameState;

// What a turn led to.
enum class TurnOutcome { Continues, BoardFull };

// The rule that carries a turn on after its scene has been played. Each reads the clock or
// the calendar, which must have moved on by the waits before it.
enum class FollowUp {
    None,
    StartBounceClock,          // a ball selected: its bounce runs from the end of its sound
    StepCrosses,               // a tick: the crosses step after the bounce has been drawn
    LandComingBalls,           // a move done: the coming balls land, reseeded after the travel
    ChooseNextBalls,           // a game's first balls shown: the next ones are chosen
    ChooseNextBallsAndRedraw,  // a move's new balls shown: the next ones are chosen and drawn
};

struct Turn {
    TurnOutcome outcome = TurnOutcome::Continues;  // final once `next` is None
    Scene scene;
    FollowUp next = FollowUp::None;
};

// Carries the turn on with the rule `next` names.
Turn ContinueTurn(GameState& state, IGameEnv& env, FollowUp next);

// Plays the turn's scene with `play`, then each follow-up's, until the turn is done; returns
// what it led to.
TurnOutcome FinishTurn(GameState& state, IGameEnv& env, Turn turn,
                       const std::function<void(const Scene&)>& play);

}  // namespace velmo
