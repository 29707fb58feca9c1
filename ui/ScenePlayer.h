// Plays what the rules describe on the game window, inside the handler that asked for the
// turn, so no input is handled while an animation runs.
#pragma once

#include <cstdint>

#include "game/GameEnv.h"
#include "game/GameState.h"
#include "game/Scene.h"
#include "game/Turn.h"
#include "skins/SkinImage.h"
#include "ui/AnimationState.h"

namespace velmo {

// The window's verbs that a scene is played with.
class IBoardScreen {
  public:
    virtual ~IBoardScreen() = default;

    // Composes the whole window from `board` and shows it.
    virtual void ShowWhole(const GameState& board) = 0;
    // Draws one tile of a skin image over a board cell and shows just that cell.
    virtual void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) = 0;
    // Starts the sound asynchronously when the player has it switched on.
    virtual void PlaySound(GameSound sound) = 0;
    // Waits; 0 or less waits nothing.
    virtual void Sleep(int32_t ms) = 0;
};

// Every step in order, each picture as its skin tile.
void PlayScene(const Scene& scene, IBoardScreen& screen);

// One part of a turn, its cue taken up by the animations around its scene.
void PlayPart(const Turn& part, AnimationState& animation, IGameEnv& env, IBoardScreen& screen);

// Plays the turn and its follow-ups, each rule taking over after the scene before it has been
// played, and each part's cue taken up by the animations; returns what the turn led to.
TurnOutcome PlayTurn(GameState& state, AnimationState& animation, IGameEnv& env,
                     IBoardScreen& screen, Turn turn);

}  // namespace velmo
