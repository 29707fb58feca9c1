// Renders each tune offline through the synthesizer as the game sets it up, or with FluidSynth's
// own defaults for everything the game does not set, and prints per tune: the note-ons the
// player sent, the most voices sounding at once, the render's loudness and colour, and how
// crowded the game's check finds it. As the game sets it up, the synthesizer holds the sound
// font's tables that the tunes played so far can reach: those of the one tune (the first of a
// game), with --tables all those of every tune given (once each has played), with --tables
// whole the whole font's, as the defaults do.
// Usage: velmo_tune_stats [--defaults | --tables tune|all|whole] [--set NAME=INTEGER]...
//        SOUND_FONT TUNE.mid...
// (one JSON object per tune; --set changes one integer setting after the others, to try one)
#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Loudness.h"
#include "adapters/sdl/FluidMusic.h"
#include "adapters/sdl/MidiPresets.h"
#include "adapters/sdl/SoundFontSubset.h"
#include "platform/SoundFileCheck.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BLOCK = 64;          // the synthesizer's own block: voices are counted after each
constexpr int TAIL_BLOCKS = 2800;  // about four seconds of ringing out after the player ends

struct Counts {
    fluid_synth_t* synth;
    long noteOns = 0;
};

int CountNoteOn(void* data, fluid_midi_event_t* event) {
    auto* counts = static_cast<Counts*>(data);
    if (fluid_midi_event_get_type(event) == 0x90 && fluid_midi_event_get_velocity(event) > 0)
        ++counts->noteOns;
    return fluid_synth_handle_midi_event(counts->synth, event);
}

using Overrides = std::vector<std::pair<std::string, int>>;

velmo::PresetSet TunePresets(const std::string& tune) {
    return velmo::MidiPresets(
        velmo::ReadWholeFile(tune, size_t(64) << 20).value_or(velmo::Bytes{}));
}

// The tables the synthesizer is given, or nothing for the whole font.
using Tables = std::optional<velmo::PresetSet>;

void Render(const std::string& soundFont, const std::string& tune, bool defaults,
            const Tables& tables, const std::string& label, const Overrides& overrides) {
    fluid_settings_t* settings = new_fluid_settings();
    if (defaults) {
        fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setnum(settings, "synth.gain", 0.8);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
    } else {
        velmo::ConfigureSynth(settings, SAMPLE_RATE);
    }
    for (const auto& [name, value] : overrides)
        if (fluid_settings_setint(settings, name.c_str(), value) != FLUID_OK) {
            std::fprintf(stderr, "no integer setting %s\n", name.c_str());
            std::exit(2);
        }
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::shared_ptr<velmo::CSoundFontView> trimmed;
    if (tables) {
        fluid_synth_add_sfloader(synth, velmo::NewTrimmingLoader(settings));
        trimmed = velmo::CSoundFontView::Read(velmo::CHeldFile::Open(soundFont), &*tables);
    }
    const int font =
        fluid_synth_sfload(synth, trimmed ? trimmed->Name().c_str() : soundFont.c_str(), 1);
    if (font == FLUID_FAILED) {
        std::fprintf(stderr, "cannot load %s\n", soundFont.c_str());
        std::exit(1);
    }
    int polyphony = fluid_synth_get_polyphony(synth);
    fluid_player_t* player = new_fluid_player(synth);
    Counts counts{synth};
    fluid_player_set_playback_callback(player, CountNoteOn, &counts);
    fluid_player_add(player, tune.c_str());
    fluid_player_play(player);

    velmo::bench::CLoudnessMeter meter(SAMPLE_RATE);
    std::vector<int16_t> block(2 * BLOCK);
    int maxVoices = 0, tail = 0;
    while (tail < TAIL_BLOCKS) {
        fluid_synth_write_s16(synth, BLOCK, block.data(), 0, 2, block.data(), 1, 2);
        meter.Add(block.data(), BLOCK);
        maxVoices = std::max(maxVoices, fluid_synth_get_active_voice_count(synth));
        if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) ++tail;
    }
    constexpr velmo::MidiDensity unbounded = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
    const velmo::MidiDensity density =
        velmo::MeasureMidiDensity(
            velmo::ReadWholeFile(tune, size_t(64) << 20).value_or(velmo::Bytes{}), unbounded)
            .value_or(velmo::MidiDensity{});
    std::printf(
        "{\"tune\": \"%s\", \"settings\": \"%s\", \"polyphony\": %d, \"note_ons\": %ld, "
        "\"max_voices\": %d, \"events_at_one_tick\": %u, \"events_in_one_second\": %u, "
        "\"system_exclusive\": %u, %s}\n",
        tune.substr(tune.find_last_of('/') + 1).c_str(), label.c_str(), polyphony, counts.noteOns,
        maxVoices, density.eventsAtOneTick, density.eventsInOneSecond, density.systemExclusive,
        ToJson(meter.Result()).c_str());
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool defaults = !args.empty() && args[0] == "--defaults";
    if (defaults) args.erase(args.begin());
    std::string tables = defaults ? "whole" : "tune";
    if (!defaults && args.size() > 1 && args[0] == "--tables") {
        tables = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    Overrides overrides;
    while (args.size() > 1 && args[0] == "--set" && args[1].find('=') != std::string::npos) {
        size_t equals = args[1].find('=');
        overrides.emplace_back(args[1].substr(0, equals), std::atoi(args[1].c_str() + equals + 1));
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || (tables != "tune" && tables != "all" && tables != "whole")) {
        std::fprintf(stderr,
                     "usage: velmo_tune_stats [--defaults | --tables tune|all|whole] "
                     "[--set NAME=INTEGER]... SOUND_FONT TUNE.mid...\n");
        return 2;
    }
    velmo::PresetSet every;  // what the game's font holds once each tune has played
    for (size_t i = 1; i < args.size(); ++i)
        every.merge(velmo::ReachablePresets(TunePresets(args[i])));
    const std::string label = defaults ? "defaults" : tables == "tune" ? "game" : "game, " + tables;
    for (size_t i = 1; i < args.size(); ++i) {
        Tables given;
        if (tables == "tune") given = velmo::ReachablePresets(TunePresets(args[i]));
        if (tables == "all") given = every;
        Render(args[0], args[i], defaults, given, label, overrides);
    }
    return 0;
}
