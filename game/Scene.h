// What the player sees and hears during a turn, in order, as the rules describe it: which cell
// shows which picture, which sound starts, how long to wait, when the whole window is drawn.
// The rules speak of balls, crosses and empty cells; which skin tile shows them is the ui's.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "game/GameState.h"

namespace velmo {

// The sounds the rules start; each has its own switch in the settings.
enum class GameSound { Select, Move, NewBalls };

enum class Look {
    Empty,      // the bare field
    Ball,       // a ball of `color` at bounce frame `frame` (0 is at rest)
    Appearing,  // a new ball of `color` at appear frame `frame`
    Cross,      // a route point's cross at frame `frame`
};

struct CellPicture {
    Look look = Look::Empty;
    int32_t color = 0;
    int32_t frame = 0;
    bool operator==(const CellPicture&) const = default;
};

inline CellPicture EmptyPicture() {
    return {Look::Empty, 0, 0};
}
inline CellPicture BallPicture(int32_t color, int32_t frame = 0) {
    return {Look::Ball, color, frame};
}
inline CellPicture AppearingPicture(int32_t color, int32_t frame) {
    return {Look::Appearing, color, frame};
}
inline CellPicture CrossPicture(int32_t frame) {
    return {Look::Cross, 0, frame};
}

// One cell drawn anew and shown at once.
struct ShowCell {
    int col = 0, row = 0;
    CellPicture picture;
    bool operator==(const ShowCell&) const = default;
};
// Starts asynchronously, when the player has it switched on.
struct StartSound {
    GameSound sound = GameSound::Select;
    bool operator==(const StartSound&) const = default;
};
// What has been shown stays while the game waits; 0 or less waits nothing.
struct Wait {
    int32_t ms = 0;
    bool operator==(const Wait&) const = default;
};
// The whole window composed anew and shown, with the game as it stood at this point of the
// turn: the rules have carried the turn further by the time the scene is played.
struct RedrawWhole {
    std::shared_ptr<const GameState> board;
    bool operator==(const RedrawWhole& o) const {
        return board == o.board || (board && o.board && *board == *o.board);
    }
};
inline RedrawWhole RedrawOf(const GameState& s) {
    return {std::make_shared<const GameState>(s)};
}

using SceneStep = std::variant<ShowCell, StartSound, Wait, RedrawWhole>;
using Scene = std::vector<SceneStep>;

inline void Append(Scene& to, const Scene& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace velmo
