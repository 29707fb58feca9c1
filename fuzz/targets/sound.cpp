// Effects and tunes as the audio module takes them: what passes the game's own check goes on to
// SDL_mixer and FluidSynth, so a fault there is a hole in the check.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstdlib>

#include "platform/SoundFileCheck.h"

namespace {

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
    const velmo::Bytes bytes(data, data + size);
    if (audio.mixer && velmo::IsPlayableWave(bytes)) {
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1))
            Mix_FreeChunk(chunk);
    }
    if (velmo::IsPlayableMidi(bytes)) PlayTune(audio.synth, data, size);
    return 0;
}
