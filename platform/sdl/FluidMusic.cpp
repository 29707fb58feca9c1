/*
 * Plays one MIDI file at a time through a synthesizer that is created by the first Open and kept
 * until the destructor. Open queues a tune in a new player, PlayFromStart or PlayOn starts it, and
 * Close deletes the player but keeps the synthesizer and its sound font for the next tune. Render
 * pulls the samples out. Each public method takes the mutex, since the audio thread and the
 * window's thread share these pointers.
 */
#include "platform/sdl/FluidMusic.h"

namespace velmo {

namespace {
constexpr double SYNTH_GAIN = 0.8;

// The library keeps one log function per level for the whole process; a null one drops that
// level's messages.
void SilenceFluidLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}
}  // namespace

CFluidMusic::CFluidMusic(std::string soundFontPath, int sampleRate)
    : soundFontPath_(std::move(soundFontPath)), sampleRate_(sampleRate) {
    SilenceFluidLog();
}

CFluidMusic::~CFluidMusic() {
    std::lock_guard lock(mutex_);
    // The reverse of the order of creation: the player uses the synthesizer, which uses the
    // settings.
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

// Called with the mutex held. A failure is remembered, so the sound font is tried only once.
bool CFluidMusic::EnsureSynth() {
    if (synth_) return true;
    if (soundFontFailed_) return false;
    settings_ = new_fluid_settings();
    // Set before the synthesizer is created, which takes its sample rate from the settings at that
    // point.
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate_);
    fluid_settings_setnum(settings_, "synth.gain", SYNTH_GAIN);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    synth_ = new_fluid_synth(settings_);
    if (synth_ && fluid_synth_sfload(synth_, soundFontPath_.c_str(), 1) != FLUID_FAILED)
        return true;
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
    soundFontFailed_ = true;  // every later command fails too: there is nothing to play with
    return false;
}

int CFluidMusic::Open(const std::string& hostPath) {
    std::lock_guard lock(mutex_);
    if (!EnsureSynth()) return MUSIC_NO_SOUND_FONT;
    if (player_) return MUSIC_ALREADY_OPEN;
    // The player takes any file and fails only later, silently; look at the file first.
    if (!fluid_is_midifile(hostPath.c_str())) return MUSIC_BAD_FILE;
    player_ = new_fluid_player(synth_);
    if (!player_) return MUSIC_BAD_FILE;
    if (fluid_player_add(player_, hostPath.c_str()) != FLUID_OK) {
        delete_fluid_player(player_);
        player_ = nullptr;
        return MUSIC_BAD_FILE;
    }
    stopped_ = false;
    return MUSIC_OK;
}

int CFluidMusic::Close() {
    std::lock_guard lock(mutex_);
    if (soundFontFailed_) return MUSIC_NO_SOUND_FONT;
    if (player_) {
        delete_fluid_player(player_);
        player_ = nullptr;
        // Channel -1 means all channels. A note whose end the deleted player had not yet sent
        // would otherwise be held.
        fluid_synth_all_notes_off(synth_, -1);
    }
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
    // A tune already at its end leaves stopped_ false, so that PlayOn still tells it from a
    // stopped one and keeps silent.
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
    // Both channels go into one buffer: left from index 0, right from 1, each in steps of 2.
    // Before the first successful Open the buffer is left as it came.
    if (synth_) fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
}

int CFluidMusic::CurrentTick() {
    std::lock_guard lock(mutex_);
    return player_ ? fluid_player_get_current_tick(player_) : -1;
}

}  // namespace velmo
