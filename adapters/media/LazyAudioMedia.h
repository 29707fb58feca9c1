// The game's clock and sleep, with the audio layer loaded only when the first sound or music
// command comes: SDL and FluidSynth bring some forty shared libraries that a start-up would
// otherwise load before the window shows. When the module cannot be loaded the game plays on
// as without an audio device: every music command fails and sounds are silent.
#pragma once

#include <string>
#include <vector>

#include "adapters/media/SystemMedia.h"
#include "adapters/sdl/AudioModule.h"

namespace velmo {

// Where the audio module of the program `executable` may lie, in the order they are tried:
// beside it (the build tree), then in the installed library folder. None for an unknown program.
std::vector<std::string> AudioModuleCandidates(const std::string& executable);

class CLazyAudioMedia : public CSystemMedia {
  public:
    explicit CLazyAudioMedia(std::vector<std::string> candidates);
    ~CLazyAudioMedia() override;
    CLazyAudioMedia(const CLazyAudioMedia&) = delete;
    CLazyAudioMedia& operator=(const CLazyAudioMedia&) = delete;

    int SendCommand(const std::string& command) override;
    void PlaySoundAsync(const std::string& path) override;

  private:
    bool EnsureAudio();
    bool Load(const std::string& module, std::string& error);

    std::vector<std::string> candidates_;
    bool tried_ = false;
    const VelmoAudioCalls* calls_ = nullptr;
    VelmoAudio* audio_ = nullptr;
};

}  // namespace velmo
