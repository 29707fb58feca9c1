// Game music: the command strings of each operation, failures switching music off, the random
// tracks and their clock, the pause around dialogs and in the background.
#include <gtest/gtest.h>

#include "audio/MusicTracks.h"
#include "fakes/GameFixture.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Commands = std::vector<std::string>;

// The calendar seconds seed the random draws, so each value fixes the outcome. Changing the
// generator or the order of its draws means finding new values.
constexpr int64_t PLAYS_MUSIC3 = 1'700'000'000;  // draws track index 2; its early-change draw is 22
constexpr int64_t PLAYS_MUSIC1 = 1'700'000'004;  // draws track index 0
constexpr int64_t CHANGES_EARLY = 1'700'000'086;  // draw 33 modulo 90, then track index 0

// The alias given on opening is the name that the later play, stop and resume commands use, and
// "from 0" starts the piece at its beginning.
Commands PlayCommands(const std::string& file) {
    return {"close all", "open " + file + " type sequencer alias MUSIC", "play MUSIC from 0"};
}

// "close all" comes twice: starting a random track closes the music first, and playing a file
// closes it again. That makes four commands for one track.
Commands StartCommands(const std::string& file) {
    Commands c{"close all"};
    for (const std::string& s : PlayCommands(file)) c.push_back(s);
    return c;
}

// A game in progress whose track started at PLAYS_MUSIC3.
struct MusicGame : GameFixture {
    CGameDialog* g = nullptr;

    // Leaves music3 playing with its length of 84 seconds, and clears the commands so that a test
    // sees only what it causes itself.
    MusicGame() {
        g = &Start();
        g->state.gameIdle = 0;
        media.seconds = PLAYS_MUSIC3;
        g->StartRandomTrack();
        media.commands.clear();
    }
    // One counted second: the first tick more than 1000 ms after the last counted one.
    void Second() {
        // Exactly 1000 ms would not count as a second, hence 1001.
        media.now += 1001;
        g->MusicClockTick();
    }
    void FailEvery(const std::string& command) {
        // The command is captured by value because the lambda outlives this call. A result other
        // than 0 means failure; other commands succeed.
        media.commandResult = [command](const std::string& c) { return c == command ? 263 : 0; };
    }
};

}  // namespace

TEST(MusicOperations, SendTheirCommandsInOrderAndStopAtTheFirstFailure) {
    struct Case {
        const char* name;
        std::function<int32_t(CGameDialog&)> run;
        Commands sent;
    };
    const Case cases[] = {
        {"play", [](CGameDialog& g) { return g.PlayMusicFile("midi\\gameover.mid"); },
         PlayCommands("midi\\gameover.mid")},
        {"stop", [](CGameDialog& g) { return g.StopMusic(); }, {"stop MUSIC"}},
        {"resume", [](CGameDialog& g) { return g.ResumeMusic(); }, {"play MUSIC notify"}},
        {"close", [](CGameDialog& g) { return g.CloseMusic(); }, {"close all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets each command of the operation fail in turn, then makes one pass where nothing
        // fails. For "play" that is failAt 0 to 2, then 3.
        for (size_t failAt = 0; failAt <= c.sent.size(); ++failAt) {
            GameFixture f;
            CGameDialog& g = f.Start();
            bool fails = failAt < c.sent.size();
            std::string failing = fails ? c.sent[failAt] : "";
            f.media.commandResult = [&](const std::string& s) { return s == failing ? 1 : 0; };
            EXPECT_EQ(c.run(g), fails ? 0 : 1) << "failing command " << failAt;
            // The failing command has still been sent, so it belongs to the list: with failAt 1,
            // "play" sends "close all" and the open, but not the play.
            Commands expected(c.sent.begin(), c.sent.begin() + (fails ? failAt + 1 : failAt));
            EXPECT_EQ(f.media.commands, expected);
            EXPECT_EQ(g.options.musicEnabled, 1) << "the caller stores the result";
        }
        for (int32_t off : {0, 2}) {  // only exactly 1 lets a command through
            GameFixture f;
            CGameDialog& g = f.Start();
            g.options.musicEnabled = off;
            // The setting comes back unchanged, not as 0, because callers store the result in
            // musicEnabled and would otherwise overwrite a 2.
            EXPECT_EQ(c.run(g), off);
            EXPECT_TRUE(f.media.commands.empty());
        }
    }
}

TEST(MusicOperations, AFailedCommandSwitchesMusicOffUntilTheOptionsAreReadAgain) {
    MusicGame t;
    t.FailEvery("stop MUSIC");
    // The pause reports true although the stop failed: it tells that game music was playing, while
    // the failure shows in musicEnabled.
    EXPECT_TRUE(t.g->PauseMusicForDialog());
    EXPECT_EQ(t.g->options.musicEnabled, 0);
    t.g->ResumeMusicAfterDialog(true);
    t.g->OnActivateApp(false);
    t.g->OnActivateApp(true);
    t.g->StartRandomTrack();
    // Resuming, leaving, coming back and starting a track all passed through the switched-off
    // setting, so the failed stop remains the one command sent.
    EXPECT_EQ(t.media.commands, Commands{"stop MUSIC"});
    EXPECT_EQ(t.g->music.musicPlaying, 1);

    t.media.commandResult = nullptr;
    // A game is in progress, so the question asked before a new one needs its answer ready.
    t.window.answers.push_back(IDYES);
    t.g->OnNewGame();  // the options file still says music on
    EXPECT_EQ(t.g->options.musicEnabled, 1);
}

TEST(RandomTrack, ClosesThenPlaysTheTrackDrawnFromTheCalendarSeconds) {
    const std::pair<int64_t, GameTrack> draws[] = {
        {PLAYS_MUSIC3, {"midi\\music3.mid", 84}},   {PLAYS_MUSIC1, {"midi\\music1.mid", 300}},
        {1'700'000'001, {"midi\\music2.mid", 600}}, {1'700'000'008, {"midi\\music4.mid", 80}},
        {1'700'000'002, {"midi\\music5.mid", 225}},
    };
    for (const auto& [seconds, track] : draws) {
        GameFixture f;
        CGameDialog& g = f.Start();
        f.media.seconds = seconds;
        f.media.now = 123456;
        // The odd values for the seconds and the clock make it visible that the start resets the
        // count and stamps both ticks with the present time.
        g.music.musicSeconds = 17;
        g.StartRandomTrack();
        EXPECT_EQ(f.media.commands, StartCommands(track.file));
        EXPECT_EQ(g.music.trackLength, track.length);
        EXPECT_EQ(g.music.musicSeconds, 0);
        EXPECT_EQ(g.music.musicSecondTick, 123456u);
        EXPECT_EQ(g.music.musicCheckTick, 123456u);
        EXPECT_EQ(g.music.musicPlaying, 1);
    }
}

TEST(RandomTrack, AnUnplayableTrackSwitchesMusicOffButTheClockStillRuns) {
    GameFixture f;
    CGameDialog& g = f.Start();
    f.media.seconds = PLAYS_MUSIC3;
    f.media.commandResult = [](const std::string& c) { return c.rfind("open", 0) == 0 ? 275 : 0; };
    g.StartRandomTrack();
    // The play command is not sent after the failed open, yet the track's length and musicPlaying
    // are set as if it played.
    EXPECT_EQ(f.media.commands.size(), 3u);  // close, close, the failed open
    EXPECT_EQ(g.options.musicEnabled, 0);
    EXPECT_EQ(g.music.musicPlaying, 1);
    EXPECT_EQ(g.music.trackLength, 84);
}

TEST(RandomTrack, ANewGameStartsOneOnlyWithGameMusicOn) {
    for (int32_t gameMusic : {1, 0}) {
        GameFixture f;
        GameOptions o;
        o.gameMusic = gameMusic;
        // Saved before the start because the game takes its options from this file, and a new game
        // reads them again.
        ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1);
        CGameDialog& g = f.Start();
        EXPECT_TRUE(f.media.commands.empty()) << "no music at start-up";
        g.OnNewGame();
        EXPECT_EQ(f.media.commands.size(), gameMusic ? 4u : 0u);
        EXPECT_EQ(g.music.musicPlaying, gameMusic);
    }
}

TEST(MusicClock, ChangesTheTrackAfterItsLengthInCountedSeconds) {
    MusicGame t;
    // The calendar seconds stay at PLAYS_MUSIC3, whose early-change draw is 22 and not 33, so
    // nothing changes the track from second 60 to 83.
    for (int s = 1; s < 84; ++s) t.Second();
    EXPECT_EQ(t.g->music.musicSeconds, 83);
    EXPECT_TRUE(t.media.commands.empty());
    // Moved just before the 84th second, so that the change at the track's end seeds a different
    // track.
    t.media.seconds = PLAYS_MUSIC1;
    t.Second();
    EXPECT_EQ(t.media.commands, StartCommands("midi\\music1.mid"));
    EXPECT_EQ(t.g->music.musicSeconds, 0);
    EXPECT_EQ(t.g->music.trackLength, 300);
    EXPECT_EQ(t.g->music.musicSecondTick, t.media.now);
}

TEST(MusicClock, TheSameTrackMayBeDrawnAgain) {
    MusicGame t;
    // One second short of the 84. The calendar seconds are unchanged, so the same seed draws
    // music3 again, and the repeat is accepted.
    t.g->music.musicSeconds = 83;
    t.Second();
    EXPECT_EQ(t.media.commands, StartCommands("midi\\music3.mid"));
}

TEST(MusicClock, ASecondEndsOnTheFirstTickMoreThan1000MsAfterTheLastOne) {
    MusicGame t;
    uint32_t start = t.media.now;
    t.media.now = start + 1000;
    t.g->MusicClockTick();
    EXPECT_EQ(t.g->music.musicSeconds, 0);
    // A tick that is too early still moves the check stamp, while the stamp of the last counted
    // second stays.
    EXPECT_EQ(t.g->music.musicCheckTick, start + 1000);
    EXPECT_EQ(t.g->music.musicSecondTick, start);
    t.media.now = start + 1050;
    t.g->MusicClockTick();
    EXPECT_EQ(t.g->music.musicSeconds, 1);
    EXPECT_EQ(t.g->music.musicSecondTick, start + 1050);  // the next second counts from here

    t.g->music.musicSecondTick = 0xFFFFFF00u;  // the millisecond clock wraps
    // From 0xFFFFFF00 to 0x2F0 is 0x3F0, or 1008 ms, in unsigned arithmetic, so the second counts
    // across the wrap.
    t.media.now = 0x000002F0u;
    t.g->MusicClockTick();
    EXPECT_EQ(t.g->music.musicSeconds, 2);
}

TEST(MusicClock, FromTheSixtiethSecondADraw33Of90ChangesTheTrackWithoutReseeding) {
    MusicGame t;
    // Set after the track has started, so music3 goes on playing and this value matters first at
    // the draw in second 60.
    t.media.seconds = CHANGES_EARLY;
    for (int s = 1; s < 60; ++s) t.Second();
    EXPECT_TRUE(t.media.commands.empty()) << "no early change before the 60th second";
    t.Second();
    EXPECT_EQ(t.media.commands, StartCommands("midi\\music1.mid"));  // a reseed would draw music4
    EXPECT_EQ(t.g->music.trackLength, 300);
    EXPECT_EQ(t.g->music.musicSeconds, 0);

    MusicGame other;  // any other draw keeps the track
    // Second 71 is past the 60th, so a draw is made, but PLAYS_MUSIC3 gives 22 and the track goes
    // on.
    other.g->music.musicSeconds = 70;
    other.Second();
    EXPECT_TRUE(other.media.commands.empty());
}

TEST(MusicClock, CountsOnlyWhileMusicIsOnPlayingAndWanted) {
    for (int which = 0; which < 3; ++which) {
        MusicGame t;
        if (which == 0) t.g->options.musicEnabled = 0;
        if (which == 1) t.g->music.musicPlaying = 0;
        if (which == 2) t.g->options.gameMusic = 0;
        // One counted second would reach 84 and change the track, so a missing condition would
        // show both in the count and in the commands.
        t.g->music.musicSeconds = 83;
        t.Second();
        EXPECT_EQ(t.g->music.musicSeconds, 83) << which;
        EXPECT_TRUE(t.media.commands.empty()) << which;
    }
}

TEST(MusicPause, StopsAroundADialogDuringAGameAndPlaysOnAfterIt) {
    MusicGame t;
    bool paused = t.g->PauseMusicForDialog();
    EXPECT_TRUE(paused);
    EXPECT_EQ(t.g->music.musicPlaying, 0);
    EXPECT_EQ(t.media.commands, Commands{"stop MUSIC"});
    t.Second();
    EXPECT_EQ(t.g->music.musicSeconds, 0) << "the clock stands while paused";
    t.g->ResumeMusicAfterDialog(paused);
    EXPECT_EQ(t.g->music.musicPlaying, 1);
    // The resume command has no "from 0", so the piece goes on from where it was stopped.
    EXPECT_EQ(t.media.commands, (Commands{"stop MUSIC", "play MUSIC notify"}));
}

TEST(MusicPause, LeavesTheMusicAloneWhenNoGameMusicPlays) {
    for (int which = 0; which < 4; ++which) {
        MusicGame t;
        if (which == 0) t.g->state.gameIdle = 1;
        if (which == 1) t.g->music.musicPlaying = 0;
        if (which == 2) t.g->options.gameMusic = 0;
        if (which == 3) t.g->options.musicEnabled = 0;
        bool paused = t.g->PauseMusicForDialog();
        // The answer is handed on to the resume call, which must then do nothing: music that was
        // not paused must not be started after the dialog.
        EXPECT_FALSE(paused) << which;
        t.g->ResumeMusicAfterDialog(paused);
        EXPECT_TRUE(t.media.commands.empty()) << which;
    }
}

TEST(MusicBackground, DeactivationStopsTheGameMusicAndActivationPlaysItOn) {
    MusicGame t;
    t.g->OnActivateApp(false);
    EXPECT_EQ(t.g->state.appActive, 0);
    EXPECT_EQ(t.g->music.musicPlaying, 0);
    // A repeated notice finds the music already stopped, and later already playing, so one stop
    // and one play are sent in total.
    t.g->OnActivateApp(false);
    t.g->OnActivateApp(true);
    t.g->OnActivateApp(true);
    EXPECT_EQ(t.g->state.appActive, 1);
    EXPECT_EQ(t.g->music.musicPlaying, 1);
    EXPECT_EQ(t.media.commands, (Commands{"stop MUSIC", "play MUSIC notify"}));
}

TEST(MusicBackground, NothingIsSentWhileIdleOrWithoutGameMusic) {
    for (bool idle : {true, false}) {
        MusicGame t;
        if (idle)
            t.g->state.gameIdle = 1;
        else
            t.g->options.gameMusic = 0;
        t.g->OnActivateApp(false);
        EXPECT_EQ(t.g->state.appActive, 0);
        // Cleared by hand so that the check below shows that coming back does not mark the music
        // as playing.
        t.g->music.musicPlaying = 0;
        t.g->OnActivateApp(true);
        EXPECT_EQ(t.g->state.appActive, 1);
        EXPECT_EQ(t.g->music.musicPlaying, 0);
        EXPECT_TRUE(t.media.commands.empty());
    }
}

TEST(MusicBackground, AFailedResumeSwitchesMusicOff) {
    MusicGame t;
    t.g->OnActivateApp(false);
    // Set after the deactivation, so the stop succeeds and just the resume fails.
    t.FailEvery("play MUSIC notify");
    t.g->OnActivateApp(true);
    EXPECT_EQ(t.g->options.musicEnabled, 0);
    // musicPlaying is set even though the resume failed; it is musicEnabled at 0 that holds back
    // further commands.
    EXPECT_EQ(t.g->music.musicPlaying, 1);
}
