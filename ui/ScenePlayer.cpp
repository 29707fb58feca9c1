/*
 * FinishTurn gets a callback that sends a part to PlayPart, PlayCued gets one that sends a scene
 * to PlayScene, and std::visit picks the screen call for each step.
 */
#include "ui/ScenePlayer.h"

#include <utility>

#include "ui/CellTiles.h"

namespace velmo {

namespace {

// The step's type selects the overload, so a new kind of step needs its own operator() here.
struct StepPlayer {
    IBoardScreen& screen;

    void operator()(const ShowCell& s) const {
        CellTile tile = TileOf(s.picture);
        screen.UpdateCell(tile.image, tile.tileCol, tile.tileRow, s.col, s.row);
    }
    void operator()(const StartSound& s) const { screen.PlaySound(s.sound); }
    void operator()(const Wait& w) const { screen.Sleep(w.ms); }
    void operator()(const RedrawWhole& r) const {
        // A redraw step may carry no board; it then shows nothing.
        if (r.board) screen.ShowWhole(*r.board);
    }
};

}  // namespace

void PlayScene(const Scene& scene, IBoardScreen& screen) {
    for (const SceneStep& step : scene) std::visit(StepPlayer{screen}, step);
}

void PlayPart(const Turn& part, AnimationState& animation, IGameEnv& env, IBoardScreen& screen) {
    PlayCued(part, animation, env, [&](const Scene& scene) { PlayScene(scene, screen); });
}

TurnOutcome PlayTurn(GameState& state, AnimationState& animation, IGameEnv& env,
                     IBoardScreen& screen, Turn turn) {
    // The callback holds references to this call's arguments, so it must not outlive the call.
    return FinishTurn(state, env, std::move(turn),
                      [&](const Turn& part) { PlayPart(part, animation, env, screen); });
}

}  // namespace velmo
