// Writes the seed corpus of each fuzzer: the files the game itself writes. The shipped files
// (skins and their pictures) are copied from the game folder by scripts/fuzz.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AnimationInFile.h"
#include "fuzz/FuzzEntries.h"
#include "game/Spawning.h"
#include "platform/SoundFileCheck.h"
#include "scores/BestPlayersFile.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"
#include "tests/fakes/CrowdedSounds.h"
#include "tests/fakes/FakeRulesEnv.h"

namespace fs = std::filesystem;

namespace {

void WriteSeed(const fs::path& root, const std::string& reader, const std::string& name,
               const velmo::Bytes& bytes) {
    fs::create_directories(root / reader);
    std::ofstream out(root / reader / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int BallCount(const velmo::GameState& s) {
    int n = 0;
    for (int32_t v : s.board) n += velmo::IsBallColor(v);
    return n;
}

// Saved games at the moments a player saves them: just started, a ball selected, a route
// begun, a crowded board; the first one also with presses behind it.
void WriteSavedGameSeeds(const fs::path& root) {
    using namespace velmo;
    test::FakeRulesEnv env;
    GameState s;
    AnimationState a;
    s.gameIdle = false;
    ResetGameState(s);
    test::PlayHeadless(s, env, PlaceFirstBalls(s, env), false, &a);
    Bytes start = EncodeSavedGame(s, ForFile(a), 2);
    WriteSeed(root, "savedgame", "started.vsv", start);
    WriteSeed(root, "archive", "started.vsv", start);

    CRandom presses;
    Bytes played = start;
    bool selected = false, route = false, crowded = false;
    bool over = false;
    for (int i = 0; i < 20000 && !over && !crowded; ++i) {
        uint8_t press = uint8_t(presses.Draw());
        if (i < 256) played.push_back(press);
        over = fuzz::PlayPress(s, a, env, press) == TurnOutcome::BoardFull;
        auto keep = [&](bool& done, bool now, const char* name) {
            if (done || !now) return;
            done = true;
            WriteSeed(root, "savedgame", name, EncodeSavedGame(s, ForFile(a), 2));
        };
        keep(selected, s.ballSelected, "selected.vsv");
        keep(route, s.waypointCount == 1, "route.vsv");
        keep(crowded, BallCount(s) >= 70, "crowded.vsv");
    }
    WriteSeed(root, "savedgame", "started-then-played.vsv", played);
}

// The heaviest the audio side is given: tunes that crowd their events, the densest one the
// check lets through, and effects at the bounds of a file, of its converted size and of the
// converter's work. The
// shipped effects and tunes are copied in by scripts/fuzz.
void WriteSoundSeeds(const fs::path& root) {
    using namespace velmo::test;
    const velmo::MidiDensity& limit = velmo::MIDI_DENSITY_LIMIT;
    WriteSeed(root, "sound", "flood-system-on.mid", SystemOnFlood(velmo::MAX_MIDI_FILE_BYTES - 64));
    WriteSeed(root, "sound", "flood-note-on.mid", NoteOnFlood(velmo::MAX_MIDI_FILE_BYTES - 64));
    WriteSeed(root, "sound", "densest.mid",
              DensestPassingTune(int(limit.events / (4 * limit.eventsAtOneTick)) - 1,
                                 limit.eventsAtOneTick, limit.systemExclusive));
    WriteSeed(root, "sound", "at-work-bound-192khz.wav",
              Wave8(192000, velmo::MAX_WAVE_WORK_BYTES / 8));
    WriteSeed(root, "sound", "at-converted-bound.wav",
              Wave8(4000, size_t(velmo::MAX_DECODED_WAVE_BYTES / 44.1) - 8));
    WriteSeed(root, "sound", "at-file-bound.wav",
              PcmWave(44100, 2, 16, velmo::MAX_WAVE_FILE_BYTES - 64));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds OUTPUT_FOLDER\n";
        return 2;
    }
    fs::path root = argv[1];
    velmo::GameOptions options;
    WriteSeed(root, "options", "defaults.dat", velmo::EncodeOptions(options));
    options.skinFileName = std::string(300, 'n');
    WriteSeed(root, "options", "long-skin-name.dat", velmo::EncodeOptions(options));
    WriteSeed(root, "archive", "options.dat", velmo::EncodeOptions(velmo::GameOptions{}));
    WriteSavedGameSeeds(root);
    WriteSoundSeeds(root);
    int n = 0;
    for (const velmo::Bytes& skin : velmo::fuzz::SkinSeeds())
        WriteSeed(root, "skin", "fake-folder-" + std::to_string(n++) + ".vsn", skin);
    const char* kinds[] = {"plain", "rle8", "bitfields", "rle4"};
    for (int kind = 0; kind < 4; ++kind)
        WriteSeed(root, "dib", std::string("fake-") + kinds[kind] + ".bmp",
                  velmo::fuzz::FakeElement(40, 40, kind));
    velmo::BestPlayersTables tables;
    WriteSeed(root, "tables", "defaults.dat", velmo::EncodeTables(tables));
    tables.Of(velmo::DIFFICULTY_HARD)[0] = {std::string(300, 'n'), 120, 7};
    WriteSeed(root, "tables", "long-name.dat", velmo::EncodeTables(tables));
    return 0;
}
