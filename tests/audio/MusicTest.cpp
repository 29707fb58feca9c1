// Game music: the command strings of each operation, failures switching music off, the random
// tracks and their clock, the pause around dialogs and in the background.
#include <gtest/gtest.h>

#include "audio/MusicOperations.h"
#include "audio/MusicTracks.h"
#include "fakes/FakeMedia.h"
#include "fakes/GameFixture.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Commands = std::vector<std::string>;

// These seconds were picked for what the generator yields once it is seeded with them, so a change
// to the generator or to the order of draws makes all three wrong.
constexpr int64_t PLAYS_MUSIC3 = 1'700'000'000;  // draws track index 2; its early-change draw is 22
constexpr int64_t PLAYS_MUSIC1 = 1'700'000'004;  // draws track index 0
constexpr int64_t CHANGES_EARLY = 1'700'000'086;  // draw 33 modulo 90, then track index 0

Commands PlayCommands(const std::string& file) {
    return {"close all", "open " + file + " type sequencer alias MUSIC", "play MUSIC from 0"};
}

// Starting a random track closes everything first and playing the file closes again, hence two
// "close all" in a row and four commands in total.
Commands StartCommands(const std::string& file) {
    Commands c{"close all"};
    for (const std::string& s : PlayCommands(file)) c.push_back(s);
    return c;
}

// The music operations over their own records, as the game window holds them.
struct Music {
    MusicState music;
    GameOptions options;
    FakeMedia media;
    CRandom random;
    // Declared last because it is bound to the members above: they are built before it and
    // destroyed after it, and a test that changes one changes what the operations see.
    CMusicOperations ops{music, options, media, random};
};

// A game in progress whose track started at PLAYS_MUSIC3.
struct MusicGame : Music {
    // Passed to PauseForDialog by hand, since the operations hold no record of whether a game
    // runs.
    bool gameIdle = false;

    MusicGame() {
        // The seconds must be set before the start, which draws the track from them; the commands
        // are then cleared so that a test sees only what it causes itself.
        media.seconds = PLAYS_MUSIC3;
        ops.StartRandomTrack();
        media.commands.clear();
    }
    // One counted second: the first tick more than 1000 ms after the last counted one.
    void Second() {
        // 1001 is the smallest step that counts, as a tick exactly 1000 ms after the last counted
        // one does not end the second.
        media.now += 1001;
        ops.MusicClockTick();
    }
    void FailEvery(const std::string& command) {
        // Compares the whole command string, so other commands still succeed with 0; a nonzero
        // result is a failure.
        media.commandResult = [command](const std::string& c) { return c == command ? 263 : 0; };
    }
};

// The same game in a game window, for what the window's messages do to the music.
struct MusicWindow : GameFixture {
    CGameDialog* g = nullptr;

    MusicWindow() {
        media.seconds = PLAYS_MUSIC3;
        g = &Start();
        // The new game starts the track, so the clock is set before it and the start commands are
        // dropped after it.
        Handlers(g).OnCommand(ID_NEW_GAME);
        media.commands.clear();
    }
    void FailEvery(const std::string& command) {
        media.commandResult = [command](const std::string& c) { return c == command ? 263 : 0; };
    }
};

}  // namespace

TEST(MusicOperations, SendTheirCommandsInOrderAndStopAtTheFirstFailure) {
    struct Case {
        const char* name;
        std::function<int32_t(CMusicOperations&)> run;
        Commands sent;
    };
    const Case cases[] = {
        {"play", [](CMusicOperations& m) { return m.PlayMusicFile("midi\\gameover.mid"); },
         PlayCommands("midi\\gameover.mid")},
        {"stop", [](CMusicOperations& m) { return m.StopMusic(); }, {"stop MUSIC"}},
        {"resume", [](CMusicOperations& m) { return m.ResumeMusic(); }, {"play MUSIC notify"}},
        {"close", [](CMusicOperations& m) { return m.CloseMusic(); }, {"close all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes one past the last command, and that last pass lets everything succeed. For "play",
        // 0 to 2 fail at close, open and play in turn, and 3 is the success.
        for (size_t failAt = 0; failAt <= c.sent.size(); ++failAt) {
            Music m;
            bool fails = failAt < c.sent.size();
            std::string failing = fails ? c.sent[failAt] : "";
            m.media.commandResult = [&](const std::string& s) { return s == failing ? 1 : 0; };
            EXPECT_EQ(c.run(m.ops), fails ? 0 : 1) << "failing command " << failAt;
            // The failing command was itself sent, so it belongs to the expected list: failAt 1 of
            // "play" expects "close all" and the open, but no play.
            Commands expected(c.sent.begin(), c.sent.begin() + (fails ? failAt + 1 : failAt));
            EXPECT_EQ(m.media.commands, expected);
            EXPECT_EQ(m.options.musicEnabled, fails ? 0 : 1) << "the operation stores its result";
        }
        for (int32_t off : {0, 2}) {  // only exactly 1 lets a command through
            Music m;
            m.options.musicEnabled = off;
            // The stored value comes back as it is, so 2 returns 2 and is not turned into 0.
            EXPECT_EQ(c.run(m.ops), off);
            EXPECT_EQ(m.options.musicEnabled, off);
            EXPECT_TRUE(m.media.commands.empty());
        }
    }
}

TEST(MusicOperations, AFailedCommandSwitchesMusicOffUntilTheOptionsAreReadAgain) {
    MusicWindow t;
    t.FailEvery("stop MUSIC");
    Handlers(t.g).OnActivateApp(false);
    EXPECT_EQ(t.g->Records().options.musicEnabled, 0);
    Handlers(t.g).OnActivateApp(true);
    Handlers(t.g).OnCommand(ID_BEST_SCORES);
    // Only the failed stop was sent: with musicEnabled at 0, neither the activation nor the best
    // scores command gets anything through.
    EXPECT_EQ(t.media.commands, Commands{"stop MUSIC"});
    // musicPlaying tells that the game wants its music running, not that sound is heard, so it is
    // true again although no resume was sent.
    EXPECT_TRUE(t.g->Records().music.musicPlaying);

    // Commands succeed again from here, otherwise a new failure could hide that the options were
    // read.
    t.media.commandResult = nullptr;
    t.window.answers.push_back(IDYES);
    Handlers(t.g).OnCommand(ID_NEW_GAME);  // the options file still says music on
    EXPECT_EQ(t.g->Records().options.musicEnabled, 1);
}

TEST(RandomTrack, ClosesThenPlaysTheTrackDrawnFromTheCalendarSeconds) {
    const std::pair<int64_t, GameTrack> draws[] = {
        {PLAYS_MUSIC3, {"midi\\music3.mid", 84}},   {PLAYS_MUSIC1, {"midi\\music1.mid", 300}},
        {1'700'000'001, {"midi\\music2.mid", 600}}, {1'700'000'008, {"midi\\music4.mid", 80}},
        {1'700'000'002, {"midi\\music5.mid", 225}},
    };
    for (const auto& [seconds, track] : draws) {
        Music m;
        m.media.seconds = seconds;
        m.media.now = 123456;
        // A leftover count, to show that the start sets it back to 0.
        m.music.musicSeconds = 17;
        m.ops.StartRandomTrack();
        EXPECT_EQ(m.media.commands, StartCommands(track.file));
        // Both ticks take the current 123456, the count is 0 again and the length is the one that
        // belongs to the drawn file.
        EXPECT_EQ(m.music, (MusicState{true, 123456u, 123456u, 0, track.length}));
    }
}

TEST(RandomTrack, AnUnplayableTrackSwitchesMusicOffButTheClockStillRuns) {
    Music m;
    m.media.seconds = PLAYS_MUSIC3;
    m.media.commandResult = [](const std::string& c) { return c.rfind("open", 0) == 0 ? 275 : 0; };
    m.ops.StartRandomTrack();
    EXPECT_EQ(m.media.commands.size(), 3u);  // close, close, the failed open
    EXPECT_EQ(m.options.musicEnabled, 0);
    // The failed open does not undo the start: the playing flag and the track's length are stored
    // all the same.
    EXPECT_TRUE(m.music.musicPlaying);
    EXPECT_EQ(m.music.trackLength, 84);
}

TEST(RandomTrack, ANewGameStartsOneOnlyWithGameMusicOn) {
    for (int32_t gameMusic : {1, 0}) {
        GameFixture f;
        GameOptions o;
        o.gameMusic = gameMusic;
        // The setting reaches the game through the options file, so it must be written before the
        // game starts.
        ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1);
        CGameDialog& g = f.Start();
        EXPECT_TRUE(f.media.commands.empty()) << "no music at start-up";
        Handlers(g).OnCommand(ID_NEW_GAME);
        EXPECT_EQ(f.media.commands.size(), gameMusic ? 4u : 0u);
        EXPECT_EQ(g.Records().music.musicPlaying, gameMusic != 0);
    }
}

TEST(MusicClock, ChangesTheTrackAfterItsLengthInCountedSeconds) {
    MusicGame t;
    // The calendar stands still here, so from the 60th second on the early-change draw is 22 each
    // time, not 33, and only the length of 84 can end the track.
    for (int s = 1; s < 84; ++s) t.Second();
    EXPECT_EQ(t.music.musicSeconds, 83);
    EXPECT_TRUE(t.media.commands.empty());
    // Moved just before the 84th second so that the next track differs from the one that ends.
    t.media.seconds = PLAYS_MUSIC1;
    t.Second();
    EXPECT_EQ(t.media.commands, StartCommands("midi\\music1.mid"));
    EXPECT_EQ(t.music.musicSeconds, 0);
    EXPECT_EQ(t.music.trackLength, 300);
    // The new track's first second is measured from the tick that started it.
    EXPECT_EQ(t.music.musicSecondTick, t.media.now);
}

TEST(MusicClock, TheSameTrackMayBeDrawnAgain) {
    MusicGame t;
    // One short of the length 84, so a single second brings the change; the unchanged calendar
    // then draws the same track.
    t.music.musicSeconds = 83;
    t.Second();
    EXPECT_EQ(t.media.commands, StartCommands("midi\\music3.mid"));
}

TEST(MusicClock, ASecondEndsOnTheFirstTickMoreThan1000MsAfterTheLastOne) {
    MusicGame t;
    uint32_t start = t.media.now;
    t.media.now = start + 1000;
    t.ops.MusicClockTick();
    EXPECT_EQ(t.music.musicSeconds, 0);
    // A tick that ends no second still records its time here, while musicSecondTick stays, so
    // short ticks add up until they pass 1000 ms.
    EXPECT_EQ(t.music.musicCheckTick, start + 1000);
    EXPECT_EQ(t.music.musicSecondTick, start);
    t.media.now = start + 1050;
    t.ops.MusicClockTick();
    EXPECT_EQ(t.music.musicSeconds, 1);
    EXPECT_EQ(t.music.musicSecondTick, start + 1050);  // the next second counts from here

    // Unsigned subtraction carries the difference over the wrap: 0x2F0 - 0xFFFFFF00 is 0x3F0, or
    // 1008 ms, just enough for a second.
    t.music.musicSecondTick = 0xFFFFFF00u;  // the millisecond clock wraps
    t.media.now = 0x000002F0u;
    t.ops.MusicClockTick();
    EXPECT_EQ(t.music.musicSeconds, 2);
}

TEST(MusicClock, FromTheSixtiethSecondADraw33Of90ChangesTheTrackWithoutReseeding) {
    MusicGame t;
    // Set after the constructor has started music3, so it leaves that track alone and affects only
    // the draws made by the clock.
    t.media.seconds = CHANGES_EARLY;
    for (int s = 1; s < 60; ++s) t.Second();
    EXPECT_TRUE(t.media.commands.empty()) << "no early change before the 60th second";
    t.Second();
    EXPECT_EQ(t.media.commands, StartCommands("midi\\music1.mid"));  // a reseed would draw music4
    EXPECT_EQ(t.music.trackLength, 300);
    EXPECT_EQ(t.music.musicSeconds, 0);

    MusicGame other;  // any other draw keeps the track
    // The next second is the 71st: late enough for the early draw, which is 22 here, and short of
    // the length 84.
    other.music.musicSeconds = 70;
    other.Second();
    EXPECT_TRUE(other.media.commands.empty());
}

TEST(MusicClock, CountsOnlyWhileMusicIsOnPlayingAndWanted) {
    for (int which = 0; which < 3; ++which) {
        MusicGame t;
        if (which == 0) t.options.musicEnabled = 0;
        if (which == 1) t.music.musicPlaying = false;
        if (which == 2) t.options.gameMusic = 0;
        // One second before the track's end, so a clock that ignored the switched-off condition
        // would show up both in the count and in the commands.
        t.music.musicSeconds = 83;
        t.Second();
        EXPECT_EQ(t.music.musicSeconds, 83) << which;
        EXPECT_TRUE(t.media.commands.empty()) << which;
    }
}

TEST(MusicPause, StopsAroundADialogDuringAGameAndPlaysOnAfterIt) {
    MusicGame t;
    bool paused = t.ops.PauseForDialog(t.gameIdle);
    EXPECT_TRUE(paused);
    EXPECT_FALSE(t.music.musicPlaying);
    EXPECT_EQ(t.media.commands, Commands{"stop MUSIC"});
    t.Second();
    EXPECT_EQ(t.music.musicSeconds, 0) << "the clock stands while paused";
    // The result of the pause decides whether anything resumes, so the two calls must be paired
    // and the value carried between them.
    t.ops.ResumeAfterDialog(paused);
    EXPECT_TRUE(t.music.musicPlaying);
    EXPECT_EQ(t.media.commands, (Commands{"stop MUSIC", "play MUSIC notify"}));
}

TEST(MusicPause, LeavesTheMusicAloneWhenNoGameMusicPlays) {
    for (int which = 0; which < 4; ++which) {
        MusicGame t;
        if (which == 0) t.gameIdle = true;
        if (which == 1) t.music.musicPlaying = false;
        if (which == 2) t.options.gameMusic = 0;
        if (which == 3) t.options.musicEnabled = 0;
        bool paused = t.ops.PauseForDialog(t.gameIdle);
        EXPECT_FALSE(paused) << which;
        // Given false it sends nothing, so a dialog cannot start music that was not playing before
        // it opened.
        t.ops.ResumeAfterDialog(paused);
        EXPECT_TRUE(t.media.commands.empty()) << which;
    }
}

TEST(MusicBackground, DeactivationStopsTheGameMusicAndActivationPlaysItOn) {
    MusicWindow t;
    Handlers(t.g).OnActivateApp(false);
    EXPECT_FALSE(t.g->Records().animation.appActive);
    EXPECT_FALSE(t.g->Records().music.musicPlaying);
    // Repeated messages must add nothing: two deactivations and two activations give one stop and
    // one play.
    Handlers(t.g).OnActivateApp(false);
    Handlers(t.g).OnActivateApp(true);
    Handlers(t.g).OnActivateApp(true);
    EXPECT_TRUE(t.g->Records().animation.appActive);
    EXPECT_TRUE(t.g->Records().music.musicPlaying);
    EXPECT_EQ(t.media.commands, (Commands{"stop MUSIC", "play MUSIC notify"}));
}

TEST(MusicBackground, NothingIsSentWhileIdleOrWithoutGameMusic) {
    for (bool idle : {true, false}) {
        MusicWindow t;
        if (idle)
            RecordsOf(*t.g).state.gameIdle = true;
        else
            RecordsOf(*t.g).options.gameMusic = 0;
        Handlers(t.g).OnActivateApp(false);
        EXPECT_FALSE(t.g->Records().animation.appActive);
        // No stop was sent, so the flag is cleared by hand to give activation the state of paused
        // music; only the idle game or the game music option then keeps it silent.
        RecordsOf(*t.g).music.musicPlaying = false;
        Handlers(t.g).OnActivateApp(true);
        EXPECT_TRUE(t.g->Records().animation.appActive);
        EXPECT_FALSE(t.g->Records().music.musicPlaying);
        EXPECT_TRUE(t.media.commands.empty());
    }
}

TEST(MusicBackground, AFailedResumeSwitchesMusicOff) {
    MusicWindow t;
    Handlers(t.g).OnActivateApp(false);
    t.FailEvery("play MUSIC notify");
    Handlers(t.g).OnActivateApp(true);
    EXPECT_EQ(t.g->Records().options.musicEnabled, 0);
    // The flag is set although the resume failed; musicEnabled at 0 is what keeps later commands
    // back.
    EXPECT_TRUE(t.g->Records().music.musicPlaying);
}
