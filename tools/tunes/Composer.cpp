/*
 * Turns a chord progression into a melody and its accompaniment. Time is counted in steps, two to
 * a beat, and melody pitches are scale degrees, seven to an octave; the Play functions turn these
 * into ticks and keys when they write notes to the song. ComposeMelody makes the tune, Ornamented
 * can vary it and PlayMelody writes it, while the chordal parts and the bass read the progression
 * directly and so stay in step with it. Random choices come from a CDice built from the caller's
 * seed, so adding or reordering draws changes everything drawn after them.
 */
#include "Composer.h"

#include <algorithm>
#include <cstdlib>

namespace tunes {

namespace {

// One bar of melody rhythm: pairs of (start step, length in steps).
using BarRhythm = std::vector<std::pair<int, int>>;

// Lengths add up to the bar's eight steps, except where a bar opens with a rest, as the one that
// starts at step 1 does. Notes stand in order of their start.
const std::vector<BarRhythm> COMMON_TIME_RHYTHMS = {
    {{0, 2}, {2, 2}, {4, 2}, {6, 2}},         {{0, 3}, {3, 1}, {4, 4}},
    {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}}, {{0, 4}, {4, 2}, {6, 2}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 4}},         {{0, 2}, {2, 2}, {4, 4}},
    {{1, 1}, {2, 2}, {4, 3}, {7, 1}},         {{0, 3}, {3, 3}, {6, 2}},
};
// Closing bars end on a long note; {0, 6} leaves the last two steps silent as a breath.
const std::vector<BarRhythm> COMMON_TIME_CLOSES = {{{0, 6}}, {{0, 2}, {2, 6}}, {{0, 8}}};

const std::vector<BarRhythm> WALTZ_RHYTHMS = {
    {{0, 2}, {2, 2}, {4, 2}},         {{0, 4}, {4, 2}}, {{0, 3}, {3, 1}, {4, 2}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 2}}, {{0, 2}, {2, 4}}, {{0, 2}, {2, 1}, {3, 1}, {4, 2}},
};
const std::vector<BarRhythm> WALTZ_CLOSES = {{{0, 6}}, {{0, 2}, {2, 4}}};

// Which earlier bar a bar of an eight-bar phrase restates, or -1 for new material.
constexpr int RESTATES[8] = {-1, -1, 0, 1, 0, -1, -1, -1};

// The remainder of a negative number is negative in C++, so 7 is added and the remainder taken
// again: -1 gives 6.
int Wrap7(int d) {
    return ((d % 7) + 7) % 7;
}

// Searches outwards from the target and tries the lower degree first, so a tie goes down. When the
// range holds no chord tone within six degrees, the clamped target comes back, which need not
// belong to the chord.
int NearestChordTone(const Chord& chord, int target, int lo, int hi) {
    for (int distance = 0; distance < 7; ++distance)
        for (int d : {target - distance, target + distance})
            if (d >= lo && d <= hi && chord.Holds(d)) return d;
    return std::clamp(target, lo, hi);
}

bool IsStrong(int stepInBar, int beatsPerBar) {
    return stepInBar == 0 || (beatsPerBar == 4 && stepInBar == 4);
}

// Carries the state of the line from note to note: the last degree, the direction of travel and
// the dice. FreeNote reads current but leaves it to the caller to update, whereas Restate updates
// it itself. The progression is held by reference and must outlive the writer.
struct MelodyWriter {
    const Progression& chords;
    int beatsPerBar;
    int lo, hi;
    CDice dice;
    int current;
    int direction = 1;

    int StepsPerBar() const { return 2 * beatsPerBar; }
    const Chord& ChordAt(int step) const { return ChordAtBeat(chords, step / 2); }

    // Within one degree of either end of the range the line is turned inwards without a draw.
    // Elsewhere it may turn by chance, more readily from bar 5 of an eight-bar phrase on, since 8
    // / 2 + 1 is 5.
    int FreeNote(int step, int bar, int bars) {
        if (current >= hi - 1)
            direction = -1;
        else if (current <= lo + 1)
            direction = 1;
        else if (dice.Chance(bar >= bars / 2 + 1 ? 40 : 25))
            direction = -direction;
        const Chord& chord = ChordAt(step);
        // Strong steps land on a chord tone one to three degrees onwards, so the harmony is heard
        // there; the steps between may pass through other degrees.
        if (IsStrong(step % StepsPerBar(), beatsPerBar)) {
            int tone = NearestChordTone(chord, current + direction * dice.Between(1, 3), lo, hi);
            if (tone == current &&
                !dice.Chance(20))  // a held pitch across the bar line sounds stuck
                tone = NearestChordTone(chord, current + 2 * direction, lo, hi);
            return tone;
        }
        // Six rolls in ten move one degree onwards, two leap two degrees and two step back.
        int roll = dice.Below(10);
        int next = roll < 6   ? current + direction
                   : roll < 8 ? current + 2 * direction
                              : current - direction;
        return std::clamp(next, lo, hi);
    }

    // A restated bar moved by the distance between the chords' roots, its strong notes set
    // back onto the chord.
    void Restate(Melody& out, const Melody& source, int fromBar, int toBar) {
        int shift =
            Wrap7(ChordAt(toBar * StepsPerBar()).degree - ChordAt(fromBar * StepsPerBar()).degree);
        // Takes the shorter way round the octave, leaving a shift from -3 to 3: from root 0 to
        // root 4 the bar moves down three degrees, not up four.
        if (shift > 3) shift -= 7;
        // Starting from the opposite ends means that a source bar without notes triggers neither
        // octave move.
        int top = lo, bottom = hi;
        for (const MelodyNote& n : source) {
            if (n.step / StepsPerBar() != fromBar) continue;
            top = std::max(top, n.degree + shift);
            bottom = std::min(bottom, n.degree + shift);
        }
        if (top > hi)
            shift -= 7;  // an octave lower rather than flattened against the range
        else if (bottom < lo)
            shift += 7;
        for (const MelodyNote& n : source) {
            if (n.step / StepsPerBar() != fromBar) continue;
            int step = n.step + (toBar - fromBar) * StepsPerBar();
            int degree = n.degree + shift;
            if (IsStrong(step % StepsPerBar(), beatsPerBar))
                degree = NearestChordTone(ChordAt(step), degree, lo, hi);
            // The clamp catches notes that still lie outside after a single octave move, as when
            // the bar spans more than the range allows.
            out.push_back({step, n.length, std::clamp(degree, lo, hi)});
            current = out.back().degree;
        }
    }
};

}  // namespace

int TotalBeats(const Progression& chords) {
    int beats = 0;
    for (const Chord& c : chords) beats += c.beats;
    return beats;
}

// A chord holds from its first beat up to, but not including, the next chord's: with two chords of
// four beats, beat 3 gives the first and beat 4 the second. Beats past the end give the last
// chord, so the progression must not be empty. The reference points into the caller's progression.
const Chord& ChordAtBeat(const Progression& chords, int beat) {
    int at = 0;
    for (const Chord& c : chords) {
        if (beat < at + c.beats) return c;
        at += c.beats;
    }
    return chords.back();
}

Melody ComposeMelody(const Progression& chords, int beatsPerBar, uint32_t seed, int lowDegree,
                     int highDegree, bool closeOnTonic) {
    MelodyWriter w{chords,     beatsPerBar, lowDegree,
                   highDegree, CDice(seed), (lowDegree + highDegree) / 2};
    const auto& bank = beatsPerBar == 3 ? WALTZ_RHYTHMS : COMMON_TIME_RHYTHMS;
    const auto& closes = beatsPerBar == 3 ? WALTZ_CLOSES : COMMON_TIME_CLOSES;
    // Whole bars only: beats left over at the end get no melody.
    int bars = TotalBeats(chords) / beatsPerBar;
    std::vector<int> rhythmOfBar;
    // A rhythm is drawn for every bar in advance, including bars that will restate another or
    // close the tune, so the number of these draws depends on the bar count alone.
    for (int bar = 0; bar < bars; ++bar) rhythmOfBar.push_back(w.dice.Below(int(bank.size())));
    Melody melody;
    for (int bar = 0; bar < bars; ++bar) {
        // The table speaks of places within a phrase, so the phrase's start is added: bar 11 has
        // place 3, which restates place 1, here bar 9.
        int source = RESTATES[bar % 8] >= 0 ? RESTATES[bar % 8] + (bar / 8) * 8 : -1;
        if (source >= 0) {
            // The copy is needed because Restate appends to melody while it walks the source;
            // growing the vector would invalidate the loop over it.
            w.Restate(melody, Melody(melody), source, bar);
            continue;
        }
        // A tune of a multiple of eight bars ends on place 7, which is new material, so its last
        // bar takes a closing rhythm.
        bool closing = bar == bars - 1;
        const BarRhythm& rhythm = closing ? closes[size_t(w.dice.Below(int(closes.size())))]
                                          : bank[size_t(rhythmOfBar[size_t(bar)])];
        for (auto [start, length] : rhythm) {
            int step = bar * w.StepsPerBar() + start;
            int degree = w.FreeNote(step, bar % 8, 8);
            bool last = closing && start == rhythm.back().first;
            if (last) {
                const Chord& chord = w.ChordAt(step);
                // Rounds the previous degree to the nearest tonic, a multiple of 7: from 3 the
                // line falls to 0, from 4 it rises to 7.
                int tonic = 7 * ((w.current + 3) / 7);
                degree = closeOnTonic && chord.Holds(0)
                             ? std::clamp(tonic, lowDegree, highDegree)
                             : NearestChordTone(chord, w.current, lowDegree, highDegree);
            }
            melody.push_back({step, length, degree});
            w.current = degree;
        }
    }
    return melody;
}

// Splits some notes in two, giving the last step to a neighbouring degree that leads into the next
// note. The total length stays the same, so nothing after it moves.
Melody Ornamented(const Melody& melody, uint32_t seed) {
    CDice dice(seed);
    Melody out;
    for (size_t i = 0; i < melody.size(); ++i) {
        const MelodyNote& n = melody[i];
        bool hasNext = i + 1 < melody.size() && melody[i + 1].step == n.step + n.length;
        // Qualifying notes are two or three steps long with the next one following directly. The
        // dice come last in the test, so notes that do not qualify use up no draw.
        if (n.length < 2 || n.length > 3 || !hasNext || !dice.Chance(50)) {
            out.push_back(n);
            continue;
        }
        int gap = melody[i + 1].degree - n.degree;
        int passing = gap == 0 ? n.degree + 1 : n.degree + (gap > 0 ? 1 : -1);
        // With the next note one degree away there is nothing between to pass through, so the line
        // first goes the other way: 4 to 5 becomes 4, 3, 5.
        if (std::abs(gap) == 1) passing = n.degree - (gap > 0 ? 1 : -1);  // turn around it
        out.push_back({n.step, n.length - 1, n.degree});
        out.push_back({n.step + n.length - 1, 1, passing});
    }
    return out;
}

// Even steps fall on the beat. Odd steps fall half a quarter later, or two thirds when swung: step
// 3 lies one and a half quarters after the start, or one and two thirds.
uint32_t StepTick(const Place& at, int step) {
    constexpr uint32_t half = TICKS_PER_QUARTER / 2;
    uint32_t offbeat = at.swing ? uint32_t(TICKS_PER_QUARTER * 2 / 3) : half;
    return at.start + uint32_t(step / 2) * TICKS_PER_QUARTER + (step % 2 ? offbeat : 0);
}

namespace {

// Ticks a note of `length` steps sounds, slightly detached.
uint32_t Sounding(const Place& at, int step, int length, int percent = 92) {
    // Measures between two real step positions, so under swing a step on the beat lasts two thirds
    // of a quarter and one off the beat a third.
    return (StepTick(at, step + length) - StepTick(at, step)) * uint32_t(percent) / 100;
}

int Humanised(CDice& dice, int velocity) {
    return velocity + dice.Between(-6, 6);
}

// Moves the key by octaves into the twelve keys from lowKey up, keeping its note name: 67 with a
// lowKey of 48 becomes 55.
int KeyAtOrAbove(int key, int lowKey) {
    while (key < lowKey) key += 12;
    while (key >= lowKey + 12) key -= 12;
    return key;
}

std::vector<int> ChordKeys(const Key& key, const Chord& chord) {
    std::vector<int> keys;
    // Every other degree from the root makes the triad, and a fourth one the seventh.
    for (int i = 0; i < (chord.seventh ? 4 : 3); ++i)
        keys.push_back(key.Pitch(chord.degree + 2 * i));
    return keys;
}

// The inversion of the chord, stacked from lowKey up, closest to the previous voicing.
std::vector<int> Voicing(const Key& key, const Chord& chord, int lowKey, int voices,
                         const std::vector<int>& previous) {
    std::vector<int> tones = ChordKeys(key, chord);
    std::vector<int> best;
    int bestDistance = 1 << 30;
    for (size_t inversion = 0; inversion < tones.size(); ++inversion) {
        std::vector<int> v{KeyAtOrAbove(tones[inversion], lowKey)};
        // Voices beyond the chord's tones begin again from the first, raised until they lie above
        // the voice below. With fewer voices than tones, a seventh chord in three voices for
        // example, the inversion also decides which tone is left out.
        for (int i = 1; i < voices; ++i) {
            int next = tones[(inversion + size_t(i)) % tones.size()];
            while (next <= v.back()) next += 12;
            v.push_back(next);
        }
        int distance = 0;
        // Voices are compared by position. With no previous chord each distance is 0, and the
        // strict comparison below keeps the first candidate, the root position.
        for (size_t i = 0; i < v.size() && i < previous.size(); ++i)
            distance += std::abs(v[i] - previous[i]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = v;
        }
    }
    return best;
}

}  // namespace

void PlayMelody(const Place& at, const Melody& melody, int octaves, int velocity, uint32_t seed) {
    CDice dice(seed);
    for (const MelodyNote& n : melody) {
        // Every fourth step, counted from the melody's start, is played a little louder.
        int accent = (n.step % 4 == 0) ? 6 : 0;
        at.song.Note(at.part, StepTick(at, n.step), Sounding(at, n.step, n.length),
                     at.key.Pitch(n.degree) + 12 * octaves, Humanised(dice, velocity + accent));
    }
}

// Holds each chord for almost its full length at an even velocity. Passing each voicing on to the
// next keeps the hand moving as little as it can.
void PlayPad(const Place& at, const Progression& chords, int lowKey, int voices, int velocity) {
    std::vector<int> previous;
    int beat = 0;
    for (const Chord& chord : chords) {
        std::vector<int> v = Voicing(at.key, chord, lowKey, voices, previous);
        for (int k : v)
            at.song.Note(at.part, StepTick(at, 2 * beat),
                         Sounding(at, 2 * beat, 2 * chord.beats, 98), k, velocity);
        previous = v;
        beat += chord.beats;
    }
}

void PlayArpeggio(const Place& at, const Progression& chords, int lowKey,
                  const std::vector<int>& pattern, int velocity, uint32_t seed) {
    CDice dice(seed);
    std::vector<int> previous;
    int beat = 0;
    for (const Chord& chord : chords) {
        std::vector<int> v = Voicing(at.key, chord, lowKey, 3, previous);
        previous = v;
        for (int i = 0; i < 2 * chord.beats; ++i) {
            // The pattern starts afresh with each chord and repeats until the chord ends, so it
            // must not be empty.
            int index = pattern[size_t(i) % pattern.size()];
            // Pattern numbers past the top voice climb into the next octave: with three voices, 3
            // is the lowest voice and 4 the middle one, both an octave up.
            int k = v[size_t(index) % v.size()] + 12 * (index / int(v.size()));
            int step = 2 * beat + i;
            // Each note lasts two steps while a new one starts every step, so neighbours overlap
            // and ring together.
            at.song.Note(at.part, StepTick(at, step), Sounding(at, step, 2, 100), k,
                         Humanised(dice, velocity + (i % 2 ? -8 : 0)));
        }
        beat += chord.beats;
    }
}

void PlayBass(const Place& at, const Progression& chords, int beatsPerBar, BassStyle style,
              int lowKey, int velocity, uint32_t seed) {
    CDice dice(seed);
    int beat = 0;
    for (size_t c = 0; c < chords.size(); ++c) {
        const Chord& chord = chords[c];
        int root = KeyAtOrAbove(at.key.Pitch(chord.degree), lowKey);
        // Adding 12 before the remainder gives an interval of 0 to 11, so the fifth, like the
        // third below, never falls under the root even though the root was moved by octaves.
        int fifth = root + (at.key.Pitch(chord.degree + 4) - at.key.Pitch(chord.degree) + 12) % 12;
        int third = root + (at.key.Pitch(chord.degree + 2) - at.key.Pitch(chord.degree) + 12) % 12;
        // The last chord looks ahead to the first, which lets a repeated tune lead back into its
        // beginning.
        int nextRoot = KeyAtOrAbove(at.key.Pitch(chords[(c + 1) % chords.size()].degree), lowKey);
        auto note = [&](int b, int steps, int k, int v) {
            int step = 2 * (beat + b);
            at.song.Note(at.part, StepTick(at, step), Sounding(at, step, steps, 90), k,
                         Humanised(dice, v));
        };
        // A chord longer than a bar is played bar by bar: six beats in bars of four give spans of
        // 4 and 2.
        for (int b = 0; b < chord.beats; b += beatsPerBar) {
            int span = std::min(beatsPerBar, chord.beats - b);
            switch (style) {
                case BassStyle::PEDAL:
                    note(b, 2 * span, root, velocity);
                    break;
                case BassStyle::WALTZ:
                    // In bars of three beats, b is 0, 3, 6 and so on, so odd values mark every
                    // second bar of a held chord and give it the fifth.
                    note(b, 2 * span, b % 2 ? fifth : root, velocity);
                    break;
                case BassStyle::ROOT_FIFTH:
                    note(b, std::min(4, 2 * span), root, velocity);
                    if (span > 2)
                        note(b + 2, 2 * (span - 2), dice.Chance(70) ? fifth : root, velocity - 8);
                    break;
                case BassStyle::SYNCOPATED:
                    note(b, 3, root, velocity);
                    if (span > 2) {
                        // The helper places notes on whole beats only, so this one, off the beat
                        // at step 3, goes to the song directly. It begins where the opening
                        // three-step root ends.
                        at.song.Note(at.part, StepTick(at, 2 * (beat + b) + 3),
                                     Sounding(at, 0, 1, 90), root, velocity - 12);
                        note(b + 2, 2, fifth, velocity - 6);
                        if (span > 3)
                            note(b + 3, 2, dice.Chance(50) ? root + 12 : third, velocity - 10);
                    }
                    break;
                case BassStyle::WALKING: {
                    // The fourth beat lies a semitone from the coming root and slides into it; a
                    // shorter span stops before reaching it. The array holds four beats, so a bar
                    // may have no more. Braces evaluate left to right, which fixes the order of
                    // the draws.
                    int line[4] = {root, dice.Chance(50) ? third : fifth,
                                   dice.Chance(50) ? fifth : third + 12,
                                   nextRoot + (dice.Chance(50) ? 1 : -1)};
                    for (int i = 0; i < span; ++i)
                        note(b + i, 2, line[i], velocity - (i % 2 ? 8 : 0));
                    break;
                }
            }
        }
        beat += chord.beats;
    }
}

void PlayComp(const Place& at, const Progression& chords, int beatsPerBar,
              const std::vector<int>& hits, int lowKey, int voices, int velocity, uint32_t seed) {
    CDice dice(seed);
    std::vector<int> previous;
    int beat = 0;
    for (const Chord& chord : chords) {
        std::vector<int> v = Voicing(at.key, chord, lowKey, voices, previous);
        previous = v;
        for (size_t i = 0; i < hits.size(); ++i) {
            int barStep = hits[i];
            int step = 2 * beat + barStep;
            // Where a chord fills only part of a bar, hits are counted from its own start, and
            // those at or past its end are dropped: a chord of two beats keeps hits below step 4.
            if (barStep >= 2 * chord.beats && chord.beats < beatsPerBar) continue;
            if (barStep >= 2 * beatsPerBar) continue;
            // A strike lasts until the next one, or to the end of the chord or bar. Hits must
            // therefore be in rising order.
            int next = i + 1 < hits.size() ? hits[i + 1] : 2 * std::min(chord.beats, beatsPerBar);
            // Drawn once per strike, so the voices of a chord sound equally loud.
            int v0 = Humanised(dice, velocity);
            for (int k : v)
                at.song.Note(at.part, StepTick(at, step), Sounding(at, step, next - barStep, 85), k,
                             v0);
        }
        if (chord.beats > beatsPerBar) {  // a long chord: strike the rhythm again each bar
            Place later = at;
            later.start = StepTick(at, 2 * (beat + beatsPerBar));
            // Plays the remaining beats as a progression of their own: ten beats in bars of four
            // leave six, then two. The voicing starts without a previous chord, and the new seed
            // varies the velocities.
            PlayComp(later, {{chord.degree, chord.beats - beatsPerBar, chord.seventh}}, beatsPerBar,
                     hits, lowKey, voices, velocity, seed + 1);
        }
        beat += chord.beats;
    }
}

void PlayCounterLine(const Place& at, const Progression& chords, int lowKey, int highKey,
                     int velocity) {
    // The line starts from the middle of its range, and each later note is measured from the one
    // before.
    int current = (lowKey + highKey) / 2;
    int beat = 0;
    for (const Chord& chord : chords) {
        std::vector<int> tones = ChordKeys(at.key, chord);
        int best = current, bestDistance = 99;
        for (int k = lowKey; k <= highKey; ++k) {
            bool inChord =
                std::any_of(tones.begin(), tones.end(), [&](int t) { return (k - t) % 12 == 0; });
            int distance = std::abs(k - current);
            // Distance 0 is refused so that the line moves with each chord if the range holds
            // another chord tone; otherwise it stays. Keys are tried upwards with a strict
            // comparison, so a tie goes to the lower one.
            if (inChord && distance > 0 && distance < bestDistance) {
                best = k;
                bestDistance = distance;
            }
        }
        current = best;
        at.song.Note(at.part, StepTick(at, 2 * beat), Sounding(at, 2 * beat, 2 * chord.beats, 96),
                     current, velocity);
        beat += chord.beats;
    }
}

void PlayDrums(const Place& at, int bars, const std::vector<DrumLine>& groove,
               const std::vector<DrumLine>& fill, uint32_t seed) {
    CDice dice(seed);
    uint32_t sixteenth = TICKS_PER_QUARTER / 4;
    for (int bar = 0; bar < bars; ++bar) {
        // The fill replaces the groove in the last bar; an empty fill lets the groove run on.
        const auto& lines = (bar == bars - 1 && !fill.empty()) ? fill : groove;
        uint32_t barStart = at.start + uint32_t(bar) * at.song.BarTicks();
        for (const DrumLine& line : lines) {
            for (size_t s = 0; s < line.steps.size(); ++s) {
                char c = line.steps[s];
                if (c == '.') continue;
                uint32_t tick = barStart + uint32_t(s) * sixteenth;
                // Only the eighth between beats is delayed. Two sixteenths plus two thirds of one
                // make two thirds of a quarter, the place StepTick gives swung notes, so drums and
                // melody coincide.
                if (at.swing && s % 4 == 2) tick += sixteenth * 2 / 3;
                // Any mark other than 'x' or '.' is a softer stroke at six tenths of the line's
                // velocity.
                int velocity = c == 'x' ? line.velocity : line.velocity * 6 / 10;
                at.song.Note(at.part, tick, sixteenth, line.key, Humanised(dice, velocity));
            }
        }
    }
}

}  // namespace tunes
