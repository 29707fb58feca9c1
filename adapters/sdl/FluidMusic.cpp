#include "adapters/sdl/FluidMusic.h"

#include <malloc.h>

#include <optional>
#include <vector>

#include "platform/SoundFileCheck.h"
#include "adapters/sdl/MidiPresets.h"

namespace velmo {

namespace {
constexpr double SYNTH_GAIN = 0.8;
// Our tunes sound at most 72 voices at once (the table fanfare); a third more leaves room for
// the last notes of one tune ringing out under the first of the next. Each voice costs about
// 10 KiB whether it sounds or not.
constexpr int POLYPHONY = 96;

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
    : soundFontPath_(std::move(soundFontPath)), sampleRate_(sampleRate) {
    SilenceFluidLog();
}

CFluidMusic::~CFluidMusic() {
    std::lock_guard lock(mutex_);
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

// Loading happens outside the lock, so that the device goes on rendering what still sounds
// meanwhile (the last notes of the tune before, an effect) however slow the disk is. Only this
// thread changes synth_ and player_.
bool CFluidMusic::EnsureSynth() {
    if (synth_) return true;
    if (soundFontFailed_) return false;
    fluid_settings_t* settings = new_fluid_settings();
    ConfigureSynth(settings, sampleRate_);
    fluid_synth_t* synth = new_fluid_synth(settings);
    int soundFont = synth ? fluid_synth_sfload(synth, soundFontPath_.c_str(), 1) : FLUID_FAILED;
    if (soundFont == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        soundFontFailed_ = true;  // every later command fails too: there is nothing to play with
        return false;
    }
    // Reading the sound font leaves its file's parsed tables freed in the middle of the heap,
    // where the allocator would keep them resident.
    malloc_trim(0);
    std::lock_guard lock(mutex_);
    settings_ = settings;
    synth_ = synth;
    soundFont_ = soundFont;
    return true;
}

int CFluidMusic::Open(const std::string& hostPath) {
    if (!EnsureSynth()) return MUSIC_NO_SOUND_FONT;
    if (player_) return MUSIC_ALREADY_OPEN;
    // The player takes any file and fails only later, silently, and a pipe would block it for
    // good: only a tune that passed the game's own check reaches it, from memory, so a file
    // changed after the check never does.
    std::optional<Bytes> tune = ReadCheckedMidi(hostPath);
    if (!tune) return MUSIC_BAD_FILE;
    const Bytes& bytes = *tune;
    // An instrument the sound font lacks is not pinned; the player falls back as it would.
    for (auto [bank, program] : MidiPresets(bytes))
        if (fluid_synth_pin_preset(synth_, soundFont_, bank, program) == FLUID_OK)
            pinned_.emplace(bank, program);
    std::lock_guard lock(mutex_);
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK) {
        if (player_) delete_fluid_player(player_);
        player_ = nullptr;
        UnpinPresets();
        return MUSIC_BAD_FILE;
    }
    stopped_ = false;
    return MUSIC_OK;
}

void CFluidMusic::UnpinPresets() {
    for (auto [bank, program] : pinned_)
        fluid_synth_unpin_preset(synth_, soundFont_, bank, program);
    pinned_.clear();
}

int CFluidMusic::Close() {
    if (soundFontFailed_) return MUSIC_NO_SOUND_FONT;
    if (!player_) return MUSIC_OK;
    {
        std::lock_guard lock(mutex_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_notes_off(synth_, -1);
        UnpinPresets();
        // The channels let go of the tune's instruments, so that their samples are freed once
        // the last notes have rung out.
        fluid_synth_program_reset(synth_);
    }
    malloc_trim(0);  // the tune's events and samples, freed between blocks still in use
    return MUSIC_OK;
}

int CFluidMusic::PlayFromStart() {
    std::lock_guard lock(mutex_);
    if (!player_) return MUSIC_NOT_OPEN;
    fluid_player_seek(player_, 0);
    fluid_player_play(player_);
    stopped_ = false;
    return MUSIC_OK;
}

int CFluidMusic::Stop() {
    std::lock_guard lock(mutex_);
    if (!player_) return MUSIC_NOT_OPEN;
    if (fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) {
        fluid_player_stop(player_);
        fluid_synth_all_notes_off(synth_, -1);
        stopped_ = true;
    }
    return MUSIC_OK;
}

int CFluidMusic::PlayOn() {
    std::lock_guard lock(mutex_);
    if (!player_) return MUSIC_NOT_OPEN;
    int status = fluid_player_get_status(player_);
    // Played to its end: playing on would start the tune over.
    if (status == FLUID_PLAYER_DONE && !stopped_) return MUSIC_OK;
    fluid_player_play(player_);
    stopped_ = false;
    return MUSIC_OK;
}

void CFluidMusic::Render(int16_t* stereo, int frames) {
    std::lock_guard lock(mutex_);
    if (synth_) fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
}

int CFluidMusic::CurrentTick() {
    std::lock_guard lock(mutex_);
    return player_ ? fluid_player_get_current_tick(player_) : -1;
}

}  // namespace velmo
