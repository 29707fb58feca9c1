#include "audio/MusicOperations.h"

#include "audio/MusicTracks.h"

namespace velmo {

namespace {
constexpr uint32_t SECOND_MS = 1000;
constexpr int32_t EARLY_CHANGE_FROM_SECOND = 60;
constexpr int EARLY_CHANGE_ODDS = 90;
constexpr int EARLY_CHANGE_DRAW = 33;
}  // namespace

bool CMusicOperations::Send(const std::string& command, bool& ok) {
    ok = ok && media_.SendCommand(command) == 0;
    return ok;
}

int32_t CMusicOperations::PlayMusicFile(const std::string& path) {
    if (options_.musicEnabled != 1) return options_.musicEnabled;
    bool ok = true;
    Send("close all", ok) && Send("open " + path + " type sequencer alias MUSIC", ok) &&
        Send("play MUSIC from 0", ok);
    return Result(ok);
}

int32_t CMusicOperations::StopMusic() {
    if (options_.musicEnabled != 1) return options_.musicEnabled;
    bool ok = true;
    Send("stop MUSIC", ok);
    return Result(ok);
}

int32_t CMusicOperations::ResumeMusic() {
    if (options_.musicEnabled != 1) return options_.musicEnabled;
    bool ok = true;
    Send("play MUSIC notify", ok);
    return Result(ok);
}

int32_t CMusicOperations::CloseMusic() {
    if (options_.musicEnabled != 1) return options_.musicEnabled;
    bool ok = true;
    Send("close all", ok);
    return Result(ok);
}

void CMusicOperations::StartTrack(bool seed) {
    music_.musicSeconds = 0;
    options_.musicEnabled = CloseMusic();
    if (seed) random_.Seed(uint32_t(media_.CalendarSeconds()));
    const GameTrack& track = GAME_TRACKS[random_.DrawModulo(GAME_TRACK_COUNT)];
    options_.musicEnabled = PlayMusicFile(track.file);
    music_.trackLength = track.length;
    music_.musicSecondTick = music_.musicCheckTick = media_.TimeGetTime();
    music_.musicPlaying = 1;  // also when nothing could be played: the clock runs on regardless
}

bool CMusicOperations::GameMusicOn() const {
    return options_.musicEnabled != 0 && music_.musicPlaying != 0 && options_.gameMusic != 0;
}

void CMusicOperations::MusicClockTick() {
    if (!GameMusicOn()) return;
    music_.musicCheckTick = media_.TimeGetTime();
    if (music_.musicCheckTick - music_.musicSecondTick <= SECOND_MS) return;
    music_.musicSecondTick = music_.musicCheckTick = media_.TimeGetTime();
    music_.musicSeconds += 1;
    if (music_.musicSeconds >= music_.trackLength) StartTrack(true);
    if (music_.musicSeconds >= EARLY_CHANGE_FROM_SECOND) {
        random_.Seed(uint32_t(media_.CalendarSeconds()));
        if (random_.DrawModulo(EARLY_CHANGE_ODDS) == EARLY_CHANGE_DRAW) StartTrack(false);
    }
}

bool CMusicOperations::PauseForDialog(int32_t gameIdle) {
    if (!GameMusicOn() || gameIdle != 0) return false;
    music_.musicPlaying = 0;
    options_.musicEnabled = StopMusic();
    return true;
}

void CMusicOperations::ResumeAfterDialog(bool paused) {
    if (!paused) return;
    music_.musicPlaying = 1;
    options_.musicEnabled = ResumeMusic();
}

void CMusicOperations::OnActivateApp(bool active, int32_t gameIdle) {
    if (gameIdle != 0 || options_.gameMusic == 0) return;
    if (active && music_.musicPlaying == 0) {
        music_.musicPlaying = 1;
        options_.musicEnabled = ResumeMusic();
    } else if (!active && music_.musicPlaying != 0) {
        music_.musicPlaying = 0;
        options_.musicEnabled = StopMusic();
    }
}

}  // namespace velmo
