#include "adapters/media/LazyAudioMedia.h"

#include <dlfcn.h>

#include <cstdio>

namespace velmo {

std::vector<std::filesystem::path> AudioModuleCandidates(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    const std::filesystem::path folder = executable.parent_path();
    std::vector<std::filesystem::path> candidates{
        folder / AUDIO_MODULE_FILE,
        (folder / "../lib/velmo" / AUDIO_MODULE_FILE).lexically_normal()};
    auto installed =
        (folder / ".." / VELMO_INSTALL_LIBDIR / "velmo" / AUDIO_MODULE_FILE).lexically_normal();
    if (installed != candidates.back()) candidates.push_back(installed);
    return candidates;
}

CLazyAudioMedia::CLazyAudioMedia(std::vector<std::filesystem::path> candidates)
    : candidates_(std::move(candidates)) {}

// The module stays loaded until the process ends: the audio libraries leave threads and
// handlers of their own behind, and unloading them buys nothing at exit.
CLazyAudioMedia::~CLazyAudioMedia() {
    if (audio_) calls_->destroy(audio_);
}

int CLazyAudioMedia::SendCommand(const std::string& command) {
    return EnsureAudio() ? calls_->sendCommand(audio_, command.c_str())
                         : CSystemMedia::SendCommand(command);
}

void CLazyAudioMedia::PlaySoundAsync(const std::string& path) {
    if (EnsureAudio()) calls_->playSound(audio_, path.c_str());
}

bool CLazyAudioMedia::EnsureAudio() {
    if (tried_) return audio_ != nullptr;
    tried_ = true;
    std::string error = "no audio module";
    for (const auto& module : candidates_)
        if (Load(module, error)) return true;
    std::fprintf(stderr, "velmo: no sound or music: %s\n", error.c_str());
    return false;
}

bool CLazyAudioMedia::Load(const std::filesystem::path& module, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(module, ec)) return false;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = dlerror();
        return false;
    }
    auto entry = reinterpret_cast<VelmoAudioEntry>(dlsym(handle, AUDIO_MODULE_ENTRY));
    if (!entry) {
        error = module.string() + ": no " + AUDIO_MODULE_ENTRY;
        dlclose(handle);
        return false;
    }
    calls_ = entry();
    audio_ = calls_->create();
    return true;
}

}  // namespace velmo
