// The game's own tunes: five game tracks, the game-over tune and the best-players tune.
#pragma once

#include <string>
#include <vector>

#include "MidiFile.h"

namespace tunes {

struct Tune {
    std::string file;  // relative to the game folder, '/' separated
    double seconds;    // how long it lasts
    double beatsPerMinute;
    Bytes bytes;
};

std::vector<Tune> ComposeTunes();

}  // namespace tunes
