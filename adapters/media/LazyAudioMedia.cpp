/*
 * Queues sound and music commands from the game's thread and carries them out on one worker
 * thread, which loads the audio module before its first job. Ask counts and queues a job, Run
 * takes it out and counts it as carried, and Settle compares the two counts. The threads meet in
 * Shared, whose queue, counts and flags are guarded by its mutex. AwaitJob fills the gaps between
 * jobs with housekeeping, and the destructor sets `quit` and waits for `finished`.
 */
#include "adapters/media/LazyAudioMedia.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "platform/Paths.h"

namespace velmo {

std::vector<std::string> AudioModuleCandidates(const std::string& executable) {
    if (executable.empty()) return {};
    const std::string folder = ParentPath(executable);
    std::vector<std::string> candidates{
        JoinPath(folder, AUDIO_MODULE_FILE),
        LexicallyNormal(JoinPath(folder, "../lib/velmo/") + AUDIO_MODULE_FILE)};
    // For a program in /opt/velmo/bin and a library folder of lib64 this gives
    // /opt/velmo/lib64/velmo; with lib it equals the entry before, and as both are normalized the
    // comparison drops it.
    const std::string installed = LexicallyNormal(
        JoinPath(JoinPath(folder, ".."), VELMO_INSTALL_LIBDIR) + "/velmo/" + AUDIO_MODULE_FILE);
    if (installed != candidates.back()) candidates.push_back(installed);
    return candidates;
}

CLazyAudioMedia::CLazyAudioMedia(std::vector<std::string> candidates,
                                 std::chrono::milliseconds restAfter)
    : shared_(std::make_shared<Shared>()) {
    shared_->candidates = std::move(candidates);
    shared_->restAfter = restAfter;
}

// The commands still to come are carried out and the audio object destroyed, within a bound:
// past it the audio thread is left to the end of the process. The module stays loaded until
// the process ends: the audio libraries leave threads and handlers of their own behind, and
// unloading them buys nothing at exit.
CLazyAudioMedia::~CLazyAudioMedia() {
    if (!worker_.joinable()) return;
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->wake.notify_one();
    const bool finished =
        shared_->settled.wait_for(lock, AUDIO_END_PATIENCE, [&] { return shared_->finished; });
    lock.unlock();
    if (finished)
        worker_.join();
    else
        worker_.detach();
}

void CLazyAudioMedia::StartLoading() {
    if (worker_.joinable()) return;
    worker_ = std::thread([shared = shared_] {
        pthread_setname_np(pthread_self(), AUDIO_THREAD_NAME);
        Run(*shared);
    });
}

int CLazyAudioMedia::SendCommand(const std::string& command) {
    int failure = 0;
    // The value returned belongs to an earlier command: if one fails with 3 on the audio thread,
    // the next call returns 3, once, though its own command is queued and still runs.
    if (!Ask({false, command}, &failure)) return CSystemMedia::SendCommand(command);
    return failure;
}

void CLazyAudioMedia::PlaySoundAsync(const std::string& path) {
    Ask({true, path}, nullptr);
}

void CLazyAudioMedia::AskForLoading() {
    if (worker_.joinable() || loadingAsked_) return;
    if (!later_) return StartLoading();
    loadingAsked_ = true;
    later_([this] { StartLoading(); });
}

bool CLazyAudioMedia::Ask(Job job, int* failure) {
    AskForLoading();
    std::lock_guard lock(shared_->mutex);
    if (shared_->tried && !shared_->audio) return false;
    if (failure) *failure = std::exchange(shared_->failure, 0);
    shared_->jobs.push_back(std::move(job));
    ++shared_->asked;
    shared_->wake.notify_one();
    return true;
}

bool CLazyAudioMedia::Settle(std::chrono::milliseconds patience) {
    std::unique_lock lock(shared_->mutex);
    return shared_->settled.wait_for(lock, patience, [&] {
        return (shared_->tried || !worker_.joinable()) && shared_->carried == shared_->asked;
    });
}

// The audio thread: the module loaded, then each job in turn.
void CLazyAudioMedia::Run(Shared& s) {
    // Taken before Load, so that the libraries the module brings are not counted among those to
    // leave alone.
    CLibraryPages pages;
    const bool loaded = Load(s);
    std::unique_lock lock(s.mutex);
    // Set in the same locked stretch that drops the jobs: after a failed load Ask refuses new ones
    // from here on, so none is left uncounted.
    s.tried = true;
    if (!loaded) {
        s.carried = s.asked;  // nothing will play them
        s.jobs.clear();
    }
    s.settled.notify_all();
    // After a failed load the device counts as resting, which keeps AwaitJob from calling through
    // a null `calls`.
    Clocks clocks{!loaded, Clock::now() + s.restAfter, std::nullopt};
    while (!s.quit || !s.jobs.empty()) {
        AwaitJob(s, lock, clocks, pages);
        while (!s.jobs.empty()) {
            Job job = std::move(s.jobs.front());
            s.jobs.pop_front();
            lock.unlock();
            int result = 0;
            if (job.sound)
                s.calls->playSound(s.audio, job.text.c_str());
            else
                result = s.calls->sendCommand(s.audio, job.text.c_str());
            // Grown stays true until Release, so each further job moves the release back: jobs
            // ending at 0 and 1.5 s put it at 3.5 s.
            if (pages.Grown()) clocks.releaseAt = Clock::now() + AUDIO_PAGES_AFTER;
            lock.lock();
            if (result != 0) s.failure = result;
            ++s.carried;
            s.settled.notify_all();
            clocks.resting = false;
        }
        clocks.restAt = Clock::now() + s.restAfter;
    }
    lock.unlock();
    if (s.audio) s.calls->destroy(s.audio);
    lock.lock();
    s.finished = true;
    s.settled.notify_all();
}

// Meanwhile, a while after a job that loaded libraries (the module's, the device's, the
// synthesizer's) their pages are given back, and without a job for a while the device rests
// until the next one.
void CLazyAudioMedia::AwaitJob(Shared& s, std::unique_lock<std::mutex>& lock, Clocks& clocks,
                               CLibraryPages& pages) {
    auto due = [&] { return s.quit || !s.jobs.empty(); };
    while (!due()) {
        std::optional<Clock::time_point> until = clocks.releaseAt;
        // The earlier deadline wakes the thread. With the default rest, a last job that loaded
        // libraries and ended at 0 s brings the release at 2 s and the rest at 10 s; with both
        // done, the wait has no deadline.
        if (!clocks.resting) until = std::min(clocks.restAt, until.value_or(clocks.restAt));
        if (!until) return s.wake.wait(lock, due);
        if (s.wake.wait_until(lock, *until, due)) return;
        // Both steps run unlocked; a job queued meanwhile wakes nobody, but `due` is checked again
        // under the lock before the next wait.
        lock.unlock();
        const Clock::time_point now = Clock::now();
        if (clocks.releaseAt && now >= *clocks.releaseAt) {
            pages.Release();
            clocks.releaseAt.reset();
        }
        if (!clocks.resting && now >= clocks.restAt) {
            clocks.resting = s.calls->rest(s.audio) == 1;
            clocks.restAt = now + s.restAfter;
        }
        lock.lock();
    }
}

bool CLazyAudioMedia::Load(Shared& s) {
    std::string error = "no audio module";
    for (const auto& module : s.candidates)
        if (LoadModule(s, module, error)) return true;
    std::fprintf(stderr, "velmo: no sound or music: %s\n", error.c_str());
    return false;
}

bool CLazyAudioMedia::LoadModule(Shared& s, const std::string& module, std::string& error) {
    struct stat st {};
    // An absent candidate leaves `error` alone, so the message at the end tells of the last file
    // that was there but could not be used.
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
    const VelmoAudioCalls* calls = entry();
    VelmoAudio* audio = calls->create();
    std::lock_guard lock(s.mutex);
    s.calls = calls;
    s.audio = audio;
    return true;
}

}  // namespace velmo
