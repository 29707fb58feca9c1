// The music clock and whether game music is meant to be playing.
#pragma once

#include <cstdint>

namespace velmo {

struct MusicState {
    int32_t musicPlaying = 0;
    uint32_t musicSecondTick = 0;
    uint32_t musicCheckTick = 0;
    int32_t musicSeconds = 0;
    int32_t trackLength = 0;
};

}  // namespace velmo
