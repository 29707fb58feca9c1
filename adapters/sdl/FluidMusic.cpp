#include "adapters/sdl/FluidMusic.h"

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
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

// The render thread keeps this much music made ahead, 46 ms: room for the device's next buffer
// and the one after, and a command waits no longer than that to be heard.
constexpr size_t RING_FRAMES = 2048;
// What the render thread makes at once, the device's buffer: between two blocks it carries out
// the commands. Each block costs a wake-up of the thread; at a quarter of this the music took a
// tenth more CPU.
constexpr int BLOCK_FRAMES = 1024;
// How long the device's callback waits for frames not made yet. The device's lock is held
// meanwhile, so this is the longest an effect's start can wait on the music.
constexpr std::chrono::microseconds HOOK_PATIENCE{8000};

constexpr int DRUM_CHANNEL = 9;
// What the synthesizer sets the channels to, and falls back on.
const PresetSet DEFAULT_PRESETS{{0, 0}, {DRUM_BANK, 0}};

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

CFluidMusic::CFluidMusic(std::shared_ptr<CHeldFile> soundFont, int sampleRate)
    : soundFont_(std::move(soundFont)), sampleRate_(sampleRate), frames_(RING_FRAMES) {
    SilenceFluidLog();
}

CFluidMusic::~CFluidMusic() {
    if (renderer_.joinable()) {
        Post({Step::QUIT, {}, nullptr});
        renderer_.join();
    }
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

// Loads the sound font with these tables only; the parsed form of the file's tables is freed
// in the middle of the heap, where the allocator would keep it resident.
CFluidMusic::Font CFluidMusic::LoadSoundFont(const PresetSet& tables, bool resetChannels) const {
    Font font{FLUID_FAILED, tables, CSoundFontView::Read(soundFont_, &tables)};
    if (font.view)
        font.id = fluid_synth_sfload(synth_, font.view->Name().c_str(), resetChannels ? 1 : 0);
    if (font.id == FLUID_FAILED) font.view.reset();
    malloc_trim(0);
    return font;
}

// A font is loaded again only when a tune can reach a preset the one there is lacks: a font
// for every tune left the heap torn, megabytes more resident over twenty games. The tune's
// presets (and, while the channels move over to a new font, the defaults they are set to) have
// their samples read here. A font whose samples failed to read is loaded anew; where the font
// fails, to load or to read the tune's samples, no font is left: the tune is silent, and the
// next one loads it again (samples left unread would stay silent in a font for good).
void CFluidMusic::Prepare(Preparation& prep) const {
    PresetSet pins = prep.presets;
    const bool first = prep.current.id == FLUID_FAILED;
    const bool sound = !first && !prep.current.view->ReadFailed();
    auto tables = GrownTables(sound ? prep.current.tables : PresetSet{}, prep.presets);
    if (tables) {
        prep.next = LoadSoundFont(*tables, first);
        if (!first) pins.insert(DEFAULT_PRESETS.begin(), DEFAULT_PRESETS.end());
    }
    const bool loaded = prep.next.id != FLUID_FAILED;
    if (loaded || (sound && !tables)) {
        const Font& font = loaded ? prep.next : prep.current;
        // An instrument the sound font lacks is not pinned; the player falls back as it would.
        for (auto [bank, program] : pins)
            if (fluid_synth_pin_preset(synth_, font.id, bank, program) == FLUID_OK)
                prep.pinned.emplace(bank, program);
        if (!font.view->ReadFailed()) return;
    }
    if (loaded) fluid_synth_sfunload(synth_, prep.next.id, 0);
    prep.next = {};
    prep.pinned.clear();
    prep.dropCurrent = true;
    malloc_trim(0);
}

// Every font, the first too, is loaded beside the music (see Waiting); until the first tune is
// open the synthesizer stands still and the device's callback gives silence.
bool CFluidMusic::EnsureSynth() {
    if (synth_) return true;
    fluid_settings_t* settings = new_fluid_settings();
    ConfigureSynth(settings, sampleRate_);
    synth_ = new_fluid_synth(settings);
    fluid_sfloader_t* loader = synth_ ? NewTrimmingLoader(settings) : nullptr;
    if (!loader) {
        if (synth_) delete_fluid_synth(synth_);
        synth_ = nullptr;
        delete_fluid_settings(settings);
        return false;
    }
    fluid_synth_add_sfloader(synth_, loader);
    settings_ = settings;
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

int CFluidMusic::Open(const std::string& hostPath) {
    // Every later command fails too: there is nothing to play with.
    if (!soundFont_) soundFontFailed_ = true;
    if (soundFontFailed_) return MUSIC_NO_SOUND_FONT;
    if (open_) return MUSIC_ALREADY_OPEN;
    // The player takes any file and fails only later, silently, and a pipe would block it for
    // good: only a tune that passed the game's own check reaches it, from memory, so a file
    // changed after the check never does.
    std::optional<Bytes> tune = ReadCheckedMidi(hostPath);
    if (!tune) return MUSIC_BAD_FILE;
    if (!EnsureSynth()) return MUSIC_NO_SOUND_FONT;
    auto prep = std::make_shared<Preparation>();
    prep->presets = MidiPresets(*tune);
    Post({Step::OPEN, std::move(*tune), std::move(prep)});
    open_ = true;
    return MUSIC_OK;
}

int CFluidMusic::Close() {
    if (soundFontFailed_) return MUSIC_NO_SOUND_FONT;
    if (!open_) return MUSIC_OK;
    Post({Step::CLOSE, {}, nullptr});
    open_ = false;
    return MUSIC_OK;
}

int CFluidMusic::PlayFromStart() {
    if (!open_) return MUSIC_NOT_OPEN;
    Post({Step::PLAY_FROM_START, {}, nullptr});
    return MUSIC_OK;
}

int CFluidMusic::Stop() {
    if (!open_) return MUSIC_NOT_OPEN;
    Post({Step::STOP, {}, nullptr});
    return MUSIC_OK;
}

int CFluidMusic::PlayOn() {
    if (!open_) return MUSIC_NOT_OPEN;
    Post({Step::PLAY_ON, {}, nullptr});
    return MUSIC_OK;
}

void CFluidMusic::Render(int16_t* stereo, int frames) {
    // Until the first tune is open there is nothing to wait for: the callback goes on at once.
    if (!rendering_) {
        std::fill(stereo, stereo + 2 * size_t(frames), int16_t(0));
        return;
    }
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
        // Woken by a command, a finished preparation or the device's callback once it has taken
        // frames: with the device closed it sleeps until the next command.
        auto ready = [&] { return !commands_.empty() && !Waiting(commands_.front()); };
        auto room = [&] { return rendering_ && frames_.Free() >= BLOCK_FRAMES; };
        wake_.wait(lock, [&] { return ready() || room(); });
        while (ready()) {
            Command command = std::move(commands_.front());
            commands_.pop_front();
            lock.unlock();
            const bool goOn = Carry(command);
            lock.lock();
            ++done_;
            carried_.notify_all();
            if (!goOn) return;
        }
        if (!room()) continue;
        lock.unlock();
        RenderBlock(block);
        lock.lock();
    }
}

// An open waits for its preparation, which a thread of its own makes once the commands before
// have been carried out; meanwhile the music renders on and the later commands wait their turn.
// Called with mutex_ held.
bool CFluidMusic::Waiting(Command& command) {
    if (command.step != Step::OPEN) return false;
    Preparation& prep = *command.prep;
    if (!prep.started) {
        prep.started = true;
        prep.current = font_;
        prep.worker = std::thread([this, &prep] {
            pthread_setname_np(pthread_self(), PREPARE_THREAD_NAME);
            Prepare(prep);
            {
                std::lock_guard lock(mutex_);
                prep.ready = true;
            }
            wake_.notify_one();
        });
    }
    if (!prep.ready) return true;
    if (prep.worker.joinable()) prep.worker.join();  // it has only to return
    return false;
}

// With a new font the channels move to its defaults, the last font goes (once its last notes
// have rung out) and the defaults stay loaded only while a channel plays them.
void CFluidMusic::SwitchFont(Preparation& prep) {
    pinned_ = std::move(prep.pinned);
    if (prep.dropCurrent) {
        // The channels let go of the font's presets at once: none is left to fall back on.
        if (font_.id != FLUID_FAILED) fluid_synth_sfunload(synth_, font_.id, 1);
        font_ = {};
        return;
    }
    if (prep.next.id == FLUID_FAILED) return;  // the tune plays with the font there is
    if (font_.id != FLUID_FAILED) {
        const int channels = fluid_synth_count_midi_channels(synth_);
        for (int channel = 0; channel < channels; ++channel) {
            const int bank = channel == DRUM_CHANNEL ? DRUM_BANK : 0;
            if (fluid_synth_program_select(synth_, channel, prep.next.id, bank, 0) != FLUID_OK)
                fluid_synth_program_change(synth_, channel, 0);
        }
        fluid_synth_sfunload(synth_, font_.id, 0);
        for (const auto& preset : DEFAULT_PRESETS)
            if (!prep.presets.count(preset) && pinned_.erase(preset))
                fluid_synth_unpin_preset(synth_, prep.next.id, preset.first, preset.second);
    }
    font_ = std::move(prep.next);
}

void CFluidMusic::RenderBlock(std::vector<int16_t>& block) {
    int16_t* stereo = block.data();
    fluid_synth_write_s16(synth_, BLOCK_FRAMES, stereo, 0, 2, stereo, 1, 2);
    tick_ = player_ ? fluid_player_get_current_tick(player_) : -1;
    sounding_ = (player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) ||
                fluid_synth_get_active_voice_count(synth_) > 0;
    frames_.Write(stereo, BLOCK_FRAMES);
}

bool CFluidMusic::Carry(Command& command) {
    switch (command.step) {
        case Step::OPEN:
            SwitchFont(*command.prep);
            // From the first tune on: until then the synthesizer stands still, so that a tune
            // starts from the same state of its effects however long its font took to load.
            rendering_ = true;
            player_ = new_fluid_player(synth_);
            if (player_ && fluid_player_add_mem(player_, command.tune.data(),
                                                command.tune.size()) != FLUID_OK) {
                delete_fluid_player(player_);
                player_ = nullptr;
            }
            stopped_ = false;
            break;
        case Step::CLOSE:
            // The tune's instruments stay loaded while a channel still plays them.
            for (auto [bank, program] : pinned_)
                fluid_synth_unpin_preset(synth_, font_.id, bank, program);
            pinned_.clear();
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
