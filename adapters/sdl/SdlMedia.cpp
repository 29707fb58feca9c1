#include "adapters/sdl/SdlMedia.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <numbers>
#include <thread>
#include <utility>

#include "adapters/sdl/MusicCommand.h"
#include "platform/HostPath.h"
#include "platform/SoundFileCheck.h"

namespace velmo {

namespace {
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int FRAME_BYTES = 2 * int(sizeof(int16_t));
// All effects together as the device's format holds them, each within the check's bound: a few
// dozen of the game's kind take well under a megabyte.
constexpr uint64_t MAX_EFFECTS_BYTES = uint64_t(32) << 20;

// The device's lock for the span of one scope; nothing when the device is closed.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};
}  // namespace

CSdlMedia::CSdlMedia(const std::string& soundFontPath, std::string musicModule)
    : soundFont_(CHeldFile::Open(soundFontPath)), musicModule_(std::move(musicModule)) {
    // Without this SDL takes over SIGINT and SIGTERM and the program no longer ends on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

// An open device wakes its mixing thread some forty times a second even in silence, so it is
// opened only when the first sound or music command comes: a program that waits for the player
// to start a game costs nothing, and its window shows without waiting for the audio system.
bool CSdlMedia::EnsureDevice() {
    if (device_) return true;
    if (deviceFailed_ || !OpenDevice()) {
        deviceFailed_ = true;
        return false;
    }
    if (!defaultSound_.bytes) MakeDefaultSound();
    return true;
}

CSdlMedia::~CSdlMedia() {
    CloseDevice();
    music_.reset();
    effects_.clear();
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

// The exact format is asked for, so that the music always renders 16-bit stereo and the effects
// converted for one opening of the device suit the next.
bool CSdlMedia::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = Mix;
    wanted.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void CSdlMedia::CloseDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // no callback runs after this returns
    device_ = 0;
    playing_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool CSdlMedia::EffectPlaying() {
    DeviceLock lock(device_);
    return device_ && playing_;
}

bool CSdlMedia::Rest() {
    if (device_ && (EffectPlaying() || (music_ && music_->Sounding()))) return false;
    CloseDevice();
    return true;
}

void CSdlMedia::AfterMix(void (*observer)(void*), void* data) {
    DeviceLock lock(device_);
    afterMix_ = observer;
    afterMixData_ = data;
}

// The music first, then the effect added on it with clipping, as the game has always mixed them.
void CSdlMedia::Mix(void* media, Uint8* stream, int bytes) {
    auto& self = *static_cast<CSdlMedia*>(media);
    std::memset(stream, 0, size_t(bytes));
    if (self.mixedMusic_)
        self.mixedMusic_->Render(reinterpret_cast<int16_t*>(stream), bytes / FRAME_BYTES);
    if (const Sound* effect = self.playing_) {
        const size_t count = std::min(size_t(bytes), effect->size - self.playedBytes_);
        SDL_MixAudioFormat(stream, effect->bytes.get() + self.playedBytes_, AUDIO_S16SYS,
                           Uint32(count), SDL_MIX_MAXVOLUME);
        self.playedBytes_ += count;
        if (self.playedBytes_ >= effect->size) self.playing_ = nullptr;
    }
    if (self.afterMix_) self.afterMix_(self.afterMixData_);
}

// A soft 80 ms tone in the device's own format, for a sound file that cannot be read.
void CSdlMedia::MakeDefaultSound() {
    constexpr int frames = SAMPLE_RATE * 80 / 1000;
    constexpr double pitch = 660.0, amplitude = 6000.0;
    std::vector<int16_t> samples(2 * frames);
    for (int i = 0; i < frames; ++i) {
        double t = double(i) / SAMPLE_RATE;
        double envelope = std::min(1.0, i / (0.004 * SAMPLE_RATE)) *
                          std::pow(std::sin(std::numbers::pi * (1.0 - double(i) / frames) / 2), 2);
        auto v = int16_t(amplitude * envelope * std::sin(2 * std::numbers::pi * pitch * t));
        samples[2 * i] = samples[2 * i + 1] = v;
    }
    const size_t size = samples.size() * sizeof(int16_t);
    defaultSound_.bytes.reset(static_cast<Uint8*>(SDL_malloc(size)));
    if (!defaultSound_.bytes) return;  // silent then
    std::memcpy(defaultSound_.bytes.get(), samples.data(), size);
    defaultSound_.size = size;
}

// The synthesizer's module is loaded here, at the first tune: without a font it is not.
bool CSdlMedia::EnsureMusic() {
    if (music_) return true;
    if (musicFailure_ == MUSIC_OK && !soundFont_) musicFailure_ = MUSIC_NO_SOUND_FONT;
    if (musicFailure_ == MUSIC_OK) music_ = LoadMusicPlayer(musicModule_, soundFont_, SAMPLE_RATE);
    if (!music_) {
        if (musicFailure_ == MUSIC_OK) musicFailure_ = MUSIC_NO_SYNTHESIZER;
        return false;
    }
    DeviceLock lock(device_);
    mixedMusic_ = music_.get();
    return true;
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
    if (parsed.kind == MusicCommand::UNKNOWN) return MUSIC_UNKNOWN_COMMAND;
    if (musicFailure_ != MUSIC_OK) return musicFailure_;
    if (!music_ && parsed.kind == MusicCommand::CLOSE_ALL) return MUSIC_OK;
    if (!music_ && parsed.kind != MusicCommand::OPEN) return MUSIC_NOT_OPEN;
    if (!EnsureMusic()) return musicFailure_;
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
    const Sound* effect = Effect(path);
    DeviceLock lock(device_);
    playing_ = effect ? effect : defaultSound_.bytes ? &defaultSound_ : nullptr;
    playedBytes_ = 0;
}

// The device gets only bytes that passed our check, from memory: a file that changes after the
// check never reaches it. An effect that would take the effects past their bound is not
// converted at all and plays the default sound, as a missing one.
const CSdlMedia::Sound* CSdlMedia::Effect(const std::string& path) {
    auto known = effects_.find(path);
    if (known != effects_.end()) return known->second ? &*known->second : nullptr;
    std::optional<Sound> sound;
    std::optional<Bytes> bytes = ReadCheckedWave(path);
    if (bytes && WaveBytesAtDeviceFormat(*bytes) <= MAX_EFFECTS_BYTES - effectBytes_) {
        sound = Convert(*bytes);
        bytes.reset();
        if (sound && sound->size > MAX_EFFECTS_BYTES - effectBytes_) sound.reset();
        if (sound) effectBytes_ += sound->size;
        malloc_trim(0);  // the file and the conversion's work, freed between blocks in use
    }
    auto& kept = effects_.emplace(path, std::move(sound)).first->second;
    return kept ? &*kept : nullptr;
}

// SDL decodes the file and converts it to the device's format in a buffer made for the worst
// case, a few times the converted effect, of which only what the conversion touches is resident;
// only the effect's own whole frames are kept. This is how SDL_mixer made them, to the byte.
std::optional<CSdlMedia::Sound> CSdlMedia::Convert(const Bytes& wave) const {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1, &format, &decoded,
                        &length))
        return std::nullopt;
    Sound sound;
    sound.bytes.reset(decoded);
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, spec_.format,
                          spec_.channels, spec_.freq) < 0)
        return std::nullopt;
    sound.size = length;
    if (cvt.needed) {
        const int frameBytes = int(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
        cvt.len = int(length) & ~(frameBytes - 1);
        cvt.buf =
            static_cast<Uint8*>(SDL_calloc(1, size_t(cvt.len) * size_t(std::max(cvt.len_mult, 1))));
        if (!cvt.buf) return std::nullopt;
        std::memcpy(cvt.buf, decoded, size_t(cvt.len));
        sound.bytes.reset(cvt.buf);
        if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
        sound.size = size_t(cvt.len_cvt);
    }
    sound.size &= ~size_t(FRAME_BYTES - 1);
    if (sound.size == 0) return std::nullopt;
    if (void* fitted = SDL_realloc(sound.bytes.get(), sound.size)) {
        (void)sound.bytes.release();
        sound.bytes.reset(static_cast<Uint8*>(fitted));
    }
    return sound;
}

}  // namespace velmo
