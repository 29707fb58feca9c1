/*
 * Loads a shared library, looks up its creating function by name and passes on the player it
 * makes; a failed load or lookup prints a line to stderr.
 */
#include "adapters/sdl/MusicPlayer.h"

#include <dlfcn.h>

#include <cstdio>

namespace velmo {

std::unique_ptr<IMusicPlayer> LoadMusicPlayer(const std::string& modulePath,
                                              const std::shared_ptr<CHeldFile>& font,
                                              int sampleRate) {
    void* handle = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "velmo: no music: %s\n", dlerror());
        return nullptr;
    }
    auto entry = reinterpret_cast<MusicPlayerEntry>(dlsym(handle, MUSIC_MODULE_ENTRY));
    if (!entry) {
        std::fprintf(stderr, "velmo: no music: %s: no %s\n", modulePath.c_str(),
                     MUSIC_MODULE_ENTRY);
        dlclose(handle);
        return nullptr;
    }
    // The handle stays open because the player's code, its destructor included, lies in the
    // module.
    return std::unique_ptr<IMusicPlayer>(entry(&font, sampleRate));
}

}  // namespace velmo
