// Effects and tunes as the audio modules take them: what passes the game's own check goes on to
// SDL's WAV loader and converter and to FluidSynth, so a fault there is a hole in the check, and so
// is an input they take long on: the game's window would wait for it.
#include <SDL.h>
#include <fluidsynth.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/SoundFileCheck.h"

namespace {

// Far beyond what any input the check passes takes here, sanitizers and all.
constexpr std::chrono::seconds INPUT_TIME_BOUND{2};

struct Audio {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;

    Audio() {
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

// To the device's format, as the audio module converts an effect.
void ConvertWave(const uint8_t* data, size_t size) {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1, &format, &decoded, &length)) return;
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 2,
                          44100) > 0) {
        const int frameBytes = int(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
        cvt.len = int(length) & ~(frameBytes - 1);
        std::vector<uint8_t> work(size_t(cvt.len) * size_t(cvt.len_mult));
        std::memcpy(work.data(), decoded, size_t(cvt.len));
        cvt.buf = work.data();
        SDL_ConvertAudio(&cvt);
    }
    SDL_FreeWAV(decoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Audio audio;
    const auto start = std::chrono::steady_clock::now();
    const velmo::Bytes bytes(data, data + size);
    if (velmo::IsPlayableWave(bytes)) ConvertWave(data, size);
    if (velmo::IsPlayableMidi(bytes)) PlayTune(audio.synth, data, size);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took > INPUT_TIME_BOUND) {
        std::fprintf(stderr, "the input of %zu bytes took %.1f s, more than %lld s\n", size,
                     took.count(), static_cast<long long>(INPUT_TIME_BOUND.count()));
        std::abort();
    }
    return 0;
}
