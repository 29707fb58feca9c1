// An audio module that takes its time, for the tests of the module's loader: creating it takes
// 300 ms, a command "wait N" keeps its thread N ms, "load PATH" loads the library there, and it
// notes every sound and command it is handed, which velmo_slow_audio_log gives back one a line.
#include <dlfcn.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "adapters/sdl/AudioModule.h"

namespace {

std::mutex gMutex;
std::string gLog;

void Note(const std::string& what) {
    std::lock_guard lock(gMutex);
    gLog += what + "\n";
}

VelmoAudio* Create() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    static int object;
    return reinterpret_cast<VelmoAudio*>(&object);
}

void Destroy(VelmoAudio*) {
    Note("destroyed");
}

int SendCommand(VelmoAudio*, const char* command) {
    const std::string text = command;
    Note(text);
    if (text.starts_with("wait "))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(text.substr(5))));
    if (text.starts_with("load ") && !dlopen(text.substr(5).c_str(), RTLD_NOW | RTLD_LOCAL))
        return 6;
    return text == "fail" ? 5 : 0;
}

void PlaySound(VelmoAudio*, const char* path) {
    Note(std::string("sound ") + path);
}

int Rest(VelmoAudio*) {
    Note("rest");
    return 1;
}

constexpr VelmoAudioCalls CALLS{Create, Destroy, SendCommand, PlaySound, Rest};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VelmoAudioCalls* velmo_audio_calls() {
    return &CALLS;
}

extern "C" __attribute__((visibility("default"))) const char* velmo_slow_audio_log() {
    std::lock_guard lock(gMutex);
    static std::string copy;
    copy = gLog;
    gLog.clear();
    return copy.c_str();
}
