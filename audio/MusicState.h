// The music clock and whether game music is meant to be playing.
#pragma once

#include <cstdint>

namespace velmo {

struct MusicState {
    bool musicPlaying = false;
    uint32_t musicSecondTick = 0;
    uint32_t musicCheckTick = 0;
    int32_t musicSeconds = 0;
    int32_t trackLength = 0;

    bool operator==(const MusicState&) const = default;
};

}  // namespace velmo
