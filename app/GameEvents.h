// What happened in a game, in the order it happened. The session hands each to whoever listens:
// the window, the kept game, the music; a status line, undo, a screen reader or statistics
// need nothing else. Each event is a small plain record; a new one is one more alternative.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/RouteRefusal.h"
#include "game/Turn.h"

namespace velmo {

// A new game has begun; its first balls come next.
struct GameStarted {
    bool operator==(const GameStarted&) const = default;
};

// A press that would extend or end the route broke a rule at `cell`; `minimumBalls` is the
// least number of balls a move must jump, for TooFewBalls, else 0.
struct RouteRefused {
    CellPos cell;
    RefusalReason reason = RefusalReason::OtherColour;
    int32_t minimumBalls = 0;
    bool operator==(const RouteRefused&) const = default;
};

// The hint laid its route from `ball` through `points`; the last point is framed for a press.
// The move jumps `balls` for `score` points; `complete` is false when the search was cut short
// and a better move may exist.
struct HintShown {
    CellPos ball;
    std::vector<CellPos> points;
    int32_t balls = 0;
    int32_t score = 0;
    bool complete = true;
    bool operator==(const HintShown&) const = default;
};
// `complete` is false when the search was cut short before it found a move.
struct NoHintFound {
    bool complete = true;
    bool operator==(const NoHintFound&) const = default;
};

// A save to `path`; `written` is false when the file could not be written.
struct GameSaved {
    std::string path;
    bool written = true;
    bool operator==(const GameSaved&) const = default;
};
// `replacedAGame` when a game was running before the load.
struct GameLoaded {
    std::string path;
    bool replacedAGame = false;
    bool operator==(const GameLoaded&) const = default;
};

// The kept game of the game folder went on at start-up.
struct KeptGameTakenUp {
    bool operator==(const KeptGameTakenUp&) const = default;
};
// The game in play was kept for the next start, or no game is kept any more.
struct GameKept {
    bool operator==(const GameKept&) const = default;
};
struct KeptGameForgotten {
    bool operator==(const KeptGameForgotten&) const = default;
};

// The last turn was taken back, its ball selected again on the cell it moved from; or the turn
// taken back came again as it was played. The board was drawn anew at once.
struct MoveUndone {
    bool operator==(const MoveUndone&) const = default;
};
struct MoveRedone {
    bool operator==(const MoveRedone&) const = default;
};

// The board is full: the game is over with this score, before its dialogs.
struct GameEnded {
    int32_t score = 0;
    int32_t bestShot = 0;
    bool operator==(const GameEnded&) const = default;
};

using GameEvent = std::variant<GameStarted, MoveMade, BallsLanded, RouteRefused, HintShown,
                               NoHintFound, MoveUndone, MoveRedone, GameSaved, GameLoaded,
                               KeptGameTakenUp, GameKept, KeptGameForgotten, GameEnded>;

}  // namespace velmo
