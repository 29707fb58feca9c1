// The module's side: the SDL media layer behind the C calls of AudioModule.h.
#include "adapters/sdl/AudioModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <type_traits>

#include "adapters/sdl/SdlMedia.h"

namespace {

velmo::CSdlMedia& Media(VelmoAudio* audio) {
    return *reinterpret_cast<velmo::CSdlMedia*>(audio);
}

// The music module lies beside this one, in the build tree as once installed.
std::string MusicModulePath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&MusicModulePath), &info) || !info.dli_fname) return {};
    std::string self = info.dli_fname;
    return self.substr(0, self.rfind('/') + 1) + velmo::MUSIC_MODULE_FILE;
}

VelmoAudio* Create() {
    const char* font = std::getenv(velmo::SOUND_FONT_VARIABLE);
    return reinterpret_cast<VelmoAudio*>(
        new velmo::CSdlMedia(font && *font ? font : velmo::DEFAULT_SOUND_FONT, MusicModulePath()));
}

void Destroy(VelmoAudio* audio) {
    delete &Media(audio);
}

int SendCommand(VelmoAudio* audio, const char* command) {
    return Media(audio).SendCommand(command);
}

void PlaySound(VelmoAudio* audio, const char* path) {
    Media(audio).PlaySoundAsync(path);
}

int Rest(VelmoAudio* audio) {
    return Media(audio).Rest() ? 1 : 0;
}

constexpr VelmoAudioCalls CALLS{Create, Destroy, SendCommand, PlaySound, Rest};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VelmoAudioCalls* velmo_audio_calls() {
    return &CALLS;
}

extern "C" __attribute__((visibility("default"))) void velmo_audio_after_mix(
    VelmoAudio* audio, void (*observer)(void*), void* data) {
    Media(audio).AfterMix(observer, data);
}

// The program looks the entry up by name and calls it as this type.
static_assert(std::is_same_v<decltype(&velmo_audio_calls), VelmoAudioEntry>);
static_assert(std::is_same_v<decltype(&velmo_audio_after_mix), VelmoAudioAfterMix>);
