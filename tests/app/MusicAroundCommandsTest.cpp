// The music around the commands that open dialogs or load games: what is sent to the music
// device before and after them.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameCommands.h"
#include "fakes/GameFixture.h"
#include "settings/OptionsFile.h"
#include "settings/OptionsTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Commands = std::vector<std::string>;

// A started window; a game is running with its music playing when `playing`.
struct Music : GameFixture {
    explicit Music(bool playing) {
        Start();
        if (playing) Handlers(game).OnCommand(ID_NEW_GAME);
        media.commands.clear();
    }
    bool StartsATrack() const {
        return media.commands.size() == 4 && media.commands[0] == "close all" &&
               media.commands[3] == "play MUSIC from 0";
    }
};

}  // namespace

TEST(MusicAroundCommands, QuickLoadWhileIdleStartsATrackAndWhileAGameRunsKeepsIt) {
    Music running(true);
    Handlers(running.game).OnCommand(ID_QUICK_SAVE);
    running.window.answers = {IDYES};
    Handlers(running.game).OnCommand(ID_QUICK_LOAD);
    EXPECT_TRUE(running.media.commands.empty()) << "the current track plays on";

    Music idle(false);
    idle.folder.Write("velmo.vsv", running.folder.Read("velmo.vsv"));
    Handlers(idle.game).OnCommand(ID_QUICK_LOAD);
    EXPECT_EQ(idle.game->Records().state.gameIdle, 0);
    EXPECT_TRUE(idle.StartsATrack());
    EXPECT_EQ(idle.game->Records().music.musicPlaying, 1);
}

TEST(MusicAroundCommands, OptionsCancelledLetsThePausedTrackPlayOn) {
    Music m(true);
    Handlers(m.game).OnKeyDown(VK_F5);
    EXPECT_EQ(m.media.commands, (Commands{"stop MUSIC", "play MUSIC notify"}));
    EXPECT_EQ(m.game->Records().music.musicPlaying, 1);
}

TEST(MusicAroundCommands, OptionsWithGameMusicSwitchedOnDuringAGameStartsATrack) {
    Music m(false);
    RecordsOf(*m.game).options.gameMusic = 0;
    velmo::SaveOptions(m.game->Records().gameFolder, m.game->Records().options);
    Handlers(m.game).OnCommand(ID_NEW_GAME);  // a game without music
    m.media.commands.clear();
    m.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) {
        host.Click(IDC_GAME_MUSIC);
        host.Click(IDOK);
    });
    Handlers(m.game).OnCommand(ID_OPTIONS);
    EXPECT_TRUE(m.StartsATrack());
}

TEST(MusicAroundCommands, WizardAndBestScoresPauseTheGameMusic) {
    for (int command : {ID_SKIN_WIZARD, ID_BEST_SCORES}) {
        Music m(true);
        Handlers(m.game).OnCommand(command);
        EXPECT_EQ(m.media.commands, (Commands{"stop MUSIC", "play MUSIC notify"})) << command;
    }
    Music idle(false);
    Handlers(idle.game).OnCommand(ID_SKIN_WIZARD);
    EXPECT_TRUE(idle.media.commands.empty());
}

TEST(MusicAroundCommands, SkinAboutAndSavingDoNotTouchTheMusic) {
    Music m(true);
    Handlers(m.game).OnCommand(ID_SKIN);
    Handlers(m.game).OnCommand(ID_ABOUT);
    Handlers(m.game).OnCommand(ID_QUICK_SAVE);
    EXPECT_TRUE(m.media.commands.empty());
}

// A music command that fails switches music off for good, whichever part of the game sent it. (A
// failed pause for Options is not among them: the dialog reads the settings again at once.)
TEST(MusicAroundCommands, AFailedCommandAtEachTriggerSwitchesMusicOff) {
    struct Case {
        const char* name;
        bool playing;        // a game with its music runs before the trigger
        const char* failed;  // the command that fails, by its start
        void (*trigger)(Music&);
    } cases[] = {
        {"a new game's track", false, "play MUSIC from 0",
         [](Music& m) { Handlers(m.game).OnCommand(ID_NEW_GAME); }},
        {"playing on after Options", true, "play MUSIC notify",
         [](Music& m) { Handlers(m.game).OnKeyDown(VK_F5); }},
        {"the track after Options switched game music on", false, "open",
         [](Music& m) {
             RecordsOf(*m.game).options.gameMusic = 0;
             SaveOptions(m.game->Records().gameFolder, m.game->Records().options);
             Handlers(m.game).OnCommand(ID_NEW_GAME);
             m.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) {
                 host.Click(IDC_GAME_MUSIC);
                 host.Click(IDOK);
             });
             Handlers(m.game).OnCommand(ID_OPTIONS);
         }},
        {"a quick load while idle", false, "play MUSIC from 0",
         [](Music& m) {
             Music saved(true);
             Handlers(saved.game).OnCommand(ID_QUICK_SAVE);
             m.folder.Write("velmo.vsv", saved.folder.Read("velmo.vsv"));
             Handlers(m.game).OnCommand(ID_QUICK_LOAD);
         }},
        {"closing the game music at game over", true, "close all",
         [](Music& m) { EndTheGame(*m.game); }},
        {"the game-over tune", true, "open midi\\gameover.mid",
         [](Music& m) { EndTheGame(*m.game); }},
        {"the table tune", true, "open midi\\table.mid", [](Music& m) { EndTheGame(*m.game); }},
        {"the pause for Best scores", true, "stop MUSIC",
         [](Music& m) { Handlers(m.game).OnCommand(ID_BEST_SCORES); }},
        {"the pause for the wizard", true, "play MUSIC notify",
         [](Music& m) { Handlers(m.game).OnCommand(ID_SKIN_WIZARD); }},
        {"leaving for another application", true, "stop MUSIC",
         [](Music& m) { Handlers(m.game).OnActivateApp(false); }},
        {"coming back", true, "play MUSIC notify",
         [](Music& m) {
             Handlers(m.game).OnActivateApp(false);
             Handlers(m.game).OnActivateApp(true);
         }},
        {"the clock's track change", true, "close all",
         [](Music& m) {
             for (int second = 0; second < 700 && m.media.commands.empty(); ++second) {
                 m.media.now += 1001;
                 Handlers(m.game).OnTimer();
             }
         }},
        {"closing the window", true, "close all", [](Music& m) { Handlers(m.game).OnDestroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Music m(c.playing);
        const std::string failed = c.failed;
        m.media.commandResult = [failed](const std::string& command) {
            return command.rfind(failed, 0) == 0 ? 263 : 0;
        };
        c.trigger(m);
        EXPECT_TRUE(std::any_of(m.media.commands.begin(), m.media.commands.end(),
                                [&](const std::string& s) { return s.rfind(failed, 0) == 0; }));
        EXPECT_EQ(m.game->Records().options.musicEnabled, 0);
    }
}

// The game lives on behind the Options dialog. Coming back to the game plays the paused track
// on, as the game is running; a tick's failed music command then switches the music off; OK
// puts the dialog's values into force over that, and the paused track is played on.
TEST(MusicAroundCommands, BehindTheOptionsDialogTheMusicMayChangeAndTheDialogsValuesWin) {
    Music m(true);
    GameRecords& r = RecordsOf(*m.game);
    Commands behind;
    m.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost& host) {
        Handlers(m.game).OnActivateApp(false);
        Handlers(m.game).OnActivateApp(true);
        EXPECT_EQ(r.music.musicPlaying, 1);
        m.media.commandResult = [](const std::string&) { return 1; };  // the device fails now
        r.music.musicSeconds = r.music.trackLength - 1;
        m.media.now += 1001;
        Handlers(m.game).OnTimer();  // the track's last second: a new track, which fails
        EXPECT_EQ(r.options.musicEnabled, 0);
        m.media.commandResult = nullptr;
        behind = m.media.commands;
        host.Click(IDOK);
    });
    Handlers(m.game).OnCommand(ID_OPTIONS);
    EXPECT_EQ(behind, (Commands{"stop MUSIC", "play MUSIC notify", "close all"}));
    EXPECT_EQ(r.options.musicEnabled, 1);
    GameOptions saved;
    ASSERT_EQ(velmo::LoadOptions(r.gameFolder, saved), 1);
    EXPECT_EQ(saved.musicEnabled, 1);
    EXPECT_EQ(m.media.commands.back(), "play MUSIC notify");
    EXPECT_EQ(r.music.musicPlaying, 1);
}
