// What the rules of the board need from the window that runs them: drawing, sounds, the clock,
// the generator, the settings in force and the end of the game.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "platform/Random.h"
#include "settings/GameOptions.h"
#include "skins/SkinImage.h"

namespace velmo {

class IGameEnv {
public:
    virtual ~IGameEnv() = default;

    virtual const GameOptions& Options() const = 0;
    virtual const AnimationDelays& Delays() const = 0;

    virtual void RedrawAll() = 0;
    // Draws one tile of a skin image over a board cell and shows just that cell.
    virtual void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row) = 0;
    // A sound file by its name in the game folder ("sound\sel.wav"), started asynchronously.
    virtual void PlaySound(const std::string& name) = 0;
    // Waits; 0 or less waits nothing.
    virtual void Sleep(int32_t ms) = 0;
    virtual uint32_t Now() = 0;
    virtual int64_t CalendarSeconds() = 0;
    virtual CRandom& Random() = 0;
    virtual void GameOver() = 0;
};

inline constexpr const char* SOUND_CLICK = "sound\\click.wav";
inline constexpr const char* SOUND_SELECT = "sound\\sel.wav";
inline constexpr const char* SOUND_MOVE = "sound\\move.wav";
inline constexpr const char* SOUND_NEW_BALLS = "sound\\newballs.wav";

}  // namespace velmo
