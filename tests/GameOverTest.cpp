// The end of a game: which level the result counts for, the name entry, the table, the music
// steps, and the board back at the idle picture; the Best scores command.
#include <gtest/gtest.h>

#include "fakes/GameFixture.h"
#include "resources/BestPlayersTemplate.h"
#include "resources/PlayerNameTemplate.h"
#include "resources/ResourceIds.h"
#include "scores/BestPlayersDialog.h"
#include "scores/BestPlayersFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

constexpr const char* CUSTOM_MESSAGE = "Playing the custom difficulty you can not get in the best players table";

// A game in progress with these numbers in force, 40 points and a best shot of 5 so far.
CGameDialog& GameEnding(GameFixture& f, int32_t colors, int32_t perTurn, int32_t minimum) {
    // The numbers go straight into the state, without a new game. The cur fields decide which
    // level the result counts for, and options.difficulty stays as loaded, so a test can set the
    // two apart.
    CGameDialog& g = f.Start();
    g.state.gameIdle = 0;
    g.state.curColorCount = colors;
    g.state.curBallsPerTurn = perTurn;
    g.state.curMinJumpBalls = minimum;
    g.state.score = 40;
    g.state.bestShot = 5;
    g.state.board.fill(0);
    return g;
}

int BallCount(const GameState& s) {
    int n = 0;
    for (int32_t v : s.board) n += v != EMPTY_CELL;
    return n;
}

// A file that is missing or does not decode gives empty tables, so a comparison with empty tables
// alone does not prove that the file exists.
BestPlayersTables FileTables(const TempFolder& dir) {
    std::optional<BestPlayersTables> t = DecodeTables(dir.Read("velmot.dat"));
    return t ? *t : BestPlayersTables{};
}

// The score and best shot are back at 0 here, so the result must have been taken before the board
// was reset.
void ExpectIdle(const CGameDialog& g) {
    EXPECT_EQ(g.state.gameIdle, 1);
    EXPECT_EQ(g.state.score, 0);
    EXPECT_EQ(g.state.bestShot, 0);
    EXPECT_EQ(BallCount(g.state), 27);  // the idle picture
}

}  // namespace

// Six colors, three balls per turn and a minimum of 2 are the Normal numbers. The dialog scripts
// are used up in the order the dialogs open: first the name, then the table.
TEST(GameOver, DefaultNumbersAskTheNameAndEnterTheNormalTable) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 6, 3, 2);
    g.options.difficulty = DIFFICULTY_HARD;  // chosen during the game: counts from the next one
    std::string shownMessage;
    int32_t shownLevel = 0;
    f.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) {
        host.Type(IDC_PLAYER_NAME, "Ann");
        host.Click(IDOK);
    });
    f.window.dialogScripts.push_back([&](CDialog& d, FakeDialogHost&) {
        // The cast to a reference throws if another dialog opens at this point, so a wrong order
        // cannot go unnoticed.
        auto& table = dynamic_cast<CBestPlayersDialog&>(d);
        shownMessage = table.message;
        shownLevel = table.shownLevel;
        EXPECT_EQ(table.gameFolder, f.folder.Path());
    });
    g.GameOver();
    EXPECT_EQ(f.window.dialogsRun, (std::vector<int>{IDD_PLAYER_NAME, IDD_BEST_PLAYERS}));
    EXPECT_EQ(shownMessage, "CONGRATULATIONS !!! You are first !");
    EXPECT_EQ(shownLevel, DIFFICULTY_NORMAL);
    // Whole tables are compared, so an entry under Hard or a second entry under Normal would fail
    // too.
    BestPlayersTables expected;
    expected.Of(DIFFICULTY_NORMAL)[0] = {"Ann", 40, 5};
    EXPECT_EQ(FileTables(f.folder), expected);
    EXPECT_TRUE(f.window.messages.empty());
    ExpectIdle(g);
}

TEST(GameOver, EachPresetsNumbersCountAsThatLevel) {
    // The other two presets: 4 colors with 3 per turn is level 1, 7 colors with 4 per turn is
    // level 3.
    for (auto [colors, perTurn, level] : {std::tuple{4, 3, 1}, std::tuple{7, 4, 3}}) {
        GameFixture f;
        CGameDialog& g = GameEnding(f, colors, perTurn, 2);
        g.GameOver();  // no scripts: the name dialog is cancelled, the table closed
        EXPECT_EQ(f.window.dialogsRun, (std::vector<int>{IDD_PLAYER_NAME, IDD_BEST_PLAYERS}));
        // Cancelling the name does not drop the result; it is entered as Anonymous.
        EXPECT_EQ(FileTables(f.folder).Of(level)[0], (PlayerEntry{"Anonymous", 40, 5}));
    }
}

TEST(GameOver, CustomNumbersTellThePlayerAndAskNoName) {
    GameFixture f;
    // Five colors with three per turn match none of the presets 4/3, 6/3 and 7/4, so the game
    // counts as custom.
    CGameDialog& g = GameEnding(f, 5, 3, 2);
    g.GameOver();
    EXPECT_TRUE(f.window.dialogsRun.empty());
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, CUSTOM_MESSAGE);
    EXPECT_EQ(f.window.messages[0].caption, "Game Over");
    EXPECT_EQ(f.window.messages[0].icon, MsgIcon::Information);
    // A custom result does not even create the table file.
    EXPECT_FALSE(f.folder.Exists("velmot.dat"));
    ExpectIdle(g);
}

// The music operations decide which commands they send; here only the order of the steps is
// checked: which tune may have been asked for while each dialog is open.
TEST(GameOver, MusicStepsComeInOrderAndStopTheGameMusic) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 6, 3, 2);
    // Set by hand so that the check inside the name dialog shows the game music was ended before
    // the dialog opened.
    g.music.musicPlaying = 1;
    std::vector<std::string> duringName, duringTable;
    // Each script copies the whole command list so far. The size of one copy then marks where the
    // next stretch of commands begins.
    f.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost&) {
        duringName = f.media.commands;
        EXPECT_EQ(g.music.musicPlaying, 0);
    });
    f.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost&) { duringTable = f.media.commands; });
    g.GameOver();
    // Searches from an index onward, so a check covers just the commands sent after a given dialog
    // was open.
    auto mentions = [](const std::vector<std::string>& commands, size_t from, const std::string& word) {
        for (size_t i = from; i < commands.size(); ++i)
            if (commands[i].find(word) != std::string::npos) return true;
        return false;
    };
    // In order: no table tune before the name dialog, no game-over tune asked for after it, and
    // nothing opened once the table is showing.
    EXPECT_FALSE(mentions(duringName, 0, "table.mid"));
    EXPECT_FALSE(mentions(duringTable, duringName.size(), "gameover.mid"));
    EXPECT_FALSE(mentions(f.media.commands, duringTable.size(), "open"));
    EXPECT_EQ(g.music.musicPlaying, 0);
}

TEST(GameOver, WithoutMusicNothingIsSent) {
    // With the main switch off no command at all may go out. With it on but both tunes off,
    // commands may be sent, but none that names a music file.
    for (auto [enabled, gameOver, table] : {std::tuple{0, 1, 1}, std::tuple{1, 0, 0}}) {
        GameFixture f;
        CGameDialog& g = GameEnding(f, 6, 3, 2);
        g.options.musicEnabled = enabled;
        g.options.gameOverMusic = gameOver;
        g.options.tableMusic = table;
        g.GameOver();
        for (const std::string& c : f.media.commands) {
            if (enabled == 0) ADD_FAILURE() << "sent with music off: " << c;
            EXPECT_EQ(c.find(".mid"), std::string::npos) << c;
        }
    }
}

TEST(BestScores, MenuCommandShowsTheEasyTableWithoutAResult) {
    GameFixture f;
    CGameDialog& g = f.Start();
    std::string shownMessage;
    // Starts at -1, so the 0 checked below must come from the dialog, where it stands for no new
    // result.
    int32_t newLevel = -1;
    f.window.dialogScripts.push_back([&](CDialog& d, FakeDialogHost&) {
        auto& table = dynamic_cast<CBestPlayersDialog&>(d);
        shownMessage = table.message;
        newLevel = table.newLevel;
        EXPECT_EQ(table.shownLevel, DIFFICULTY_EASY);
        EXPECT_TRUE(table.newName.empty());
    });
    g.OnCommand(ID_BEST_SCORES);
    EXPECT_EQ(f.window.dialogsRun, std::vector<int>{IDD_BEST_PLAYERS});
    EXPECT_EQ(shownMessage, "Let's try to take first place !");
    EXPECT_EQ(newLevel, 0);
    EXPECT_EQ(FileTables(f.folder), BestPlayersTables{});
    // Showing the table writes the file even with no entries. The size proves it, since FileTables
    // would also return empty tables for a missing file.
    EXPECT_EQ(f.folder.Read("velmot.dat").size(), 442u);
}
