#include "adapters/sdl/FluidMusic.h"

#include <malloc.h>
#include <pthread.h>

#include <chrono>
#include <optional>
#include <vector>

#include "adapters/sdl/MidiPresets.h"
#include "platform/SoundFileCheck.h"

namespace velmo {

namespace {
constexpr double SYNTH_GAIN = 0.8;
// Our tunes sound at most 72 voices at once (the table fanfare); a third more leaves room for
// the last notes of one tune ringing out under the first of the next. Each voice costs about
// 10 KiB whether it sounds or not.
constexpr int POLYPHONY = 96;

// The render thread keeps this much music made ahead, 46 ms: room for the mixer's next buffer
// and the one after, and a command waits no longer than that to be heard.
constexpr size_t RING_FRAMES = 2048;
// What the render thread makes at once: between two blocks it carries out the commands.
constexpr int BLOCK_FRAMES = 256;
// How long the music hook waits for frames not made yet. The mixer holds its lock meanwhile,
// so this is the longest an effect's start can wait on the music.
constexpr std::chrono::microseconds HOOK_PATIENCE{8000};
constexpr std::chrono::milliseconds IDLE_WAIT{100};

void SilenceFluidLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

void ConfigureSynth(fluid_settings_t* settings, int sampleRate) {
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", SYNTH_GAIN);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.polyphony", POLYPHONY);
    // Only the instruments a tune uses are in memory, not the whole sound font's samples.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
}

CFluidMusic::CFluidMusic(std::string soundFontPath, int sampleRate)
    : soundFontPath_(std::move(soundFontPath)), sampleRate_(sampleRate), frames_(RING_FRAMES) {
    SilenceFluidLog();
}

CFluidMusic::~CFluidMusic() {
    if (renderer_.joinable()) {
        Post({Step::QUIT, {}});
        renderer_.join();
    }
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

int CFluidMusic::LoadSoundFont(fluid_synth_t* synth) const {
    return fluid_synth_sfload(synth, soundFontPath_.c_str(), 1);
}

// The sound font is loaded on this thread, before the render thread starts: only then does
// the synthesizer render.
bool CFluidMusic::EnsureSynth() {
    if (synth_) return true;
    if (soundFontFailed_) return false;
    fluid_settings_t* settings = new_fluid_settings();
    ConfigureSynth(settings, sampleRate_);
    fluid_synth_t* synth = new_fluid_synth(settings);
    int soundFont = synth ? LoadSoundFont(synth) : FLUID_FAILED;
    if (soundFont == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        soundFontFailed_ = true;  // every later command fails too: there is nothing to play with
        return false;
    }
    // Reading the sound font leaves its file's parsed tables freed in the middle of the heap,
    // where the allocator would keep them resident.
    malloc_trim(0);
    settings_ = settings;
    synth_ = synth;
    soundFont_ = soundFont;
    renderer_ = std::thread([this] {
        pthread_setname_np(pthread_self(), MUSIC_THREAD_NAME);
        RenderLoop();
    });
    return true;
}

void CFluidMusic::Post(Command command) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(std::move(command));
        ++posted_;
    }
    wake_.notify_one();
}

// The instruments are loaded here, on the window's thread, as the game reads its other files:
// the render thread only renders. The synthesizer takes these calls between its events.
void CFluidMusic::PinPresets(const std::vector<uint8_t>& tune) {
    // An instrument the sound font lacks is not pinned; the player falls back as it would.
    for (auto [bank, program] : MidiPresets(tune))
        if (fluid_synth_pin_preset(synth_, soundFont_, bank, program) == FLUID_OK)
            pinned_.emplace(bank, program);
}

// The tune's instruments stay loaded while a channel still plays them: they go when the render
// thread closes the tune, unless the next tune has pinned them again.
void CFluidMusic::UnpinPresets() {
    for (auto [bank, program] : pinned_)
        fluid_synth_unpin_preset(synth_, soundFont_, bank, program);
    pinned_.clear();
}

int CFluidMusic::Open(const std::string& hostPath) {
    if (!EnsureSynth()) return MUSIC_NO_SOUND_FONT;
    if (open_) return MUSIC_ALREADY_OPEN;
    // The player takes any file and fails only later, silently, and a pipe would block it for
    // good: only a tune that passed the game's own check reaches it, from memory, so a file
    // changed after the check never does.
    std::optional<Bytes> tune = ReadCheckedMidi(hostPath);
    if (!tune) return MUSIC_BAD_FILE;
    PinPresets(*tune);
    Post({Step::OPEN, std::move(*tune)});
    open_ = true;
    return MUSIC_OK;
}

int CFluidMusic::Close() {
    if (soundFontFailed_) return MUSIC_NO_SOUND_FONT;
    if (!open_) return MUSIC_OK;
    Post({Step::CLOSE, {}});
    UnpinPresets();
    open_ = false;
    return MUSIC_OK;
}

int CFluidMusic::PlayFromStart() {
    if (!open_) return MUSIC_NOT_OPEN;
    Post({Step::PLAY_FROM_START, {}});
    return MUSIC_OK;
}

int CFluidMusic::Stop() {
    if (!open_) return MUSIC_NOT_OPEN;
    Post({Step::STOP, {}});
    return MUSIC_OK;
}

int CFluidMusic::PlayOn() {
    if (!open_) return MUSIC_NOT_OPEN;
    Post({Step::PLAY_ON, {}});
    return MUSIC_OK;
}

void CFluidMusic::Render(int16_t* stereo, int frames) {
    frames_.Read(stereo, size_t(frames), HOOK_PATIENCE);
    // Taken for a moment only, so that the render thread, between its look at the room and
    // its wait, cannot miss the wake-up; it never holds the lock while it renders.
    { std::lock_guard lock(mutex_); }
    wake_.notify_one();
}

int CFluidMusic::CurrentTick() {
    std::unique_lock lock(mutex_);
    carried_.wait(lock, [&] { return done_ == posted_; });
    return tick_;
}

// The commands in the order they came, each between two blocks; blocks whenever the frames
// have room for one.
void CFluidMusic::RenderLoop() {
    std::vector<int16_t> block(2 * BLOCK_FRAMES);
    std::unique_lock lock(mutex_);
    for (;;) {
        // Woken by a command or by the music hook once it has taken frames; the time bound only
        // keeps a thread that nothing wakes from sleeping for good.
        wake_.wait_for(lock, IDLE_WAIT,
                       [&] { return !commands_.empty() || frames_.Free() >= BLOCK_FRAMES; });
        while (!commands_.empty()) {
            Command command = std::move(commands_.front());
            commands_.pop_front();
            lock.unlock();
            const bool goOn = Carry(command);
            lock.lock();
            ++done_;
            carried_.notify_all();
            if (!goOn) return;
        }
        if (frames_.Free() < BLOCK_FRAMES) continue;
        lock.unlock();
        RenderBlock(block);
        lock.lock();
    }
}

void CFluidMusic::RenderBlock(std::vector<int16_t>& block) {
    int16_t* stereo = block.data();
    fluid_synth_write_s16(synth_, BLOCK_FRAMES, stereo, 0, 2, stereo, 1, 2);
    tick_ = player_ ? fluid_player_get_current_tick(player_) : -1;
    frames_.Write(stereo, BLOCK_FRAMES);
}

bool CFluidMusic::Carry(Command& command) {
    switch (command.step) {
        case Step::OPEN:
            player_ = new_fluid_player(synth_);
            if (player_ && fluid_player_add_mem(player_, command.tune.data(),
                                                command.tune.size()) != FLUID_OK) {
                delete_fluid_player(player_);
                player_ = nullptr;
            }
            stopped_ = false;
            break;
        case Step::CLOSE:
            if (!player_) break;
            delete_fluid_player(player_);
            player_ = nullptr;
            fluid_synth_all_notes_off(synth_, -1);
            // The channels let go of the tune's instruments, so that their samples are freed
            // once the last notes have rung out.
            fluid_synth_program_reset(synth_);
            malloc_trim(0);  // the tune's events and samples, freed between blocks still in use
            break;
        case Step::PLAY_FROM_START:
            if (!player_) break;
            fluid_player_seek(player_, 0);
            fluid_player_play(player_);
            stopped_ = false;
            break;
        case Step::STOP:
            if (player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) {
                fluid_player_stop(player_);
                fluid_synth_all_notes_off(synth_, -1);
                stopped_ = true;
            }
            break;
        case Step::PLAY_ON:
            // Played to its end: playing on would start the tune over.
            if (!player_ || (fluid_player_get_status(player_) == FLUID_PLAYER_DONE && !stopped_))
                break;
            fluid_player_play(player_);
            stopped_ = false;
            break;
        case Step::QUIT:
            return false;
    }
    tick_ = player_ ? fluid_player_get_current_tick(player_) : -1;
    return true;
}

}  // namespace velmo
