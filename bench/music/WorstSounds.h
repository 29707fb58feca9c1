// The costliest tunes and effects the game's check lets through, each of one kind of cost at
// every bound it can reach at once: what the memory benchmark plays in the running game.
#pragma once

#include <string>
#include <vector>

#include "tests/fakes/CrowdedSounds.h"

namespace velmo::bench {

struct WorstSound {
    std::string name;
    test::SoundBytes bytes;
};

// Each selects every instrument of the sound font first (all 128 programs, all 128 drum kits),
// whose samples are then loaded:
//   texts    every event a text, whose bytes the synthesizer copies, the file at its bound;
//   notes    every event a note, the file as short as that makes it;
//   tracks   as many tracks as the synthesizer plays, their events shared out;
//   exclusive  the system-exclusive messages sharing the file between them;
//   deltas   every event at the longest delta time a file can give.
std::vector<WorstSound> WorstTunes();

// At the bound of the converter's work, of the file or of the converted effect:
//   8-bit at 192 kHz, 32-bit at 192 kHz, float stereo, 8-bit at 4 kHz, IMA ADPCM stereo,
//   CD stereo (nothing to convert).
std::vector<WorstSound> WorstEffects();

}  // namespace velmo::bench
