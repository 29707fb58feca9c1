#include "adapters/media/LazyAudioMedia.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/Paths.h"

namespace velmo {

std::vector<std::string> AudioModuleCandidates(const std::string& executable) {
    if (executable.empty()) return {};
    const std::string folder = ParentPath(executable);
    std::vector<std::string> candidates{
        JoinPath(folder, AUDIO_MODULE_FILE),
        LexicallyNormal(JoinPath(folder, "../lib/velmo/") + AUDIO_MODULE_FILE)};
    const std::string installed = LexicallyNormal(
        JoinPath(JoinPath(folder, ".."), VELMO_INSTALL_LIBDIR) + "/velmo/" + AUDIO_MODULE_FILE);
    if (installed != candidates.back()) candidates.push_back(installed);
    return candidates;
}

CLazyAudioMedia::CLazyAudioMedia(std::vector<std::string> candidates)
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

bool CLazyAudioMedia::Load(const std::string& module, std::string& error) {
    struct stat st {};
    if (::stat(module.c_str(), &st) != 0) return false;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = dlerror();
        return false;
    }
    auto entry = reinterpret_cast<VelmoAudioEntry>(dlsym(handle, AUDIO_MODULE_ENTRY));
    if (!entry) {
        error = module + ": no " + AUDIO_MODULE_ENTRY;
        dlclose(handle);
        return false;
    }
    calls_ = entry();
    audio_ = calls_->create();
    return true;
}

}  // namespace velmo
