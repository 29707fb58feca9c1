// The building blocks of the tunes: melodies grown from a chord progression, and the ways the
// other parts play the chords (pads, arpeggios, bass lines, comping, drum grooves).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Song.h"
#include "Theory.h"

namespace tunes {

using Progression = std::vector<Chord>;

// One melody note; steps are eighth notes from the start of the phrase.
struct MelodyNote {
    int step;
    int length;
    int degree;
};
using Melody = std::vector<MelodyNote>;

int TotalBeats(const Progression& chords);
const Chord& ChordAtBeat(const Progression& chords, int beat);

// A phrase over the progression: a motif in the first two bars, repeated as a sequence on the
// next chords, restated, then led to a long closing note (the tonic when `closeOnTonic`).
// Degrees stay within lowDegree..highDegree.
Melody ComposeMelody(const Progression& chords, int beatsPerBar, uint32_t seed, int lowDegree,
                     int highDegree, bool closeOnTonic);
// The same melody with passing and neighbour notes in some of its longer notes.
Melody Ornamented(const Melody& melody, uint32_t seed);

// Where a block of music is written: the song, its part, the key (transposed as wanted), the
// first tick and whether off-beat eighths swing.
struct Place {
    CSong& song;
    int part;
    Key key;
    uint32_t start;
    bool swing = false;
};

// The tick of an eighth-note step from the place's start.
uint32_t StepTick(const Place& at, int step);

void PlayMelody(const Place& at, const Melody& melody, int octaves, int velocity, uint32_t seed);
// Held chords, each voiced close to the last one, from lowKey up.
void PlayPad(const Place& at, const Progression& chords, int lowKey, int voices, int velocity);
// Broken chords in eighths; `pattern` indexes the voicing from the bottom (voices, then the
// same an octave up).
void PlayArpeggio(const Place& at, const Progression& chords, int lowKey,
                  const std::vector<int>& pattern, int velocity, uint32_t seed);

enum class BassStyle { ROOT_FIFTH, WALKING, PEDAL, SYNCOPATED, WALTZ };
void PlayBass(const Place& at, const Progression& chords, int beatsPerBar, BassStyle style,
              int lowKey, int velocity, uint32_t seed);
// Chords struck on a rhythm per bar (eighth steps where a chord starts).
void PlayComp(const Place& at, const Progression& chords, int beatsPerBar,
              const std::vector<int>& hits, int lowKey, int voices, int velocity, uint32_t seed);
// A slow second voice in chord tones, moving by the smallest step it can.
void PlayCounterLine(const Place& at, const Progression& chords, int lowKey, int highKey,
                     int velocity);

// A groove on the drum channel: per instrument one string of sixteenth-note steps for a bar,
// 'x' a hit, 'o' a soft hit, '.' nothing.
struct DrumLine {
    int key;
    std::string steps;
    int velocity;
};
void PlayDrums(const Place& at, int bars, const std::vector<DrumLine>& groove,
               const std::vector<DrumLine>& fill, uint32_t seed);

}  // namespace tunes
