// The music device commands and the game music's clock, over the window's music state and
// settings. Every operation that sends commands does so only while music is on (musicEnabled
// equals 1) and stores the new value of musicEnabled itself: unchanged, or 0 after a failed
// command, so one failure silences all music until the settings are read again.
#pragma once

#include <cstdint>
#include <string>

#include "audio/MusicState.h"
#include "platform/Media.h"
#include "platform/Random.h"
#include "settings/GameOptions.h"

namespace velmo {

class CMusicOperations {
  public:
    CMusicOperations(MusicState& music, GameOptions& options, IMedia& media, CRandom& random)
        : music_(music), options_(options), media_(media), random_(random) {}

    // Each returns the value it stored into musicEnabled.
    // Closes whatever plays, opens the file (a name relative to the game folder) and plays it
    // from its start.
    int32_t PlayMusicFile(const std::string& path);
    int32_t StopMusic();
    // Plays on from where StopMusic left the tune.
    int32_t ResumeMusic();
    int32_t CloseMusic();

    // Plays a game track drawn at random and restarts the music clock.
    void StartRandomTrack() { StartTrack(true); }
    // One timer tick: counts the track's seconds and changes the track when its length has run
    // out, or by a chance of one in 90 each second from the 60th on.
    void MusicClockTick();
    // Game music is over until the next game: the clock stops and the device is closed.
    void EndGameMusic();

    // Around a modal dialog; true when the game music was stopped for it.
    bool PauseForDialog(bool gameIdle);
    void ResumeAfterDialog(bool paused);

    // The application gained (true) or lost the foreground.
    void OnActivateApp(bool active, bool gameIdle);

  private:
    // Sends a command unless an earlier one of this operation failed; false once one fails.
    bool Send(const std::string& command, bool& ok);
    int32_t Store(bool ok);
    bool GameMusicPlays() const;
    void StartTrack(bool seed);

    MusicState& music_;
    GameOptions& options_;
    IMedia& media_;
    CRandom& random_;
};

}  // namespace velmo
