// A turn as the rules hand it out: what it led to, what the player sees and hears, and the
// rule that takes over once that has been shown, because it needs the time after it.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/Route.h"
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
    LandComingBalls,           // a move done: the coming balls land, reseeded after the travel
    ChooseNextBalls,           // a game's first balls shown: the next ones are chosen
    ChooseNextBallsAndRedraw,  // a move's new balls shown: the next ones are chosen and drawn
};

// What a part of a turn means for the animations of the selected ball and the route's crosses,
// which the ui runs on clocks of its own. Each is taken up as the part's scene starts, but for
// the end of a move, once its travel has been shown.
enum class AnimationCue {
    None,
    BounceStarts,  // a ball selected: its bounce starts from rest, any route's crosses stop
    CrossesStart,  // the route's first waypoint: the crosses turn from their first frame
    CrossesStop,   // the route taken back whole
    MoveEnds,      // the ball has left: neither animates any more
};

// A move as the rules carried it out: a step onto a neighbouring cell, or a jump move along a
// route with the balls it jumped and the points they scored.
enum class MoveKind { Step, Jump };

struct MoveMade {
    MoveKind kind = MoveKind::Step;
    CellPos from, to;
    int32_t color = 0;
    std::vector<CellPos> jumped;  // in board order, empty for a step
    int32_t points = 0;
    bool operator==(const MoveMade&) const = default;
};

struct LandedBall {
    CellPos cell;
    int32_t color = 0;
    bool operator==(const LandedBall&) const = default;
};

// The balls a turn put on the board: a game's first ones, or the coming balls after a move.
struct BallsLanded {
    std::vector<LandedBall> balls;
    bool boardFull = false;  // set once the turn is over: the board took no more
    bool operator==(const BallsLanded&) const = default;
};

struct Turn {
    Turn(TurnOutcome outcome = TurnOutcome::Continues, Scene scene = {},
         FollowUp next = FollowUp::None)
        : outcome(outcome), scene(std::move(scene)), next(next) {}

    TurnOutcome outcome = TurnOutcome::Continues;  // final once `next` is None
    Scene scene;
    FollowUp next = FollowUp::None;
    AnimationCue animation = AnimationCue::None;
    // What this part of the turn did, for whoever keeps account of the game.
    std::optional<MoveMade> move;
    std::optional<BallsLanded> landed;
};

// Carries the turn on with the rule `next` names.
Turn ContinueTurn(GameState& state, IGameEnv& env, FollowUp next);

// Plays the turn with `play`, then each follow-up, until the turn is done; returns what it led
// to. `seen`, when given, gets each part of the turn once its scene has played.
TurnOutcome FinishTurn(GameState& state, IGameEnv& env, Turn turn,
                       const std::function<void(const Turn&)>& play,
                       const std::function<void(const Turn&)>& seen = {});

}  // namespace velmo
