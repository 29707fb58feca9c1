#include "adapters/sdl/SdlMedia.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>
#include <thread>

#include "adapters/sdl/MusicCommand.h"
#include "platform/HostPath.h"
#include "platform/SoundFileCheck.h"

namespace velmo {

namespace {
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int EFFECT_CHANNEL = 0;
// All effects together as the mixer holds them, each within the check's bound: a few dozen
// of the game's kind take well under a megabyte.
constexpr uint64_t MAX_EFFECTS_BYTES = uint64_t(32) << 20;

void RenderMusic(void* music, Uint8* stream, int bytes) {
    static_cast<CFluidMusic*>(music)->Render(reinterpret_cast<int16_t*>(stream),
                                             bytes / int(2 * sizeof(int16_t)));
}
}  // namespace

void CSdlMedia::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

CSdlMedia::CSdlMedia(const std::string& soundFontPath)
    : soundFont_(CHeldFile::Open(soundFontPath)) {
    // Without this SDL takes over SIGINT and SIGTERM and the program no longer ends on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

// An open device wakes its mixing thread some forty times a second even in silence, so it is
// opened only when the first sound or music command comes: a program that waits for the player
// to start a game costs nothing, and its window shows without waiting for the audio system.
bool CSdlMedia::EnsureDevice() {
    if (deviceOpen_) return true;
    if (deviceFailed_ || !OpenDevice()) {
        deviceFailed_ = true;
        return false;
    }
    if (!music_) {
        MakeDefaultSound();
        music_ = std::make_unique<CFluidMusic>(soundFont_, SAMPLE_RATE);
    }
    Mix_HookMusic(RenderMusic, music_.get());
    return true;
}

CSdlMedia::~CSdlMedia() {
    CloseDevice();
    music_.reset();
    effects_.clear();
    defaultSound_.reset();
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

bool CSdlMedia::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The exact format is asked for, so that the music hook always gets 16-bit stereo and the
    // effects converted for one opening of the device suit the next.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceOpen_ = true;
    Mix_AllocateChannels(1);
    return true;
}

void CSdlMedia::CloseDevice() {
    if (!deviceOpen_) return;
    Mix_HookMusic(nullptr, nullptr);  // no render runs after this returns
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

bool CSdlMedia::Rest() {
    if (deviceOpen_ && (Mix_Playing(EFFECT_CHANNEL) || music_->Sounding())) return false;
    CloseDevice();
    return true;
}

// A soft 80 ms tone in the device's own format, for a sound file that cannot be read.
void CSdlMedia::MakeDefaultSound() {
    constexpr int frames = SAMPLE_RATE * 80 / 1000;
    constexpr double pitch = 660.0, amplitude = 6000.0;
    defaultSamples_.resize(2 * frames);
    for (int i = 0; i < frames; ++i) {
        double t = double(i) / SAMPLE_RATE;
        double envelope = std::min(1.0, i / (0.004 * SAMPLE_RATE)) *
                          std::pow(std::sin(std::numbers::pi * (1.0 - double(i) / frames) / 2), 2);
        auto v = int16_t(amplitude * envelope * std::sin(2 * std::numbers::pi * pitch * t));
        defaultSamples_[2 * i] = defaultSamples_[2 * i + 1] = v;
    }
    defaultSound_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(defaultSamples_.data()),
                                          Uint32(defaultSamples_.size() * sizeof(int16_t))));
}

uint32_t CSdlMedia::TimeGetTime() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void CSdlMedia::Sleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int64_t CSdlMedia::CalendarSeconds() {
    return int64_t(std::time(nullptr));
}

int CSdlMedia::SendCommand(const std::string& command) {
    if (!EnsureDevice()) return MUSIC_NO_DEVICE;
    MusicCommand parsed = ParseMusicCommand(command);
    switch (parsed.kind) {
        case MusicCommand::CLOSE_ALL:
            return music_->Close();
        case MusicCommand::OPEN:
            return music_->Open(HostPath(parsed.path));
        case MusicCommand::PLAY_FROM_START:
            return music_->PlayFromStart();
        case MusicCommand::STOP:
            return music_->Stop();
        case MusicCommand::PLAY_ON:
            return music_->PlayOn();
        case MusicCommand::UNKNOWN:
            break;
    }
    return MUSIC_UNKNOWN_COMMAND;
}

void CSdlMedia::PlaySoundAsync(const std::string& path) {
    if (!EnsureDevice()) return;
    Mix_Chunk* effect = Effect(path);
    Mix_PlayChannel(EFFECT_CHANNEL, effect ? effect : defaultSound_.get(), 0);
}

// The mixer gets only bytes that passed our check, from memory: a file that changes after the
// check never reaches it. An effect that would take the effects past their bound is not
// converted at all and plays the default sound, as a missing one.
Mix_Chunk* CSdlMedia::Effect(const std::string& path) {
    auto known = effects_.find(path);
    if (known != effects_.end()) return known->second.get();
    ChunkPtr chunk;
    std::optional<Bytes> bytes = ReadCheckedWave(path);
    if (bytes && WaveBytesAtDeviceFormat(*bytes) <= MAX_EFFECTS_BYTES - effectBytes_) {
        chunk = Convert(*bytes);
        bytes.reset();
        if (chunk && chunk->alen > MAX_EFFECTS_BYTES - effectBytes_) chunk.reset();
        if (chunk) effectBytes_ += chunk->alen;
        malloc_trim(0);  // the file and the conversion's work, freed between blocks in use
    }
    return effects_.emplace(path, std::move(chunk)).first->second.get();
}

// The mixer converts into a buffer made for the worst case, twice the converted effect and
// more, and keeps all of it as the effect: only the effect's own bytes are kept.
CSdlMedia::ChunkPtr CSdlMedia::Convert(const Bytes& wave) {
    ChunkPtr chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1));
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen))
            chunk->abuf = static_cast<Uint8*>(fitted);
    return chunk;
}

}  // namespace velmo
