// What the rules of the board need from the window that runs them: drawing, sounds, the clock,
// the generator and the animation delays in force. The rules never end a game themselves: a
// move reports a full board and the window acts on it.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "platform/Random.h"
#include "skins/SkinImage.h"

namespace velmo {

// What a turn led to.
enum class TurnOutcome { Continues, BoardFull };

// The sounds the rules start; each has its own switch in the settings.
enum class GameSound { Select, Move, NewBalls };

class IGameEnv {
  public:
    virtual ~IGameEnv() = default;

    virtual const AnimationDelays& Delays() const = 0;

    virtual void RedrawAll() = 0;
    // Draws one tile of a skin image over a board cell and shows just that cell.
    virtual void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) = 0;
    // Starts the sound asynchronously when the player has it switched on.
    virtual void PlaySound(GameSound sound) = 0;
    // Waits; 0 or less waits nothing.
    virtual void Sleep(int32_t ms) = 0;
    virtual uint32_t Now() = 0;
    virtual int64_t CalendarSeconds() = 0;
    virtual CRandom& Random() = 0;
};

}  // namespace velmo
