// The Options dialog through the fake dialog host, the Options command around it, and the
// integer exchange of edit fields.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameCommands.h"
#include "fakes/GameFixture.h"
#include "platform/DataExchange.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsFile.h"
#include "settings/OptionsTemplate.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Script = FakeWindow::DialogScript;

// The four level buttons act as one group, so a loop over them can check both that the expected
// button is checked and that the other three are clear.
constexpr int LEVEL_BUTTONS[] = {IDC_LEVEL_EASY, IDC_LEVEL_NORMAL, IDC_LEVEL_HARD,
                                 IDC_LEVEL_CUSTOM};
// These three edits follow the level: they are enabled while Custom is chosen and disabled under a
// preset.
constexpr int CUSTOM_EDITS[] = {IDC_CUSTOM_COLORS, IDC_CUSTOM_BALLS_PER_TURN, IDC_CUSTOM_MIN_JUMP};
// The boxes with a control in the dialog, two of them the switches over music and over sounds.
// GameOptions::tableMusic has no box, so tests that loop over this list have to look at that field
// separately.
constexpr int CHECK_BOXES[] = {
    IDC_SHOW_NEXT_ON_PANEL, IDC_SHOW_NEXT_ON_FIELD, IDC_MUSIC_SWITCH,
    IDC_GAME_MUSIC,         IDC_GAME_OVER_MUSIC,    IDC_SOUND_SWITCH,
    IDC_MOVE_BALL_SOUND,    IDC_NEW_BALLS_SOUND,    IDC_SELECT_BALL_SOUND};

// The fixture does not start the game itself. A test can therefore put its own velmo.dat into the
// folder first and call f.Start() afterwards, or call f.Start() at once for the defaults.
struct OptionsCommand : ::testing::Test {
    GameFixture f;

    // Runs the Options command once with this script; true when the script ran.
    bool RunOptions(Script script) {
        // Stays false when the command gives up before opening the dialog. Expectations inside a
        // script that never ran would otherwise pass unnoticed, so the result tells the two cases
        // apart.
        bool ran = false;
        // The script has to be queued before the command is sent, because the dialog runs inside
        // OnCommand. The wrapper refers to the locals of this call, which are alive for exactly
        // that time.
        f.window.dialogScripts.push_back([&](CDialog& d, FakeDialogHost& h) {
            ran = true;
            script(d, h);
        });
        Handlers(f.game).OnCommand(ID_OPTIONS);
        return ran;
    }
    // Reads the settings back from disk, independent of what the game holds in memory. It uses
    // EXPECT and not ASSERT because the fatal form of a Google Test check only compiles in a
    // function returning void.
    GameOptions FileOptions() {
        GameOptions read;
        EXPECT_EQ(LoadOptions(f.folder.Path(), read), 1);
        return read;
    }
    // Writes the file directly, past the dialog, so it can hold values the dialog would not store,
    // such as a switch of 2. A fatal failure here leaves only this helper, not the calling test.
    void WriteOptions(const GameOptions& o) { ASSERT_EQ(SaveOptions(f.folder.Path(), o), 1); }
};

// Keeps the order of the ids, so one comparison covers a whole row of the dialog and a failure
// prints all its texts together.
std::vector<std::string> Texts(FakeDialogHost& h, std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(h.Control(id).text);
    return out;
}

}  // namespace

TEST_F(OptionsCommand, DefaultsAreShownWithNormalChecked) {
    f.Start();
    // The script ends neither with OK nor with Cancel, as only the opening state matters here.
    EXPECT_TRUE(RunOptions([](CDialog&, FakeDialogHost& h) {
        using V = std::vector<std::string>;
        EXPECT_EQ(Texts(h, {IDC_BALLS_DELAY, IDC_CROSS_DELAY, IDC_MOVE_DELAY, IDC_NEW_BALLS_DELAY}),
                  (V{"100", "100", "100", "100"}));
        // Read together with the next two rows, each column is one level: Easy is 4, 3, 2, Normal
        // 6, 3, 2, Hard 7, 4, 2, and Custom opens with 3, 3, 2 before any numbers of its own were
        // stored.
        EXPECT_EQ(
            Texts(h, {IDC_EASY_COLORS, IDC_NORMAL_COLORS, IDC_HARD_COLORS, IDC_CUSTOM_COLORS}),
            (V{"4", "6", "7", "3"}));
        EXPECT_EQ(Texts(h, {IDC_EASY_BALLS_PER_TURN, IDC_NORMAL_BALLS_PER_TURN,
                            IDC_HARD_BALLS_PER_TURN, IDC_CUSTOM_BALLS_PER_TURN}),
                  (V{"3", "3", "4", "3"}));
        EXPECT_EQ(Texts(h, {IDC_EASY_MIN_JUMP, IDC_NORMAL_MIN_JUMP, IDC_HARD_MIN_JUMP,
                            IDC_CUSTOM_MIN_JUMP}),
                  (V{"2", "2", "2", "2"}));
        // The comparison on the right is the expected state: true for Normal alone, false for the
        // other three buttons.
        for (int id : LEVEL_BUTTONS) EXPECT_EQ(h.Control(id).checked, id == IDC_LEVEL_NORMAL) << id;
        for (int id : CUSTOM_EDITS) EXPECT_FALSE(h.Control(id).enabled) << id;
        for (int id : CHECK_BOXES) {
            EXPECT_TRUE(h.Control(id).checked) << id;
            EXPECT_TRUE(h.Control(id).enabled) << id;
        }
    }));
    EXPECT_EQ(f.window.dialogsRun, std::vector<int>{IDD_OPTIONS});
}

TEST_F(OptionsCommand, CustomNumbersAreStoredAndShownAgainThenHardTakesThePreset) {
    CGameDialog& g = f.Start();
    // First opening: Custom is chosen before typing, since that click is what enables the three
    // edits. The numbers 5, 2, 3 differ from all the presets, so none of them could be mistaken
    // for a preset's.
    RunOptions([](CDialog&, FakeDialogHost& h) {
        h.Click(IDC_LEVEL_CUSTOM);
        for (int id : CUSTOM_EDITS) EXPECT_TRUE(h.Control(id).enabled);
        h.Type(IDC_CUSTOM_COLORS, "5");
        h.Type(IDC_CUSTOM_BALLS_PER_TURN, "2");
        h.Type(IDC_CUSTOM_MIN_JUMP, "3");
        h.PressEnter();
        EXPECT_EQ(h.result, IDOK);
    });
    // One loop checks the settings in memory and those read back from the file, so OK has to have
    // updated both.
    for (const GameOptions& o : {g.Records().options, FileOptions()}) {
        EXPECT_EQ(o.difficulty, DIFFICULTY_CUSTOM);
        EXPECT_EQ(o.colorCount, 5);
        EXPECT_EQ(o.ballsPerTurn, 2);
        EXPECT_EQ(o.minJumpBalls, 3);
    }
    // The options already say 5 colours, while the current number is still Normal's 6. Changing
    // the level must not alter the rules of the board in play.
    EXPECT_EQ(g.Records().state.curColorCount, 6) << "the running numbers wait for the next game";

    // Second opening: the stored level and numbers come back, and the edits are enabled from the
    // start because Custom is in force, without a click.
    RunOptions([](CDialog&, FakeDialogHost& h) {
        EXPECT_TRUE(h.Control(IDC_LEVEL_CUSTOM).checked);
        EXPECT_EQ(Texts(h, {IDC_CUSTOM_COLORS, IDC_CUSTOM_BALLS_PER_TURN, IDC_CUSTOM_MIN_JUMP}),
                  (std::vector<std::string>{"5", "2", "3"}));
        for (int id : CUSTOM_EDITS) EXPECT_TRUE(h.Control(id).enabled);
        h.Click(IDC_LEVEL_HARD);
        for (int id : CUSTOM_EDITS) EXPECT_FALSE(h.Control(id).enabled);
        h.Type(IDC_HARD_COLORS, "3");  // read-only on screen; the preset's own numbers count
        h.PressEnter();
    });
    // Hard's 7, 4, 2 replace the custom 5, 2, 3 in the same three fields. The 3 typed into the
    // Hard column has no effect.
    EXPECT_EQ(g.Records().options.difficulty, DIFFICULTY_HARD);
    EXPECT_EQ(g.Records().options.colorCount, 7);
    EXPECT_EQ(g.Records().options.ballsPerTurn, 4);
    EXPECT_EQ(g.Records().options.minJumpBalls, 2);
}

TEST_F(OptionsCommand, RefusedEntriesKeepTheDialogOpenAndStoreNothing) {
    CGameDialog& g = f.Start();
    // The raw bytes are kept, not the decoded settings, so even a rewrite with a different
    // encoding of the same values would be noticed.
    const Bytes before = f.folder.Read("velmo.dat");
    // Both limits are allowed values: 9 and 10001 are refused below, while the test for delays
    // with blanks has 10 and 10000 accepted.
    const std::string delayRange = "Please enter an integer between 10 and 10000.";
    // One entry that OK must refuse. With thenEasy the level goes back to Easy after typing, which
    // disables the edit again; the 8 colours are refused all the same, so the custom numbers are
    // checked whatever level is chosen.
    struct Case {
        int edit;
        const char* text;
        std::string message;
        bool custom = false;  // choose Custom first
        bool thenEasy = false;
    } cases[] = {
        {IDC_BALLS_DELAY, "9", delayRange},
        {IDC_BALLS_DELAY, "10001", delayRange},
        {IDC_CROSS_DELAY, "", "Please enter an integer."},
        {IDC_CROSS_DELAY, "10001", delayRange},
        {IDC_MOVE_DELAY, "9", delayRange},
        {IDC_NEW_BALLS_DELAY, "10001", delayRange},
        {IDC_MOVE_DELAY, "abc", "Please enter an integer."},
        {IDC_MOVE_DELAY, "12x", "Please enter an integer."},
        {IDC_NEW_BALLS_DELAY, "1 2", "Please enter an integer."},
        {IDC_NEW_BALLS_DELAY, "99999999999",
         delayRange},                                 // beyond 32 bits: out of range, not wrapped
        {IDC_BALLS_DELAY, "4294967396", delayRange},  // 2^32 + 100 would wrap to 100
        {IDC_CUSTOM_COLORS, "8", "Please enter an integer between 2 and 7.", true, true},
        {IDC_CUSTOM_COLORS, "1", "Please enter an integer between 2 and 7.", true},
        {IDC_CUSTOM_BALLS_PER_TURN, "0", "Please enter an integer between 1 and 7.", true},
        {IDC_CUSTOM_MIN_JUMP, "6", "Please enter an integer between 2 and 5.", true},
    };
    // All cases share one started game. That works because a refusal stores nothing: each opening
    // begins again from the defaults, which the checks at the end of the loop body confirm.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " '" + c.text + "'");
        RunOptions([&](CDialog&, FakeDialogHost& h) {
            // The order of the clicks matters: Custom enables the edit, then the text goes in, and
            // only then may Easy disable it.
            if (c.custom) h.Click(IDC_LEVEL_CUSTOM);
            h.Type(c.edit, c.text);
            if (c.thenEasy) h.Click(IDC_LEVEL_EASY);
            h.PressEnter();
            EXPECT_FALSE(h.ended);
            // Exactly one message per OK, so the exchange stops at the first entry it refuses. The
            // fatal check also guards the access to messages[0] below.
            ASSERT_EQ(h.messages.size(), 1u);
            EXPECT_EQ(h.messages[0].text, c.message);
            EXPECT_EQ(h.messages[0].caption, "Velmo");
            EXPECT_EQ(h.messages[0].icon, MsgIcon::Exclamation);
            // The focus moves to the refused edit, so the user can correct the entry in the dialog
            // that is still open.
            EXPECT_EQ(h.focused, c.edit);
        });
        // After a refusal nothing may have moved, neither the settings in memory nor a byte of the
        // file.
        EXPECT_EQ(g.Records().options, GameOptions{});
        EXPECT_EQ(f.folder.Read("velmo.dat"), before);
    }
}

TEST_F(OptionsCommand, TheFirstRefusalInExchangeOrderIsReported) {
    f.Start();
    // Three wrong entries are typed in the reverse of the exchange order. Were typing order to
    // count, the delay would be reported with its range of 10 to 10000; the range 2 to 7 in the
    // message belongs to the colours.
    RunOptions([](CDialog&, FakeDialogHost& h) {
        h.Type(IDC_NEW_BALLS_DELAY, "5");  // the fourth delay is exchanged last
        h.Type(IDC_CUSTOM_BALLS_PER_TURN, "9");
        h.Type(IDC_CUSTOM_COLORS, "9");
        h.PressEnter();
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].text, "Please enter an integer between 2 and 7.");
        EXPECT_EQ(h.focused, IDC_CUSTOM_COLORS);
    });
}

TEST_F(OptionsCommand, DelaysWithBlanksAreAcceptedAndTakenIntoForce) {
    CGameDialog& g = f.Start();
    RunOptions([&](CDialog&, FakeDialogHost& h) {
        // Blanks and tabs around the number and a leading plus sign are accepted. The values 10
        // and 10000 are also the two ends of the allowed range.
        h.Type(IDC_BALLS_DELAY, " 250 ");
        h.Type(IDC_CROSS_DELAY, "\t10");
        h.Type(IDC_MOVE_DELAY, "+10000");
        // Two digits and 29 blanks make 31 characters, so the j of junk is the 32nd and is not
        // read. With one blank fewer it would be the 31st, and the entry would be refused like
        // 12x.
        h.Type(IDC_NEW_BALLS_DELAY,
               "70" + std::string(29, ' ') + "junk");  // past the 31st character
        // Cleared right before OK, so that a picture found after the command can only come from OK
        // and not from starting the game or opening the dialog.
        f.window.presents.clear();
        h.PressEnter();
        EXPECT_TRUE(h.messages.empty());
    });
    // The new delay has to arrive in three places: the options in memory, the file, and the delays
    // the animations run by, where ballsAnimationDelay becomes bounceDelay.
    EXPECT_EQ(g.Records().options.ballsAnimationDelay, 250);
    EXPECT_EQ(FileOptions().ballsAnimationDelay, 250);
    EXPECT_EQ(g.Records().delays.bounceDelay, 250);
    EXPECT_EQ(g.Records().delays.crossDelay, 10);
    EXPECT_EQ(g.Records().delays.moveDelay, 10000);
    EXPECT_EQ(g.Records().delays.newBallsDelay, 70);
    EXPECT_FALSE(f.window.presents.empty()) << "redrawn after OK";
}

// Under a German locale too (the suite runs once more in one), with no thousands' dot.
TEST_F(OptionsCommand, ALargeDelayShowsAgainInPlainDigits) {
    f.Start();
    RunOptions([](CDialog&, FakeDialogHost& h) {
        // The largest delay allowed is the one that would show grouping, as 10.000 in German.
        // Storing it and opening the dialog again takes the number through the conversion back to
        // text.
        h.Type(IDC_MOVE_DELAY, "10000");
        h.PressEnter();
    });
    RunOptions([](CDialog&, FakeDialogHost& h) {
        EXPECT_EQ(Texts(h, {IDC_MOVE_DELAY}), std::vector<std::string>{"10000"});
    });
}

TEST_F(OptionsCommand, MusicSwitchClearsAndDisablesBothMusicBoxes) {
    CGameDialog& g = f.Start();
    RunOptions([](CDialog&, FakeDialogHost& h) {
        // Off clears and disables both boxes at once.
        h.Click(IDC_MUSIC_SWITCH);
        for (int id : {IDC_GAME_MUSIC, IDC_GAME_OVER_MUSIC}) {
            EXPECT_FALSE(h.Control(id).checked);
            EXPECT_FALSE(h.Control(id).enabled);
        }
        // On again checks both boxes and enables them, so the user does not have to set them one
        // by one.
        h.Click(IDC_MUSIC_SWITCH);
        for (int id : {IDC_GAME_MUSIC, IDC_GAME_OVER_MUSIC}) {
            EXPECT_TRUE(h.Control(id).checked);
            EXPECT_TRUE(h.Control(id).enabled);
        }
        // The third click leaves the switch off for OK, so the stored values below are those of
        // the off state.
        h.Click(IDC_MUSIC_SWITCH);
        h.PressEnter();
    });
    EXPECT_EQ(g.Records().options.musicEnabled, 0);
    EXPECT_EQ(g.Records().options.gameMusic, 0);
    EXPECT_EQ(g.Records().options.gameOverMusic, 0);
    // The music switch reaches only the two boxes it governs; tableMusic keeps its 1 even while
    // musicEnabled is 0.
    EXPECT_EQ(g.Records().options.tableMusic, 1) << "no box of its own";
}

TEST_F(OptionsCommand, MusicOffInTheFileOpensWithBothMusicBoxesClearedAndDisabled) {
    // gameMusic and gameOverMusic stay at their default 1 here, although musicEnabled is 0. The
    // dialog must let the switch decide and show both boxes cleared.
    GameOptions o;
    o.musicEnabled = 0;
    o.tableMusic = 0;
    // The ball count, the skin name and tableMusic are not touched by the script. They get values
    // other than the defaults, so OK would be caught if it replaced them with defaults.
    o.initialBallCount = 12;
    o.skinFileName = "mine.vsn";
    // Written before f.Start(), so the game already starts with these settings.
    WriteOptions(o);
    CGameDialog& g = f.Start();
    RunOptions([](CDialog&, FakeDialogHost& h) {
        EXPECT_FALSE(h.Control(IDC_MUSIC_SWITCH).checked);
        for (int id : {IDC_GAME_MUSIC, IDC_GAME_OVER_MUSIC}) {
            EXPECT_FALSE(h.Control(id).checked);
            EXPECT_FALSE(h.Control(id).enabled);
        }
        h.Click(IDC_LEVEL_EASY);
        h.Click(IDC_SOUND_SWITCH);
        h.PressEnter();
    });
    const GameOptions stored = FileOptions();
    // The file held 1 for both music values before. OK stores the cleared boxes, so opening the
    // dialog and confirming it brings these values in line with the switch.
    EXPECT_EQ(stored.gameMusic, 0);
    EXPECT_EQ(stored.gameOverMusic, 0);
    EXPECT_EQ(stored.tableMusic, 0);
    EXPECT_EQ(stored.initialBallCount, 12);
    // Compared with the name in memory and not with the literal, so the check holds whichever name
    // the game settled on when it started.
    EXPECT_EQ(stored.skinFileName, g.Records().options.skinFileName);
    EXPECT_EQ(stored, g.Records().options);
}

TEST_F(OptionsCommand, SoundSwitchSetsTheThreeSoundsTogether) {
    CGameDialog& g = f.Start();
    constexpr int sounds[] = {IDC_MOVE_BALL_SOUND, IDC_NEW_BALLS_SOUND, IDC_SELECT_BALL_SOUND};
    // Inside the script the switch acts on the boxes, but the boxes do not act on the switch:
    // after all three are cleared by hand it is still checked.
    RunOptions([&](CDialog&, FakeDialogHost& h) {
        h.Click(IDC_SOUND_SWITCH);
        // False for the whole expression means that the box is neither checked nor enabled; the
        // line for the switch turned on again asks for both.
        for (int id : sounds) EXPECT_FALSE(h.Control(id).checked || h.Control(id).enabled) << id;
        h.Click(IDC_SOUND_SWITCH);
        for (int id : sounds) EXPECT_TRUE(h.Control(id).checked && h.Control(id).enabled) << id;
        for (int id : sounds) h.Click(id);  // by hand: the switch stays checked
        EXPECT_TRUE(h.Control(IDC_SOUND_SWITCH).checked);
        h.Click(IDC_SHOW_NEXT_ON_FIELD);
        h.PressEnter();
    });
    // The boxes store 0 or 1, so a sum of 0 means that all three sounds are off.
    EXPECT_EQ(g.Records().options.moveBallSound + g.Records().options.newBallsSound +
                  g.Records().options.selectBallSound,
              0);
    EXPECT_EQ(g.Records().options.showNextOnField, 0);
    EXPECT_EQ(g.Records().options.showNextOnPanel, 1);
    // GameOptions has no field for the sound switch, so its state is worked out from the three
    // sounds when the dialog opens. With all three at 0 it opens unchecked and the boxes are
    // disabled, unlike just before OK.
    RunOptions([&](CDialog&, FakeDialogHost& h) {
        EXPECT_FALSE(h.Control(IDC_SOUND_SWITCH).checked);
        for (int id : sounds) EXPECT_FALSE(h.Control(id).enabled) << id;
        EXPECT_FALSE(h.Control(IDC_SHOW_NEXT_ON_FIELD).checked);
    });
}

TEST_F(OptionsCommand, EachBoxClearsItsOwnSettingAndOpensClearedAgain) {
    // Pairs a box with a pointer to the field it sets, so a box wired to a neighbour's field shows
    // up. The switches, the field preview and the game music box are covered by tests of their
    // own.
    const std::pair<int, int32_t GameOptions::*> cases[] = {
        {IDC_SHOW_NEXT_ON_PANEL, &GameOptions::showNextOnPanel},
        {IDC_GAME_OVER_MUSIC, &GameOptions::gameOverMusic},
        {IDC_MOVE_BALL_SOUND, &GameOptions::moveBallSound},
        {IDC_NEW_BALLS_SOUND, &GameOptions::newBallsSound},
        {IDC_SELECT_BALL_SOUND, &GameOptions::selectBallSound},
    };
    f.Start();
    for (const auto& [box, field] : cases) {
        SCOPED_TRACE(box);
        // Puts the defaults back for each case. The command reads the file before it opens the
        // dialog, so the box cleared in the previous round is checked again.
        WriteOptions(GameOptions{});
        RunOptions([&](CDialog&, FakeDialogHost& h) {
            h.Click(box);
            h.PressEnter();
        });
        GameOptions expected;
        // Everything but this one field must equal the defaults, which also shows that clearing
        // one sound leaves the other two alone.
        expected.*field = 0;
        EXPECT_EQ(FileOptions(), expected);
        // Opening again shows only the clicked box cleared. For a single sound the sound switch
        // stays checked, as the other two sounds are still on.
        RunOptions([&](CDialog&, FakeDialogHost& h) {
            for (int id : CHECK_BOXES) EXPECT_EQ(h.Control(id).checked, id != box) << id;
        });
    }
}

// The boxes show any value but 0 as checked, and OK stores what they show.
TEST_F(OptionsCommand, SwitchesOfTwoInTheFileShowCheckedAndOkStoresOne) {
    GameOptions twos;
    // Sets the eight fields that stand behind boxes; tableMusic follows separately because it is
    // treated differently by OK.
    for (auto field :
         {&GameOptions::showNextOnPanel, &GameOptions::showNextOnField, &GameOptions::musicEnabled,
          &GameOptions::gameMusic, &GameOptions::gameOverMusic, &GameOptions::moveBallSound,
          &GameOptions::newBallsSound, &GameOptions::selectBallSound})
        twos.*field = 2;
    twos.tableMusic = 2;
    WriteOptions(twos);
    CGameDialog& g = f.Start();
    RunOptions([](CDialog&, FakeDialogHost& h) {
        for (int id : CHECK_BOXES) EXPECT_TRUE(h.Control(id).checked && h.Control(id).enabled);
        h.PressEscape();
    });
    // Escape must not tidy the values: the file still holds every 2.
    EXPECT_EQ(FileOptions(), twos);
    RunOptions([](CDialog&, FakeDialogHost& h) { h.PressEnter(); });
    // The defaults have 1 in all the switches, so they serve as the expected result. Only
    // tableMusic keeps its 2, since there is no box whose state could be stored for it.
    GameOptions ones;
    ones.tableMusic = 2;
    EXPECT_EQ(FileOptions(), ones);
    EXPECT_EQ(g.Records().options.showNextOnPanel, 1);
}

TEST_F(OptionsCommand, CancelKeepsTheSettingsAsTheFileHoldsThem) {
    CGameDialog& g = f.Start();
    RecordsOf(g).options.difficulty =
        DIFFICULTY_EASY;  // in memory only, as after loading a saved game
    RunOptions([](CDialog&, FakeDialogHost& h) {
        EXPECT_TRUE(h.Control(IDC_LEVEL_NORMAL).checked) << "the file is read before the dialog";
        h.Click(IDC_LEVEL_HARD);
        h.Type(IDC_BALLS_DELAY, "500");
        h.PressEscape();
    });
    // Normal comes back here even though memory said Easy before the command: the settings read
    // from the file stay in force after Cancel, while Hard and the delay of 500 are dropped.
    EXPECT_EQ(g.Records().options, GameOptions{});
    EXPECT_EQ(g.Records().delays.bounceDelay, 100);
}

TEST_F(OptionsCommand, TurningGameMusicOffDuringAGameStopsTheMusic) {
    CGameDialog& g = f.Start();
    // A game has to be running, as the music checked here is the game's.
    Handlers(g).OnCommand(ID_NEW_GAME);
    // Set by hand, so that the 0 expected after OK has to come from the command.
    RecordsOf(g).music.musicPlaying = 1;
    RunOptions([](CDialog&, FakeDialogHost& h) {
        h.Click(IDC_GAME_MUSIC);
        h.PressEnter();
    });
    EXPECT_EQ(g.Records().options.gameMusic, 0);
    EXPECT_EQ(g.Records().music.musicPlaying, 0);
}

TEST_F(OptionsCommand, AnUnusableOptionsFileEndsTheProgramWithoutTheDialog) {
    // A folder that is not empty takes the place of the file. It cannot be read or written as a
    // file, and a plain remove does not clear it away.
    std::filesystem::create_directories(f.folder / "velmo.dat/keep");
    f.Start();
    // Starting meets the same unusable file, so messages and the quit request are reset to make
    // sure that what is checked below comes from the Options command.
    f.window.messages.clear();
    f.window.quitRequested = false;
    // False is the expected result: the settings are read before the dialog, and when that fails
    // the script never runs.
    EXPECT_FALSE(RunOptions([](CDialog&, FakeDialogHost& h) { h.PressEnter(); }));
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, "I/O Error accessing " + f.folder.Path() + "velmo.dat");
    EXPECT_EQ(f.window.messages[0].caption, "Error");
    EXPECT_TRUE(f.window.quitRequested);
}

TEST_F(OptionsCommand, AFailedSaveAfterOkEndsTheProgramWithTheSettingsInForce) {
    CGameDialog& g = f.Start();
    // The file is exchanged for a folder while the dialog is open, between the reading before it
    // and the saving after OK. Thus the reading succeeds and only the save fails.
    RunOptions([&](CDialog&, FakeDialogHost& h) {
        std::filesystem::remove(f.folder / "velmo.dat");
        std::filesystem::create_directories(f.folder / "velmo.dat/keep");
        h.Type(IDC_BALLS_DELAY, "300");
        h.PressEnter();
    });
    ASSERT_EQ(f.window.messages.size(), 1u);
    // This message gives the bare file name, while the one for a failed reading before the dialog
    // gives the full path.
    EXPECT_EQ(f.window.messages[0].text, "I/O Error accessing velmo.dat");
    EXPECT_EQ(f.window.messages[0].caption, "Error");
    EXPECT_EQ(f.window.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(f.window.quitRequested);
    // The failed save does not undo OK: the delay of 300 counts in the options and for the running
    // animation, although the program is asked to quit.
    EXPECT_EQ(g.Records().options.ballsAnimationDelay, 300);
    EXPECT_EQ(g.Records().delays.bounceDelay, 300);
}

TEST(EditInteger, ParsesASignedDecimalWithBlanksAroundIt) {
    // An empty value means that the text is no integer at all. A number too large is still a
    // number: in the last row 31 nines are held at 2^40, which is beyond any 32-bit range yet
    // cannot overflow the 64-bit result.
    struct Case {
        std::string text;
        std::optional<int64_t> value;
    } cases[] = {
        {"42", 42},
        {" \t-7\t ", -7},
        {"+5", 5},
        {"007", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"\n5", std::nullopt},
        {"5" + std::string(30, ' ') + "x", 5},  // the 32nd character is not looked at
        {std::string(31, '9') + "x", int64_t(1) << 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseEditInteger(c.text), c.value) << "'" << c.text << "'";
    // One past the largest and far below the smallest 32-bit value must stay outside the range, so
    // that a caller can refuse them. The smallest value itself comes back exactly.
    EXPECT_GT(*ParseEditInteger("2147483648"), INT32_MAX);
    EXPECT_LT(*ParseEditInteger("-99999999999"), INT32_MIN);
    EXPECT_EQ(*ParseEditInteger("-2147483648"), INT32_MIN);
}

TEST(EditInteger, AFieldWithoutRangeStillRefusesWhatDoesNotFitIn32Bits) {
    FakeWindow window;
    // The host is built straight from the dialog's template, so the exchange is tested without a
    // game or the Options command.
    FakeDialogHost host(OptionsTemplate(), window);
    // This is 2^31, the first value too large for a signed 32-bit field.
    host.Type(IDC_EASY_COLORS, "2147483648");
    // The 4 must survive, as a refused entry leaves the variable alone.
    int32_t value = 4;
    // With true the exchange goes from the controls to the variables, the direction used on OK.
    CDataExchange dx(host, true);
    // No limits are given, so the whole 32-bit range applies and appears in the message.
    dx.Integer(IDC_EASY_COLORS, value);
    EXPECT_TRUE(dx.Failed());
    EXPECT_EQ(value, 4);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text,
              "Please enter an integer between -2147483648 and 2147483647.");
    EXPECT_EQ(host.focused, IDC_EASY_COLORS);
}
