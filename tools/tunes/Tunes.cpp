/*
 * Writes seven tunes, each as MIDI bytes with its file name, length and tempo. The five long ones
 * share a plan: add parts to a CSong, build a few sections, play a two-bar intro from tick 0, let
 * LayOut repeat a form of sections through a `play` callback, then close with two slowed bars in
 * the home key. The two short ones spell out their melodies note by note over a few chords. Finish
 * comes last, since the tempo depends on the slowdowns and the end tick.
 */
#include "Tunes.h"

#include "Composer.h"
#include "Song.h"

namespace tunes {

namespace {

constexpr uint32_t TPQ = TICKS_PER_QUARTER;

// A stretch of music: its chords and the melody over them, plain and ornamented.
struct Section {
    Progression chords;
    Melody melody;
    Melody ornamented;
    int bars;
};

// Turns scale degrees into chords of equal length and grows one melody over them, closing on the
// tonic. The melody and its ornamented copy are made once, here, so each return of the section
// brings back the same tune. Eight chords of 4 beats in a 4-beat bar give 32 beats, or 8 bars; the
// division drops a remainder, so the chords should fill whole bars.
Section MakeSection(const std::vector<int>& degrees, int beatsPerChord, int beatsPerBar,
                    uint32_t seed, int lowDegree, int highDegree, bool sevenths = false) {
    Progression chords;
    for (int d : degrees) chords.push_back({d, beatsPerChord, sevenths});
    Melody melody = ComposeMelody(chords, beatsPerBar, seed, lowDegree, highDegree, true);
    Melody ornamented = Ornamented(melody, seed + 7);
    return {chords, melody, ornamented, TotalBeats(chords) / beatsPerBar};
}

uint32_t Ticks(const Section& s) {
    return uint32_t(TotalBeats(s.chords)) * TPQ;
}

// One appearance of a section in the form: which one and how it is varied (0 plain,
// 1 ornamented, 2 the second voice leads, 3 ornamented with a counter line).
struct FormStep {
    int section;
    int variation;
};

// Plays the form round after round from `start` for about `beats` beats; play(section,
// variation, round, start tick). Returns the tick after the last section.
template <class Play>
uint32_t LayOut(uint32_t start, const std::vector<Section>& sections,
                const std::vector<FormStep>& form, double beats, Play play) {
    // A target, not a limit: the form may stop up to half a section before or after it, and the
    // fitted tempo makes up the difference.
    double endTick = start + beats * TPQ;
    uint32_t tick = start;
    // The only way out is the return below, so the form must not be empty and its sections must
    // have some length.
    for (int round = 0;; ++round) {
        for (const FormStep& step : form) {
            const Section& s = sections[size_t(step.section)];
            // A section is played when at least half of it fits. With 536 beats and sections of
            // 32, the 17th starts at beat 512, and 512 + 16 is within 536, so it plays; the 18th
            // would start at 544, and 560 is too far, so the form ends there. That can be in the
            // middle of a round.
            if (tick + Ticks(s) / 2 > endTick) return tick;
            play(s, step.variation, round, tick);
            tick += Ticks(s);
        }
    }
}

// Slows the last two bars down: the tune breathes out instead of stopping short.
void Ritardando(CSong& song, uint32_t endingStart) {
    // Added in rising tick order, as FittedBeatsPerMinute needs. Both factors are taken from the
    // main tempo, so the second replaces the first instead of multiplying it, and it holds to the
    // end of the song.
    song.SlowDown(endingStart, 0.9);
    song.SlowDown(endingStart + song.BarTicks(), 0.75);
}

Tune Finish(const std::string& file, CSong& song, double seconds) {
    // The tempo reported is the one written at tick 0, fitted to `seconds`, and not the figure the
    // form was planned with. A note or slowdown added after this would be missing from both.
    return {file, seconds, song.FittedBeatsPerMinute(seconds), song.FileBytes(seconds)};
}

// Beats of the form at `bpm` to last `seconds`, less the intro and ending bars.
double FormBeats(double seconds, double bpm, int beatsPerBar, int extraBars) {
    // For 360 seconds at 92 with 4 extra bars of 4 beats: 552 - 16 = 536 beats. `bpm` only decides
    // how much music is laid out; the tempo itself is fitted later.
    return seconds * bpm / 60.0 - extraBars * beatsPerBar;
}

// Piano and strings, unhurried, in F major.
Tune MorningGarden(double seconds) {
    constexpr int BAR = 4;
    CSong song("Morning Garden", BAR);
    // Each part has a channel of its own, even the two that share program 0, so that their volume,
    // pan and reverb can differ.
    int lead = song.AddPart({"Piano", 0, 0, 118, 58, 45});
    int arp = song.AddPart({"Piano accompaniment", 1, 0, 92, 70, 45});
    int strings = song.AddPart({"Strings", 2, 49, 88, 44, 70});
    int bass = song.AddPart({"Bass", 3, 32, 104, 64, 25});
    int flute = song.AddPart({"Flute", 4, 73, 92, 84, 60});
    int shaker = song.AddPart({"Shaker", DRUM_CHANNEL, 0, 50, 70, 30});
    // Semitones added to the home key, one entry per round: 65, 65, then 67, and over again.
    const std::vector<int> TRANSPOSE = {0, 0, 2};
    std::vector<Section> sections = {
        MakeSection({0, 5, 3, 4, 0, 5, 1, 4}, 4, BAR, 11, 0, 10),
        MakeSection({3, 4, 2, 5, 1, 4, 0, 0}, 4, BAR, 23, 2, 11),
        MakeSection({5, 2, 3, 0, 1, 5, 3, 4}, 4, BAR, 37, 1, 9),
    };
    // Eight eighths, so the climb and the way back fill one bar of 4 beats.
    const std::vector<int> ARP = {0, 1, 2, 3, 4, 3, 2, 1};
    Key home{65, MAJOR};
    Place intro{song, arp, home, 0};
    // One chord of 8 beats fills the two bars before the form, which starts at 2 * BarTicks.
    PlayArpeggio(intro, {{0, 8}}, 48, ARP, 58, 1);
    auto play = [&](const Section& s, int variation, int round, uint32_t start) {
        Key key{home.tonic + TRANSPOSE[size_t(round) % TRANSPOSE.size()], MAJOR};
        // The beat on which the section starts. It differs from one appearance to the next but is
        // the same on every run.
        uint32_t seed = start / TPQ;
        // The flute leads only in variation 2 and has the counter line only in variation 3, so it
        // never has to play both at once. Odd variations take the ornamented melody.
        if (variation == 2)
            PlayMelody({song, flute, key, start}, s.melody, 1, 80, seed);
        else
            PlayMelody({song, lead, key, start}, variation % 2 ? s.ornamented : s.melody, 0, 84,
                       seed);
        PlayArpeggio({song, arp, key, start}, s.chords, 48, ARP, 58, seed);
        // The texture grows with the form: in the first round the strings join only for variations
        // 2 and 3, and from the second round on they and the shaker play in every section.
        if (round > 0 || variation >= 2) PlayPad({song, strings, key, start}, s.chords, 57, 3, 52);
        PlayBass({song, bass, key, start}, s.chords, BAR, BassStyle::ROOT_FIFTH, 36, 78, seed);
        if (variation == 3) PlayCounterLine({song, flute, key, start}, s.chords, 70, 81, 58);
        if (round > 0)
            PlayDrums({song, shaker, key, start}, s.bars, {{82, "x.o.x.o.x.o.x.o.", 46}}, {}, seed);
    };
    const double BPM = 92;
    // At 360 seconds this comes to 17 sections: two rounds of 7 and three steps of a third. With
    // intro and ending that is 560 beats, the last 8 slowed so as to count as about 9.8, and if no
    // note rings on past them the fitted tempo is about 93.6.
    uint32_t end = LayOut(2 * song.BarTicks(), sections,
                          {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 1}, {0, 3}},
                          FormBeats(seconds, BPM, BAR, 4), play);
    // The untransposed key, whichever round the form stopped in. At 360 seconds it stops in the
    // third, two semitones higher.
    Key last{home.tonic, MAJOR};
    Ritardando(song, end);
    PlayArpeggio({song, arp, last, end}, {{0, 4}}, 48, ARP, 54, 2);
    PlayPad({song, strings, last, end}, {{0, 8}}, 57, 3, 48);
    PlayBass({song, bass, last, end}, {{0, 8}}, BAR, BassStyle::PEDAL, 36, 70, 3);
    song.Note(lead, end, 8 * TPQ, home.Pitch(7), 70);
    song.End(end + 2 * song.BarTicks());
    return Finish("midi/music1.mid", song, seconds);
}

// Marimba, guitar and bass over a light groove, in G major; the longest track, so it wanders
// through more keys and textures.
Tune MarketSquare(double seconds) {
    constexpr int BAR = 4;
    CSong song("Market Square", BAR);
    int marimba = song.AddPart({"Marimba", 0, 12, 100, 52, 40});
    int vibes = song.AddPart({"Vibraphone", 1, 11, 84, 78, 55});
    int guitar = song.AddPart({"Guitar", 2, 24, 80, 88, 35});
    int bass = song.AddPart({"Bass", 3, 32, 92, 64, 20});
    int pad = song.AddPart({"Warm pad", 4, 89, 58, 40, 70});
    int drums = song.AddPart({"Drums", DRUM_CHANNEL, 0, 72, 64, 30});
    const std::vector<int> TRANSPOSE = {0, 0, 2, 2, -3, 0, 5, 0};
    std::vector<Section> sections = {
        MakeSection({0, 4, 5, 3, 0, 4, 3, 4}, 4, BAR, 101, 0, 9),
        MakeSection({5, 3, 0, 4, 5, 3, 1, 4}, 4, BAR, 202, 2, 11),
        MakeSection({3, 0, 4, 5, 3, 0, 1, 4}, 4, BAR, 303, 1, 10),
        MakeSection({1, 4, 0, 5, 1, 4, 0, 0}, 4, BAR, 404, 0, 8),
    };
    // Each string is one bar of 16 sixteenths, so four characters make a beat.
    const std::vector<DrumLine> GROOVE = {{36, "x.......x.x.....", 78},
                                          {37, "....x.......x...", 66},
                                          {42, "x.o.x.o.x.o.x.o.", 52},
                                          {82, "..o...o...o...o.", 36}};
    // The line on 42 falls silent after the first half of the bar, where the line on 38 takes
    // over.
    const std::vector<DrumLine> FILL = {
        {36, "x.......x.......", 78}, {38, "........o.o.xoxx", 62}, {42, "x.o.x.o.........", 52}};
    const std::vector<DrumLine> SOFT = {{42, "x.o.x.o.x.o.x.o.", 44}, {36, "x.......x.......", 60}};
    // In eighth steps: beat 1, halfway through beat 2, and beat 4.
    const std::vector<int> COMP = {0, 3, 6};
    Key home{67, MAJOR};
    PlayDrums({song, drums, home, 0}, 2, SOFT, {}, 5);
    auto play = [&](const Section& s, int variation, int round, uint32_t start) {
        Key key{home.tonic + TRANSPOSE[size_t(round) % TRANSPOSE.size()], MAJOR};
        uint32_t seed = start / TPQ;
        // In rounds 2, 5 and so on the plain sections thin out: the guitar rests, the pad comes
        // in, the bass turns to PEDAL and the drums to SOFT without a fill. The other sections of
        // those rounds keep the full groove.
        bool breakdown = round % 3 == 2 && variation == 0;
        if (variation == 2)
            PlayMelody({song, vibes, key, start}, s.melody, 0, 82, seed);
        else
            PlayMelody({song, marimba, key, start}, variation % 2 ? s.ornamented : s.melody, 0, 88,
                       seed);
        if (variation == 3) PlayCounterLine({song, vibes, key, start}, s.chords, 62, 74, 56);
        if (!breakdown) PlayComp({song, guitar, key, start}, s.chords, BAR, COMP, 52, 3, 62, seed);
        if (round % 2 == 1 || breakdown) PlayPad({song, pad, key, start}, s.chords, 55, 3, 50);
        PlayBass({song, bass, key, start}, s.chords, BAR,
                 breakdown ? BassStyle::PEDAL : BassStyle::SYNCOPATED, 36, 82, seed);
        if (breakdown)
            PlayDrums({song, drums, key, start}, s.bars, SOFT, {}, seed);
        else
            PlayDrums({song, drums, key, start}, s.bars, GROOVE, FILL, seed);
    };
    const double BPM = 112;
    // 720 seconds give 1344 - 16 = 1328 beats. The 42nd section starts at 1312, and 1312 + 16 just
    // equals the target, which still counts as fitting, so it is played.
    uint32_t end = LayOut(2 * song.BarTicks(), sections,
                          {{0, 0}, {0, 1}, {1, 0}, {2, 2}, {0, 3}, {3, 0}, {1, 1}, {0, 2}},
                          FormBeats(seconds, BPM, BAR, 4), play);
    Ritardando(song, end);
    PlayPad({song, pad, home, end}, {{0, 8}}, 55, 3, 50);
    PlayBass({song, bass, home, end}, {{0, 8}}, BAR, BassStyle::PEDAL, 36, 72, 3);
    song.Note(marimba, end, 4 * TPQ, home.Pitch(7), 80);
    // The fifth, 67 + 7 = 74, under the marimba's high tonic 79, and held twice as long.
    song.Note(vibes, end, 8 * TPQ, home.Pitch(4), 64);
    song.End(end + 2 * song.BarTicks());
    return Finish("midi/music2.mid", song, seconds);
}

// Electric piano, vibraphone, a walking bass and brushed drums, swung, in D dorian.
Tune NightCafe(double seconds) {
    constexpr int BAR = 4;
    CSong song("Night Cafe", BAR);
    int vibes = song.AddPart({"Vibraphone", 0, 11, 96, 74, 55});
    int piano = song.AddPart({"Electric piano", 1, 4, 86, 50, 45});
    int bass = song.AddPart({"Fretless bass", 2, 35, 96, 64, 20});
    int drums = song.AddPart({"Brushes", DRUM_CHANNEL, 0, 66, 64, 35});
    // Seventh chords have four notes, which is why the piano is given four voices here and not the
    // three used in the other tunes.
    std::vector<Section> sections = {
        MakeSection({0, 3, 0, 3, 1, 4, 0, 0}, 4, BAR, 505, 0, 9, true),
        MakeSection({2, 6, 3, 0, 2, 6, 4, 4}, 4, BAR, 606, 1, 10, true),
    };
    const std::vector<DrumLine> SWING = {{51, "x...x.x.x...x.x.", 52},
                                         {44, "....x.......x...", 44},
                                         {36, "x.........o.....", 40},
                                         {37, "............o...", 40}};
    const std::vector<DrumLine> FILL = {
        {51, "x...x.x.x.......", 52}, {38, "........o.o.oxox", 46}, {44, "....x.......x...", 44}};
    const std::vector<int> COMP = {0, 3, 7};
    Key home{62, DORIAN};
    // The last field turns on swing. Each part of the intro and the form has to carry it, or its
    // off-beat eighths would fall apart from the others'; the ending leaves it off.
    Place intro{song, piano, home, 0, true};
    PlayComp(intro, {{0, 8, true}}, BAR, COMP, 53, 4, 58, 9);
    // The bass moves from degree 0 to degree 3 after a bar, while the piano stays on one chord for
    // both bars.
    PlayBass({song, bass, home, 0, true}, {{0, 4}, {3, 4}}, BAR, BassStyle::WALKING, 38, 84, 9);
    PlayDrums({song, drums, home, 0, true}, 2, SWING, {}, 9);
    // The round is ignored: the key and the set of parts stay the same, and the choice between
    // plain and ornamented melody is the one thing a variation changes.
    auto play = [&](const Section& s, int variation, int, uint32_t start) {
        uint32_t seed = start / TPQ;
        Place at{song, vibes, home, start, true};
        PlayMelody(at, variation % 2 ? s.ornamented : s.melody, 0, 86, seed);
        PlayComp({song, piano, home, start, true}, s.chords, BAR, COMP, 53, 4, 58, seed);
        PlayBass({song, bass, home, start, true}, s.chords, BAR, BassStyle::WALKING, 38, 84, seed);
        PlayDrums({song, drums, home, start, true}, s.bars, SWING, FILL, seed);
    };
    const double BPM = 84;
    // 101 seconds leave about 125 beats. The fourth section starts at 96, and 96 + 16 fits; a
    // fifth would need 128 + 16, so the form is heard once.
    uint32_t end = LayOut(2 * song.BarTicks(), sections, {{0, 0}, {0, 1}, {1, 0}, {0, 1}},
                          FormBeats(seconds, BPM, BAR, 4), play);
    Ritardando(song, end);
    PlayPad({song, piano, home, end}, {{0, 8, true}}, 53, 4, 56);
    PlayBass({song, bass, home, end}, {{0, 8}}, BAR, BassStyle::PEDAL, 38, 72, 3);
    // Degree 9 is an octave plus degree 2: 62 + 12 + 3 = 77. The tune closes on the third of the
    // chord and not on the tonic.
    song.Note(vibes, end, 8 * TPQ, home.Pitch(9), 70);
    song.Note(drums, end, TPQ, 51, 44);
    song.End(end + 2 * song.BarTicks());
    return Finish("midi/music3.mid", song, seconds);
}

// A bright waltz of music box, celesta, harp and plucked strings, in C major.
Tune ClockworkWaltz(double seconds) {
    constexpr int BAR = 3;
    CSong song("Clockwork Waltz", BAR);
    int box = song.AddPart({"Music box", 0, 10, 110, 56, 50});
    int celesta = song.AddPart({"Celesta", 1, 8, 106, 76, 50});
    int pizz = song.AddPart({"Pizzicato", 2, 45, 100, 44, 45});
    int harp = song.AddPart({"Harp", 3, 46, 88, 84, 55});
    int bass = song.AddPart({"Low pizzicato", 4, 45, 108, 64, 30});
    int perc = song.AddPart({"Triangle", DRUM_CHANNEL, 0, 52, 70, 40});
    std::vector<Section> sections = {
        MakeSection({0, 4, 0, 3, 5, 1, 4, 0}, 3, BAR, 707, 2, 11),
        MakeSection({3, 0, 4, 5, 3, 0, 1, 4}, 3, BAR, 808, 4, 12),
        MakeSection({5, 2, 3, 0, 3, 4, 0, 0}, 3, BAR, 909, 1, 9),
    };
    // Eighth steps 2 and 4 are the second and third beats; the first is left free of chords.
    const std::vector<int> WALTZ = {2, 4};
    // Six eighths, one bar of three beats.
    const std::vector<int> HARP = {0, 1, 2, 3, 4, 5};
    Key home{72, MAJOR};
    // Two bars are 6 beats here, so the intro chord lasts 6 and not 8.
    PlayBass({song, bass, home, 0}, {{0, 6}}, BAR, BassStyle::WALTZ, 43, 80, 1);
    PlayComp({song, pizz, home, 0}, {{0, 6}}, BAR, WALTZ, 55, 3, 60, 1);
    auto play = [&](const Section& s, int variation, int round, uint32_t start) {
        uint32_t seed = start / TPQ;
        // Only the melody is read from this lower key; the accompaniment stays in `home`.
        Key low{home.tonic - 12, MAJOR};
        if (variation == 2)
            PlayMelody({song, celesta, low, start}, s.melody, 1, 84, seed);
        else
            PlayMelody({song, box, low, start}, variation % 2 ? s.ornamented : s.melody, 1, 88,
                       seed);
        if (variation == 3) PlayCounterLine({song, celesta, home, start}, s.chords, 64, 76, 54);
        PlayComp({song, pizz, home, start}, s.chords, BAR, WALTZ, 55, 3, 60, seed);
        PlayBass({song, bass, home, start}, s.chords, BAR, BassStyle::WALTZ, 43, 80, seed);
        // The harp is kept out of the plain sections of the first round, so the varied ones sound
        // fuller beside them.
        if (variation >= 1 || round > 0)
            PlayArpeggio({song, harp, home, start}, s.chords, 60, HARP, 50, seed);
        // Three beats take 12 sixteenths: a hit on the first beat, soft hits on the second and
        // third.
        PlayDrums({song, perc, home, start}, s.bars,
                  {{81, "x...........", 40}, {80, "....o...o...", 30}}, {}, seed);
    };
    const double BPM = 126;
    // 96 seconds give 201.6 - 12 = 189.6 beats, which comes to eight sections of 24: the whole
    // form, then its first step again in round 1, now with the harp.
    uint32_t end = LayOut(2 * song.BarTicks(), sections,
                          {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 3}, {0, 3}},
                          FormBeats(seconds, BPM, BAR, 4), play);
    Ritardando(song, end);
    PlayArpeggio({song, harp, home, end}, {{0, 3}}, 60, HARP, 52, 2);
    PlayBass({song, bass, home, end}, {{0, 6}}, BAR, BassStyle::PEDAL, 43, 72, 3);
    song.Note(box, end, 6 * TPQ, home.Pitch(7), 76);
    song.Note(perc, end, TPQ, 81, 44);
    song.End(end + 2 * song.BarTicks());
    return Finish("midi/music4.mid", song, seconds);
}

// Flute over a finger-picked guitar and cello, with hand drums, in A minor.
Tune HillRoad(double seconds) {
    constexpr int BAR = 4;
    CSong song("Hill Road", BAR);
    int flute = song.AddPart({"Flute", 0, 73, 90, 60, 55});
    int oboe = song.AddPart({"Oboe", 1, 68, 80, 70, 55});
    int guitar = song.AddPart({"Guitar", 2, 24, 92, 80, 40});
    int cello = song.AddPart({"Cello", 3, 42, 84, 46, 45});
    int strings = song.AddPart({"Strings", 4, 48, 62, 30, 70});
    int drums = song.AddPart({"Hand drums", DRUM_CHANNEL, 0, 64, 64, 35});
    // The third entry takes the key down two semitones, from 69 to 67.
    const std::vector<int> TRANSPOSE = {0, 0, -2};
    std::vector<Section> sections = {
        MakeSection({0, 5, 2, 6, 0, 5, 3, 4}, 4, BAR, 1111, 2, 11),
        MakeSection({3, 0, 6, 2, 5, 3, 4, 4}, 4, BAR, 1212, 0, 9),
        MakeSection({5, 6, 0, 0, 5, 6, 2, 4}, 4, BAR, 1313, 3, 12),
    };
    const std::vector<int> PICK = {0, 2, 1, 2, 3, 2, 1, 2};
    const std::vector<DrumLine> HANDS = {{64, "x......ox.......", 58},
                                         {62, "...o..x....o..x.", 46}};
    // The two lines of HANDS with a third added; it takes over from the second round on.
    const std::vector<DrumLine> HANDS_TAMBOURINE = {
        {64, "x......ox.......", 58}, {62, "...o..x....o..x.", 46}, {54, "....x.......x...", 40}};
    Key home{69, MINOR};
    PlayArpeggio({song, guitar, home, 0}, {{0, 8}}, 45, PICK, 62, 1);
    auto play = [&](const Section& s, int variation, int round, uint32_t start) {
        Key key{home.tonic + TRANSPOSE[size_t(round) % TRANSPOSE.size()], MINOR};
        Key low{key.tonic - 12, MINOR};
        uint32_t seed = start / TPQ;
        if (variation == 2)
            PlayMelody({song, oboe, low, start}, s.melody, 1, 80, seed);
        else
            PlayMelody({song, flute, low, start}, variation % 2 ? s.ornamented : s.melody, 1, 84,
                       seed);
        PlayArpeggio({song, guitar, key, start}, s.chords, 45, PICK, 62, seed);
        // The cello has one line at a time. In variation 3 it leaves the bass for the counter
        // line, so such a section has no bass line.
        if (variation == 3)
            PlayCounterLine({song, cello, key, start}, s.chords, 50, 62, 62);
        else
            PlayBass({song, cello, key, start}, s.chords, BAR, BassStyle::ROOT_FIFTH, 36, 74, seed);
        if (round > 0) PlayPad({song, strings, key, start}, s.chords, 57, 3, 46);
        PlayDrums({song, drums, key, start}, s.bars, round > 0 ? HANDS_TAMBOURINE : HANDS, {},
                  seed);
    };
    const double BPM = 100;
    // 270 seconds give 450 - 16 = 434 beats. The 14th section starts at 416, and 416 + 16 fits, so
    // the form is heard exactly twice.
    uint32_t end = LayOut(2 * song.BarTicks(), sections,
                          {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 3}, {0, 3}},
                          FormBeats(seconds, BPM, BAR, 4), play);
    Ritardando(song, end);
    PlayArpeggio({song, guitar, home, end}, {{0, 4}}, 45, PICK, 58, 2);
    PlayPad({song, strings, home, end}, {{0, 8}}, 57, 3, 46);
    PlayBass({song, cello, home, end}, {{0, 8}}, BAR, BassStyle::PEDAL, 36, 70, 3);
    song.Note(flute, end, 8 * TPQ, home.Pitch(0), 72);
    song.End(end + 2 * song.BarTicks());
    return Finish("midi/music5.mid", song, seconds);
}

// A few falling bars in D minor: strings and a piano line that sinks to the low tonic.
Tune GameOverTune() {
    CSong song("Game Over", 4);
    int piano = song.AddPart({"Piano", 0, 0, 100, 60, 55});
    int strings = song.AddPart({"Strings", 1, 48, 80, 50, 70});
    int bass = song.AddPart({"Bass", 2, 43, 84, 64, 40});
    Key key{62, MINOR};
    // Rows of start beat, length in beats and scale degree. Degree 9 is 62 + 12 + 3 = 77, and the
    // line ends on degree 0, the tonic 62.
    const int melody[][3] = {{0, 1, 9}, {1, 1, 8}, {2, 1, 7}, {3, 1, 5}, {4, 1, 6},
                             {5, 1, 4}, {6, 1, 2}, {7, 1, 3}, {8, 2, 1}, {10, 3, 0}};
    for (const auto& n : melody)
        song.Note(piano, uint32_t(n[0]) * TPQ, uint32_t(n[1]) * TPQ - 20, key.Pitch(n[2]),
                  84 - n[0] * 3);
    PlayPad({song, strings, key, 0}, {{0, 4}, {5, 2}, {3, 2}, {4, 2}, {0, 3}}, 50, 3, 60);
    PlayBass({song, bass, key, 0}, {{0, 4}, {5, 2}, {3, 2}, {4, 2}, {0, 3}}, 4, BassStyle::PEDAL,
             38, 70, 1);
    // The slowdowns fall where the last two chords begin, at beats 8 and 10.
    song.SlowDown(8 * TPQ, 0.85);
    song.SlowDown(10 * TPQ, 0.7);
    song.End(13 * TPQ);
    // Here the tempo is given and the length follows from it. FittedBeatsPerMinute(1.0) is the
    // tempo that would squeeze the tune into one second, so dividing it by 110 gives the seconds
    // at which the main tempo is 110: 8 + 2 / 0.85 + 3 / 0.7 is about 14.6 quarters, or 8 seconds.
    // The slowdowns and the end must be set before this.
    return Finish("midi/gameover.mid", song, song.FittedBeatsPerMinute(1.0) / 110.0);
}

// A short, bright fanfare for the best players: trumpet, glockenspiel, strings and timpani in
// D major.
Tune TableTune() {
    CSong song("Best Players", 4);
    int trumpet = song.AddPart({"Trumpet", 0, 56, 96, 58, 50});
    int glock = song.AddPart({"Glockenspiel", 1, 9, 72, 76, 55});
    int strings = song.AddPart({"Strings", 2, 48, 78, 44, 65});
    int timpani = song.AddPart({"Timpani", 3, 47, 88, 64, 40});
    Key key{62, MAJOR};
    // Rows of start, length and degree, the first two in eighths. The last note starts at 10 and
    // lasts 6, so it ends at 16, which is beat 8, the end of the song.
    const int melody[][3] = {{0, 1, 0}, {1, 1, 2}, {2, 1, 4}, {3, 3, 7}, {6, 1, 5},
                             {7, 1, 4}, {8, 1, 5}, {9, 1, 6}, {10, 6, 7}};
    for (const auto& n : melody) {
        uint32_t tick = uint32_t(n[0]) * TPQ / 2;  // steps are eighths
        uint32_t length = uint32_t(n[1]) * TPQ / 2;
        song.Note(trumpet, tick, length - 20, key.Pitch(n[2]), 92);
        // An octave above the trumpet and held for the full length, without the trumpet's gap of
        // 20 ticks.
        song.Note(glock, tick, length, key.Pitch(n[2]) + 12, 70);
    }
    PlayPad({song, strings, key, 0}, {{0, 3}, {3, 1}, {4, 1}, {0, 3}}, 57, 3, 66);
    // 38 is the tonic two octaves below 62. The second stroke shares beat 5 with the last melody
    // note, the return to the tonic chord and the slowdown, so these should move together.
    for (int beat : {0, 5}) song.Note(timpani, uint32_t(beat) * TPQ, TPQ, 38, 86);
    song.Note(timpani, 5 * TPQ + TPQ / 2, TPQ / 2, 45, 70);
    song.SlowDown(5 * TPQ, 0.85);
    song.End(8 * TPQ);
    // The length again follows from a fixed tempo, 120: 5 + 3 / 0.85 is about 8.5 quarters, or 4.3
    // seconds.
    return Finish("midi/table.mid", song, song.FittedBeatsPerMinute(1.0) / 120.0);
}

}  // namespace

// Each tune builds a CSong of its own from fixed seeds, so nothing carries over from one to the
// next.
std::vector<Tune> ComposeTunes() {
    // Each game track lasts a fifth longer than the time after which the game moves on, so that
    // the game, not the tune's end, changes the music.
    return {MorningGarden(360), MarketSquare(720), NightCafe(101), ClockworkWaltz(96),
            HillRoad(270),      GameOverTune(),    TableTune()};
}

}  // namespace tunes
