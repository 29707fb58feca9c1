#include "ui/ScenePlayer.h"

#include <utility>

#include "ui/CellTiles.h"

namespace velmo {

namespace {

struct StepPlayer {
    IBoardScreen& screen;

    void operator()(const ShowCell& s) const {
        CellTile tile = TileOf(s.picture);
        screen.UpdateCell(tile.image, tile.tileCol, tile.tileRow, s.col, s.row);
    }
    void operator()(const StartSound& s) const { screen.PlaySound(s.sound); }
    void operator()(const Wait& w) const { screen.Sleep(w.ms); }
    void operator()(const RedrawWhole& r) const {
        if (r.board) screen.ShowWhole(*r.board);
    }
};

}  // namespace

void PlayScene(const Scene& scene, IBoardScreen& screen) {
    for (const SceneStep& step : scene) std::visit(StepPlayer{screen}, step);
}

TurnOutcome PlayTurn(GameState& state, IGameEnv& env, IBoardScreen& screen, Turn turn) {
    return FinishTurn(state, env, std::move(turn),
                      [&](const Scene& scene) { PlayScene(scene, screen); });
}

}  // namespace velmo
