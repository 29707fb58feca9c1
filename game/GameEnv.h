// What the rules of the board need from outside: the clock, the generator and the animation
// delays in force. The rules draw and wait nothing themselves: they describe it (game/Scene.h).
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "game/Turn.h"
#include "platform/Random.h"

namespace velmo {

class IGameEnv {
  public:
    virtual ~IGameEnv() = default;

    virtual const AnimationDelays& Delays() const = 0;
    virtual uint32_t Now() = 0;
    virtual int64_t CalendarSeconds() = 0;
    virtual CRandom& Random() = 0;
};

}  // namespace velmo
