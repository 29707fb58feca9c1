// Drives an audio module (libvelmo_audio.so, of this build or another) with the game's music
// commands through SDL's disk device, which renders as fast as the machine can when
// SDL_DISKAUDIODELAY is 0, and prints one JSON object:
//   render OUT_DIR   each tune from its start to its end into OUT_DIR/<tune>.raw, with its
//                    loudness and colour;
//   hour  TMP_DIR    an hour of music as a game plays it (track changes, pauses, the game-over
//                    and table tunes), the resident memory sampled at every track change;
//   cpu   TMP_DIR    CPU seconds per minute of music over MINUTES (default 3) of one track;
//   cold  TMP_DIR    every tune started with the sound font and the tune out of the page cache:
//                    what the audio threads read meanwhile, and the longest mixing callback
//                    (the time between two ends of one, the device waiting for nothing);
//   waits TMP_DIR    the game's music commands and effects, the device at its real pace, with
//                    crowded tunes (a flood of "GM system on", a flood of note-ons), the
//                    densest tune the game's check lets through (at every bound, with nearly
//                    as many events as a tune may have) and the game's own: the longest any
//                    call kept the calling thread;
//   worst TMP_DIR    the costliest tunes and effects the game's check lets through, each
//                    played in a process of its own after the game's own: the growth of
//                    resident memory at its peak and once it is over.
// Usage: velmo_music_drive MODULE GAME_FOLDER MODE DIR [MINUTES]
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Loudness.h"
#include "Tunes.h"
#include "WorstSounds.h"
#include "adapters/sdl/AudioModule.h"
#include "adapters/sdl/SdlMedia.h"
#include "platform/SoundFileCheck.h"
#include "tests/fakes/CrowdedSounds.h"

namespace fs = std::filesystem;

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int64_t BYTES_PER_SECOND = SAMPLE_RATE * 4;
constexpr double TAIL_SECONDS = 4;
constexpr int DEVICE_FRAMES = 1024;  // the module's device buffer

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "velmo_music_drive: %s\n", why.c_str());
    std::exit(1);
}

// A module that mixes on its own rather than through SDL_mixer (from this build on) tells its
// mixes through this call.
VelmoAudioAfterMix moduleAfterMix = nullptr;

const VelmoAudioCalls* LoadModule(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) Fail(dlerror());
    auto entry = reinterpret_cast<VelmoAudioEntry>(dlsym(handle, velmo::AUDIO_MODULE_ENTRY));
    if (!entry) Fail(path + ": no entry");
    moduleAfterMix =
        reinterpret_cast<VelmoAudioAfterMix>(dlsym(handle, velmo::AUDIO_AFTER_MIX_ENTRY));
    return entry();
}

// The longest time between the ends of two mixing callbacks. The module calls this after every
// mix; one that mixes through SDL_mixer shares it with this program (one library in one
// process), and the mixer calls it.
struct CallbackClock {
    std::atomic<int64_t> lastEnd{0};
    std::atomic<int64_t> longest{0};

    static int64_t Now() {
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    }
    static void AfterMix(void* data, Uint8*, int) { Tick(data); }
    static void Tick(void* data) {
        auto* clock = static_cast<CallbackClock*>(data);
        int64_t now = Now(), last = clock->lastEnd.exchange(now);
        if (last && now - last > clock->longest) clock->longest = now - last;
    }
    void Restart() {
        lastEnd = 0;
        longest = 0;
    }
};

// One audio object of the module on a disk device writing to `file`. The device renders
// ahead on its own; Play waits until it has written `seconds` more of music. The file may be
// emptied meanwhile: the device writes on at its offset, so its size still tells how far it is.
class CDiskMusic {
  public:
    // A render that is not kept is emptied as it goes. In real time the device writes a
    // buffer each buffer's length, as a sound card plays it.
    CDiskMusic(const VelmoAudioCalls* calls, const fs::path& file, bool keep = false,
               bool realTime = false)
        : calls_(calls), file_(file), keep_(keep) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        if (realTime)
            unsetenv("SDL_DISKAUDIODELAY");
        else
            setenv("SDL_DISKAUDIODELAY", "0", 1);
        audio_ = calls_->create();
        Send("close all");  // opens the device
        if (moduleAfterMix)
            moduleAfterMix(audio_, CallbackClock::Tick, &clock_);
        else
            Mix_SetPostMix(CallbackClock::AfterMix, &clock_);
    }
    ~CDiskMusic() {
        if (moduleAfterMix)
            moduleAfterMix(audio_, nullptr, nullptr);
        else
            Mix_SetPostMix(nullptr, nullptr);
        calls_->destroy(audio_);
    }
    CallbackClock& Clock() { return clock_; }

    void Send(const std::string& command) {
        if (calls_->sendCommand(audio_, command.c_str()) != 0) Fail("failed: " + command);
    }
    // As the game sends it, whatever comes of it.
    int TrySend(const std::string& command) { return calls_->sendCommand(audio_, command.c_str()); }
    void PlaySound(const std::string& path) { calls_->playSound(audio_, path.c_str()); }
    void Open(const std::string& tune) {
        Send("close all");
        Send("open " + tune + " type sequencer alias MUSIC");
    }
    int64_t Written() {
        std::error_code error;
        auto size = int64_t(fs::file_size(file_, error));
        if (!error && size > written_) written_ = size;
        return written_;
    }
    void Play(double seconds) {
        int64_t until = Written() + int64_t(seconds * SAMPLE_RATE) * 4;
        while (Written() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        played_ += seconds;
        // Keeps the disk free on long runs; the pages the device wrote go with it.
        if (!keep_ && written_ > (int64_t(64) << 20)) fs::resize_file(file_, 0);
    }
    double Played() const { return played_; }

  private:
    const VelmoAudioCalls* calls_;
    fs::path file_;
    bool keep_;
    VelmoAudio* audio_ = nullptr;
    int64_t written_ = 0;
    double played_ = 0;
    CallbackClock clock_;
};

std::string StoredName(const tunes::Tune& tune) {
    std::string name = tune.file;
    for (char& c : name)
        if (c == '/') c = '\\';
    return name;
}

std::string BaseName(const tunes::Tune& tune) {
    return fs::path(tune.file).stem().string();
}

long StatusKib(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == std::string(field) + ":" && in >> value) return value;
        in.ignore(1 << 10, '\n');
    }
    return -1;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The threads SDL runs the device on, which call the mixing callback, and the music's render
// thread.
std::vector<fs::path> AudioThreads() {
    std::vector<fs::path> threads;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("SDLAudio") || name == velmo::MUSIC_THREAD_NAME)
            threads.push_back(task.path());
    }
    return threads;
}

// CPU seconds the audio threads have run (the first figure of schedstat, in nanoseconds).
double AudioThreadCpuSeconds() {
    double seconds = 0;
    for (const fs::path& thread : AudioThreads()) {
        double ns = 0;
        std::ifstream(thread / "schedstat") >> ns;
        seconds += ns / 1e9;
    }
    return seconds;
}

// Loudness of a render from its first sound on, over `seconds`.
velmo::bench::Loudness Measure(const fs::path& raw, double seconds) {
    std::ifstream in(raw, std::ios::binary);
    velmo::bench::CLoudnessMeter meter(SAMPLE_RATE, int64_t(seconds * SAMPLE_RATE));
    std::vector<int16_t> block(2 * 4096);
    while (in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size() * 2)) ||
           in.gcount() > 0)
        meter.Add(block.data(), in.gcount() / 4);
    return meter.Result();
}

void RenderEach(const VelmoAudioCalls* calls, const std::vector<tunes::Tune>& tunes,
                const fs::path& dir) {
    std::printf("{\"renders\": [");
    for (size_t i = 0; i < tunes.size(); ++i) {
        fs::path raw = dir / (BaseName(tunes[i]) + ".raw");
        {
            CDiskMusic music(calls, raw, true);
            music.Open(StoredName(tunes[i]));
            music.Send("play MUSIC from 0");
            music.Play(tunes[i].seconds + TAIL_SECONDS + 3);  // the measure's whole length
        }
        std::printf("%s{\"tune\": \"%s\", %s}", i ? ", " : "", BaseName(tunes[i]).c_str(),
                    ToJson(Measure(raw, tunes[i].seconds + TAIL_SECONDS)).c_str());
        std::fflush(stdout);
    }
    std::printf("]}\n");
}

// The game's tracks and how long the game lets each play before it moves on.
constexpr double TRACK_SECONDS[] = {300, 600, 84, 80, 225};

// Resident memory is compared where no tune is open, at the end of each game: what a closed
// tune leaves behind adds up there. While a tune plays the figure depends on which one it is.
void Hour(const VelmoAudioCalls* calls, const std::vector<tunes::Tune>& tunes,
          const fs::path& dir) {
    CDiskMusic music(calls, dir / "hour.raw");
    std::mt19937 draw(21);
    std::ostringstream samples;
    std::vector<bool> played(tunes.size());
    long warm = -1, warmAnon = -1, closed = 0, closedAnon = 0, peak = 0;
    auto sample = [&](const std::string& what) {
        long rss = StatusKib("VmRSS"), anon = StatusKib("RssAnon");
        peak = std::max(peak, rss);
        samples << (samples.tellp() > 0 ? ", " : "") << "[" << int(music.Played()) << ", \"" << what
                << "\", " << rss << ", " << anon << "]";
        return std::pair(rss, anon);
    };
    auto play = [&](size_t k, double seconds, bool pause) {
        music.Open(StoredName(tunes[k]));
        music.Send("play MUSIC from 0");
        music.Play(pause ? seconds / 2 : seconds);
        if (pause) {
            music.Send("stop MUSIC");  // a dialog, or the window in the background
            music.Send("play MUSIC notify");
            music.Play(seconds / 2);
        }
        sample(BaseName(tunes[k]));
        played[k] = true;
    };
    while (music.Played() < 3600) {
        for (int track = 0; track < 3; ++track) {
            size_t k = draw() % 5;
            // The game moves on after the track's length, or by chance after a minute.
            play(k, std::uniform_real_distribution(60.0, TRACK_SECONDS[k])(draw), true);
        }
        for (size_t k : {size_t(5), size_t(6)}) play(k, tunes[k].seconds, false);
        music.Send("close all");
        music.Play(TAIL_SECONDS);  // the last notes ring out
        std::tie(closed, closedAnon) = sample("closed");
        // Once every tune has played, nothing new has to be loaded: growth counts from here.
        if (warm < 0 && std::ranges::all_of(played, [](bool p) { return p; }))
            warm = closed, warmAnon = closedAnon;
    }
    std::printf(
        "{\"music_seconds\": %.0f, \"warm_rss_kib\": %ld, \"warm_anon_kib\": %ld, "
        "\"end_rss_kib\": %ld, \"end_anon_kib\": %ld, \"peak_rss_kib\": %ld, "
        "\"growth_kib\": %ld, \"samples\": [%s]}\n",
        music.Played(), warm, warmAnon, closed, closedAnon, peak, closed - warm,
        samples.str().c_str());
}

void Cpu(const VelmoAudioCalls* calls, const std::vector<tunes::Tune>& tunes, const fs::path& dir,
         double minutes) {
    CDiskMusic music(calls, dir / "cpu.raw");
    music.Open(StoredName(tunes[0]));
    music.Send("play MUSIC from 0");
    music.Play(1);
    double before = CpuSeconds(), audioBefore = AudioThreadCpuSeconds();
    music.Play(60 * minutes);
    double cpu = CpuSeconds() - before, audio = AudioThreadCpuSeconds() - audioBefore;
    std::printf(
        "{\"music_minutes\": %g, \"cpu_s_per_music_minute\": %.4f, "
        "\"audio_thread_cpu_s_per_music_minute\": %.4f}\n",
        minutes, cpu / minutes, audio / minutes);
}

// rchar and syscr of the audio threads.
std::pair<long, long> AudioThreadReads() {
    long chars = 0, calls = 0;
    for (const fs::path& thread : AudioThreads()) {
        std::ifstream io(thread / "io");
        std::string key;
        long value;
        while (io >> key >> value) {
            if (key == "rchar:") chars += value;
            if (key == "syscr:") calls += value;
        }
    }
    return {chars, calls};
}

void DropFromCache(const fs::path& file) {
    int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) Fail("cannot open " + file.string());
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

void Cold(const VelmoAudioCalls* calls, const std::vector<tunes::Tune>& tunes,
          const fs::path& dir) {
    CDiskMusic music(calls, dir / "cold.raw");
    music.Play(0.5);
    auto [chars, syscalls] = AudioThreadReads();
    int64_t longest = 0;
    for (const tunes::Tune& tune : tunes) {
        DropFromCache(velmo::DEFAULT_SOUND_FONT);
        DropFromCache(tune.file);
        music.Clock().Restart();  // from before the open, which loads the instruments
        music.Open(StoredName(tune));
        music.Send("play MUSIC from 0");
        music.Play(3);
        longest = std::max(longest, music.Clock().longest.load());
    }
    auto [afterChars, afterSyscalls] = AudioThreadReads();
    std::printf(
        "{\"track_starts\": %zu, \"audio_thread_read_bytes\": %ld, "
        "\"audio_thread_read_calls\": %ld, \"longest_callback_ms\": %.3f, "
        "\"buffer_ms\": %.3f}\n",
        tunes.size(), afterChars - chars, afterSyscalls - syscalls, double(longest) / 1000,
        1000.0 * DEVICE_FRAMES / SAMPLE_RATE);
}

void WriteFile(const fs::path& path, const velmo::test::SoundBytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The longest a call kept the calling thread, by what was called.
struct Waits {
    std::vector<std::pair<std::string, int64_t>> longest;  // microseconds

    template <typename Call>
    void Time(const std::string& what, Call&& call) {
        const int64_t start = CallbackClock::Now();
        call();
        const int64_t took = CallbackClock::Now() - start;
        auto known = std::ranges::find(longest, what, &std::pair<std::string, int64_t>::first);
        if (known == longest.end())
            longest.emplace_back(what, took);
        else
            known->second = std::max(known->second, took);
    }
    std::string Json() const {
        std::ostringstream out;
        int64_t most = 0;
        out << "{";
        for (const auto& [what, us] : longest) {
            out << (out.tellp() > 1 ? ", " : "") << "\"" << what << "_ms\": " << double(us) / 1000;
            most = std::max(most, us);
        }
        out << ", \"longest_wait_ms\": " << double(most) / 1000 << "}";
        return out.str();
    }
};

// The game's way with music, tune after tune: a track change, effects while it plays, a
// dialog that stops it and plays it on, and the window closed or reopened between.
void WaitsOnTheAudioSide(const VelmoAudioCalls* calls, const fs::path& dir) {
    using namespace velmo::test;
    const velmo::MidiDensity& limit = velmo::MIDI_DENSITY_LIMIT;
    // Beside the game's tunes, in a copy of its folder.
    const fs::path game = dir / "game";
    fs::remove_all(game);
    fs::create_directories(game);
    for (const char* sub : {"midi", "sound"})
        fs::copy(sub, game / sub, fs::copy_options::recursive);
    fs::current_path(game);
    const std::pair<const char*, SoundBytes> crowded[] = {
        {"midi/flood-system-on.mid", SystemOnFlood(velmo::MAX_MIDI_FILE_BYTES - 64)},
        {"midi/flood-note-on.mid", NoteOnFlood(velmo::MAX_MIDI_FILE_BYTES - 64)},
        {"midi/densest.mid", DensestPassingTune(int(limit.events / (4 * limit.eventsAtOneTick)) - 1,
                                                limit.eventsAtOneTick, limit.systemExclusive)},
    };
    for (const auto& [name, bytes] : crowded) WriteFile(name, bytes);
    const char* tunes[] = {"midi/flood-system-on.mid", "midi/densest.mid", "midi/music2.mid",
                           "midi/flood-note-on.mid",   "midi/densest.mid", "midi/music1.mid"};
    const std::string effect = "sound/newballs.wav";

    CDiskMusic music(calls, dir / "waits.raw", false, true);
    Waits waits, densest;  // with the crowded and the game's tunes; with the densest one
    int64_t firstOpen = CallbackClock::Now();
    music.TrySend("open midi\\music1.mid type sequencer alias MUSIC");  // loads the sound font
    firstOpen = CallbackClock::Now() - firstOpen;
    music.TrySend("close all");
    std::ostringstream refused;
    for (int round = 0; round < 3; ++round)
        for (const char* tune : tunes) {
            std::string name = tune;
            std::ranges::replace(name, '/', '\\');
            Waits& w = name.find("densest") != std::string::npos ? densest : waits;
            int opened = 0;
            w.Time("close", [&] { music.TrySend("close all"); });
            w.Time("open " + fs::path(tune).stem().string(),
                   [&] { opened = music.TrySend("open " + name + " type sequencer alias MUSIC"); });
            if (opened != 0 && round == 0)
                refused << (refused.tellp() ? ", " : "") << "\"" << tune << "\"";
            w.Time("play", [&] { music.TrySend("play MUSIC from 0"); });
            for (int i = 0; i < 10; ++i) {
                w.Time(i == 0 ? "first_effect" : "effect", [&] { music.PlaySound(effect); });
                std::this_thread::sleep_for(std::chrono::milliseconds(37));
            }
            w.Time("stop", [&] { music.TrySend("stop MUSIC"); });
            w.Time("play_on", [&] { music.TrySend("play MUSIC notify"); });
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    waits.Time("close", [&] { music.TrySend("close all"); });
    std::printf(
        "{\"first_open_ms\": %.3f, \"refused\": [%s], \"waits\": %s, \"densest_waits\": %s}\n",
        double(firstOpen) / 1000, refused.str().c_str(), waits.Json().c_str(),
        densest.Json().c_str());
}

// Peak resident memory from here on: the kernel forgets the peak so far.
void ForgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The growth of resident memory from `before`: at its peak since ForgetPeak, and now.
std::string Growth(long before) {
    const long now = StatusKib("VmRSS"), peak = std::max(StatusKib("VmHWM"), now);
    std::ostringstream out;
    out << "{\"before_kib\": " << before << ", \"peak_growth_kib\": " << peak - before
        << ", \"kept_kib\": " << now - before << "}";
    return out.str();
}

// What a tune costs the running game: the music has played one of the game's tunes (the sound
// font is loaded), then the tune opens, plays for a few seconds and is closed. The device goes
// at its real pace: a tune starts once its instruments are loaded beside the music, which at
// the disk's full speed can take longer than the seconds it is meant to play.
std::string TuneCost(CDiskMusic& music, const std::string& tune) {
    music.Open("midi\\music1.mid");
    music.Send("play MUSIC from 0");
    music.Play(1);
    music.Send("close all");
    music.Play(1);
    const long before = StatusKib("VmRSS");
    ForgetPeak();
    music.Open(tune);
    music.Send("play MUSIC from 0");
    music.Play(4);
    music.Send("close all");
    music.Play(2);  // its last notes ring out, and its instruments go
    return Growth(before);
}

// The same of an effect, after the game's own have played once.
std::string EffectCost(CDiskMusic& music, const std::string& effect) {
    for (const auto& entry : fs::directory_iterator("sound")) music.PlaySound(entry.path());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long before = StatusKib("VmRSS");
    ForgetPeak();
    music.PlaySound(effect);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return Growth(before);
}

// Each sound in a process of its own, forked before any audio starts, so that what one leaves
// behind weighs on no other.
template <typename Measure>
std::string EachInItsOwnProcess(const std::vector<velmo::bench::WorstSound>& sounds,
                                const Measure& measure) {
    std::string results;
    for (const velmo::bench::WorstSound& sound : sounds) {
        int out[2];
        if (pipe(out) != 0) Fail("no pipe");
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(out[0]);
            const std::string result =
                "{\"sound\": \"" + sound.name + "\", " + measure(sound).substr(1);
            if (write(out[1], result.data(), result.size()) != ssize_t(result.size())) _exit(1);
            _exit(0);
        }
        close(out[1]);
        std::string result;
        char buffer[512];
        for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
            result.append(buffer, size_t(got));
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.empty())
            Fail("measuring " + sound.name + " failed");
        results += (results.empty() ? "" : ", ") + result;
    }
    return results;
}

void Worst(const VelmoAudioCalls* calls, const fs::path& dir) {
    auto written = [&](const velmo::bench::WorstSound& sound, const char* extension) {
        std::string name = sound.name;
        std::ranges::replace(name, ' ', '-');
        const fs::path path = dir / ("worst-" + name + extension);
        WriteFile(path, sound.bytes);
        return path.string();
    };
    const std::string tunes =
        EachInItsOwnProcess(velmo::bench::WorstTunes(), [&](const velmo::bench::WorstSound& tune) {
            if (tune.bytes.size() > velmo::MAX_MIDI_FILE_BYTES ||
                !velmo::IsPlayableMidi(tune.bytes))
                Fail("the check refuses the tune " + tune.name);
            CDiskMusic music(calls, dir / "worst.raw", false, true);
            return TuneCost(music, written(tune, ".mid"));
        });
    const std::string effects = EachInItsOwnProcess(
        velmo::bench::WorstEffects(), [&](const velmo::bench::WorstSound& effect) {
            if (effect.bytes.size() > velmo::MAX_WAVE_FILE_BYTES ||
                !velmo::IsPlayableWave(effect.bytes))
                Fail("the check refuses the effect " + effect.name);
            CDiskMusic music(calls, dir / "worst.raw", false, true);
            return EffectCost(music, written(effect, ".wav"));
        });
    std::printf("{\"tunes\": [%s], \"effects\": [%s]}\n", tunes.c_str(), effects.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: velmo_music_drive MODULE GAME_FOLDER render|hour|cpu|cold|waits|worst "
                     "DIR [MINUTES]\n");
        return 2;
    }
    const VelmoAudioCalls* calls = LoadModule(fs::absolute(argv[1]));
    fs::path dir = fs::absolute(argv[4]);
    fs::create_directories(dir);
    fs::current_path(argv[2]);  // the game opens its tunes by names relative to its folder
    std::vector<tunes::Tune> tunes = tunes::ComposeTunes();
    std::string mode = argv[3];
    if (mode == "render")
        RenderEach(calls, tunes, dir);
    else if (mode == "hour")
        Hour(calls, tunes, dir);
    else if (mode == "cpu")
        Cpu(calls, tunes, dir, argc > 5 ? std::atof(argv[5]) : 3);
    else if (mode == "cold")
        Cold(calls, tunes, dir);
    else if (mode == "waits")
        WaitsOnTheAudioSide(calls, dir);
    else if (mode == "worst")
        Worst(calls, dir);
    else
        Fail("unknown mode " + mode);
    return 0;
}
