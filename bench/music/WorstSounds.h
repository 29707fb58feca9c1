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

// At the bound of the converter's work, of the file or of the converted effect: mono of 8 and
// 32 bits at 192 kHz, of floats at 44.1 kHz and of 8 bits at 4 kHz, IMA ADPCM stereo at
// 192 kHz, and 16-bit stereo at 44.1 kHz (nothing to convert).
std::vector<WorstSound> WorstEffects();

}  // namespace velmo::bench
