// Effects and tunes as the audio module takes them: what passes the game's own check goes on to
// SDL_mixer and FluidSynth, so a fault there is a hole in the check, and so is an input they
// take long on: the game's window would wait for it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/SoundFileCheck.h"

namespace {

// Far beyond what any input the check passes takes here, sanitizers and all.
constexpr std::chrono::seconds INPUT_TIME_BOUND{2};

struct Audio {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    bool mixer = false;

    Audio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
        settings = new_fluid_settings();
        synth = new_fluid_synth(settings);  // no sound font: the player still reads every event
    }
};

void PlayTune(fluid_synth_t* synth, const uint8_t* data, size_t size) {
    fluid_player_t* player = new_fluid_player(synth);
    if (fluid_player_add_mem(player, data, size) == FLUID_OK && fluid_player_play(player) == 0) {
        static int16_t frames[2 * 4410];
        for (int i = 0; i < 5 && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; ++i)
            fluid_synth_write_s16(synth, 4410, frames, 0, 2, frames, 1, 2);
        fluid_player_stop(player);
    }
    delete_fluid_player(player);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Audio audio;
    const auto start = std::chrono::steady_clock::now();
    const velmo::Bytes bytes(data, data + size);
    if (audio.mixer && velmo::IsPlayableWave(bytes)) {
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1))
            Mix_FreeChunk(chunk);
    }
    if (velmo::IsPlayableMidi(bytes)) PlayTune(audio.synth, data, size);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took > INPUT_TIME_BOUND) {
        std::fprintf(stderr, "the input of %zu bytes took %.1f s, more than %lld s\n", size,
                     took.count(), static_cast<long long>(INPUT_TIME_BOUND.count()));
        std::abort();
    }
    return 0;
}
