// The game's clock and sleep, with the audio layer in a module loaded on a thread of its own at
// the first sound or music command: SDL (and FluidSynth once a tune opens, in a module the audio
// module loads itself) bring shared libraries and megabytes that a game waiting for its player
// does without, and the game's thread would wait for them at its first sound. Every sound and music
// command is handed to that thread and carried out there in the order it came, so the game never
// waits for the audio side: not for the module, not for a sound file or a tune, not for the sound
// font. A sound asked for before the module is there plays as soon as it is. A command that fails
// there is told to the game by the next command, which then fails in its place. When the module
// cannot be loaded the game plays on as without an audio device: every music command fails and
// sounds are silent. Where the game's thread has drawing to finish when it asks for the first
// sound, the loading waits until it has: the two side by side slow the drawing. Once the audio
// libraries are loaded and started, the pages only their loading touched are given back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "adapters/media/LibraryPages.h"
#include "adapters/media/SystemMedia.h"
#include "adapters/sdl/AudioModule.h"

namespace velmo {

// Where the audio module of the program `executable` may lie, in the order they are tried:
// beside it (the build tree), then in the installed library folder. None for an unknown program.
std::vector<std::string> AudioModuleCandidates(const std::string& executable);

// The audio thread's name, as the system lists it.
inline constexpr const char* AUDIO_THREAD_NAME = "velmo-audio";
// Without a sound for this long the audio device is closed, so that no audio thread runs while
// the game waits.
inline constexpr std::chrono::seconds AUDIO_REST_AFTER{10};
// How long after the audio libraries were loaded the pages only their loading touched are given
// back: the sound font's first load, beside the music, has run by then.
inline constexpr std::chrono::seconds AUDIO_PAGES_AFTER{2};
// How long the program's end waits for the audio side to close; a read that hangs on a dead
// mount is left behind.
inline constexpr std::chrono::milliseconds AUDIO_END_PATIENCE{400};

class CLazyAudioMedia : public CSystemMedia {
  public:
    explicit CLazyAudioMedia(std::vector<std::string> candidates,
                             std::chrono::milliseconds restAfter = AUDIO_REST_AFTER);
    ~CLazyAudioMedia() override;
    CLazyAudioMedia(const CLazyAudioMedia&) = delete;
    CLazyAudioMedia& operator=(const CLazyAudioMedia&) = delete;

    // Starts loading the module; the first sound or music command does if nothing has.
    void StartLoading();
    // The first sound or music command then hands `later` the start of the loading, for the
    // game's thread to call once it has finished what it is doing; until then what is asked
    // for waits on the audio side.
    using Later = std::function<void(std::function<void()> start)>;
    void LoadWhenIdle(Later later) { later_ = std::move(later); }
    int SendCommand(const std::string& command) override;
    void PlaySoundAsync(const std::string& path) override;

    // Waits up to `patience` for every sound and command asked for so far to be carried out
    // (for checks); true when they are.
    bool Settle(std::chrono::milliseconds patience);

  private:
    struct Job {
        bool sound = false;
        std::string text;
    };
    // What the game's thread shares with the audio thread; the audio thread holds it too, so
    // that a thread left behind at the end still finds it.
    struct Shared {
        std::vector<std::string> candidates;
        std::chrono::milliseconds restAfter;
        std::mutex mutex;
        std::condition_variable wake, settled;
        std::deque<Job> jobs;
        uint64_t asked = 0, carried = 0;
        bool tried = false, quit = false, finished = false;
        int failure = 0;  // of a command carried out, for the next one to tell
        const VelmoAudioCalls* calls = nullptr;
        VelmoAudio* audio = nullptr;
    };
    using Clock = std::chrono::steady_clock;
    // The audio thread's: when the device rests and when the libraries' pages are given back.
    struct Clocks {
        bool resting = false;
        Clock::time_point restAt;
        std::optional<Clock::time_point> releaseAt;
    };
    static void Run(Shared& s);
    static void AwaitJob(Shared& s, std::unique_lock<std::mutex>& lock, Clocks& clocks,
                         CLibraryPages& pages);
    static bool Load(Shared& s);
    static bool LoadModule(Shared& s, const std::string& module, std::string& error);
    // False when the module is known to be missing.
    bool Ask(Job job, int* failure);
    void AskForLoading();

    std::shared_ptr<Shared> shared_;
    Later later_;
    bool loadingAsked_ = false;
    std::thread worker_;
};

}  // namespace velmo
