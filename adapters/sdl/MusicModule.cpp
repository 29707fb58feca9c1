// The music module's side: FluidSynth behind the player interface of MusicPlayer.h.
#include <type_traits>

#include "adapters/sdl/FluidMusic.h"

extern "C" __attribute__((visibility("default"))) velmo::IMusicPlayer* velmo_music_create(
    const std::shared_ptr<velmo::CHeldFile>* font, int sampleRate) {
    return new velmo::CFluidMusic(*font, sampleRate);
}

// The audio module looks the entry up by name and calls it as this type.
static_assert(std::is_same_v<decltype(&velmo_music_create), velmo::MusicPlayerEntry>);
