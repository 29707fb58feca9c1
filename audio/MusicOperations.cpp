/*
 * Drives the MIDI sequencer with MCI command strings and decides when the game changes tracks.
 * Commands go through Send and their outcome through Store, so a failure clears musicEnabled and
 * later operations return early. musicPlaying gates the clock: pausing clears it, resuming sets
 * it, and the timer tick counts seconds only while it is set.
 */
#include "audio/MusicOperations.h"

#include "audio/MusicTracks.h"

namespace velmo {

namespace {
constexpr uint32_t SECOND_MS = 1000;
constexpr int32_t EARLY_CHANGE_FROM_SECOND = 60;
constexpr int EARLY_CHANGE_ODDS = 90;
constexpr int EARLY_CHANGE_DRAW = 33;
}  // namespace

int32_t CMusicOperations::Store(bool ok) {
    if (!ok) options_.musicEnabled = 0;
    return options_.musicEnabled;
}

bool CMusicOperations::Send(const std::string& command, bool& ok) {
    // A reply of 0 means success; after a failure the && keeps the operation's remaining commands
    // from being sent.
    ok = ok && media_.SendCommand(command) == 0;
    return ok;
}

int32_t CMusicOperations::PlayMusicFile(const std::string& path) {
    if (!options_.MusicOn()) return options_.musicEnabled;
    bool ok = true;
    Send("close all", ok) && Send("open " + path + " type sequencer alias MUSIC", ok) &&
        Send("play MUSIC from 0", ok);
    return Store(ok);
}

int32_t CMusicOperations::StopMusic() {
    if (!options_.MusicOn()) return options_.musicEnabled;
    bool ok = true;
    Send("stop MUSIC", ok);
    return Store(ok);
}

int32_t CMusicOperations::ResumeMusic() {
    if (!options_.MusicOn()) return options_.musicEnabled;
    bool ok = true;
    Send("play MUSIC notify", ok);
    return Store(ok);
}

int32_t CMusicOperations::CloseMusic() {
    if (!options_.MusicOn()) return options_.musicEnabled;
    bool ok = true;
    Send("close all", ok);
    return Store(ok);
}

void CMusicOperations::StartTrack(bool seed) {
    music_.musicSeconds = 0;
    CloseMusic();
    // An early change passes false because MusicClockTick has just seeded: seeding again within
    // the same second would start the same sequence over and repeat the draw that gave 33.
    if (seed) random_.Seed(uint32_t(media_.CalendarSeconds()));
    const GameTrack& track = GAME_TRACKS[random_.DrawModulo(GAME_TRACK_COUNT)];
    PlayMusicFile(track.file);
    music_.trackLength = track.length;
    music_.musicSecondTick = music_.musicCheckTick = media_.TimeGetTime();
    music_.musicPlaying = true;  // also when nothing could be played: the clock runs on regardless
}

bool CMusicOperations::GameMusicPlays() const {
    return options_.MusicOn() && music_.musicPlaying && options_.GameMusicOn();
}

void CMusicOperations::EndGameMusic() {
    music_.musicPlaying = false;
    CloseMusic();
}

void CMusicOperations::MusicClockTick() {
    if (!GameMusicPlays()) return;
    music_.musicCheckTick = media_.TimeGetTime();
    // Unsigned subtraction stays right when the millisecond count wraps. A late tick still adds
    // one second: after 2500 ms the rest is dropped, not made up.
    if (music_.musicCheckTick - music_.musicSecondTick <= SECOND_MS) return;
    music_.musicSecondTick = music_.musicCheckTick = media_.TimeGetTime();
    music_.musicSeconds += 1;
    // A new track resets musicSeconds to 0, so the early-change test below does not fire on it. An
    // 84-second track faces the draw at seconds 60 to 83 and ends at 84.
    if (music_.musicSeconds >= music_.trackLength) StartTrack(true);
    if (music_.musicSeconds >= EARLY_CHANGE_FROM_SECOND) {
        random_.Seed(uint32_t(media_.CalendarSeconds()));
        if (random_.DrawModulo(EARLY_CHANGE_ODDS) == EARLY_CHANGE_DRAW) StartTrack(false);
    }
}

bool CMusicOperations::PauseForDialog(bool gameIdle) {
    if (!GameMusicPlays() || gameIdle) return false;
    music_.musicPlaying = false;
    StopMusic();
    return true;
}

void CMusicOperations::ResumeAfterDialog(bool paused) {
    if (!paused) return;
    music_.musicPlaying = true;
    ResumeMusic();
}

void CMusicOperations::OnActivateApp(bool active, bool gameIdle) {
    if (gameIdle || !options_.GameMusicOn()) return;
    // Testing musicPlaying keeps a repeated notice from sending a second play or stop.
    if (active && !music_.musicPlaying) {
        music_.musicPlaying = true;
        ResumeMusic();
    } else if (!active && music_.musicPlaying) {
        music_.musicPlaying = false;
        StopMusic();
    }
}

}  // namespace velmo
