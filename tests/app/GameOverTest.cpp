// The end of a game: which level the result counts for, the name entry, the table, the music
// steps, and the board back at the idle picture; the Best scores command.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/GameCommands.h"
#include "fakes/GameFixture.h"
#include "scores/BestPlayersDialog.h"
#include "scores/BestPlayersFile.h"
#include "scores/BestPlayersTemplate.h"
#include "scores/PlayerNameTemplate.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;

namespace {

constexpr const char* CUSTOM_MESSAGE =
    "Playing the custom difficulty you can not get in the best players table";

// A game in progress with these numbers in force, 40 points and a best shot of 5 so far.
CGameDialog& GameEnding(GameFixture& f, int32_t colors, int32_t perTurn, int32_t minimum) {
    CGameDialog& g = f.Start();
    RecordsOf(g).state.gameIdle = 0;
    // The result's level is judged by these numbers, which the game is played with, and not by the
    // difficulty in the options.
    RecordsOf(g).state.curColorCount = colors;
    RecordsOf(g).state.curBallsPerTurn = perTurn;
    RecordsOf(g).state.curMinJumpBalls = minimum;
    RecordsOf(g).state.score = 40;
    RecordsOf(g).state.bestShot = 5;
    RecordsOf(g).state.board.fill(0);
    return g;
}

int BallCount(const GameState& s) {
    int n = 0;
    for (int32_t v : s.board) n += v != EMPTY_CELL;
    return n;
}

// Tables that cannot be decoded come back as empty ones. A test that expects empty tables
// therefore has to check the file itself too.
BestPlayersTables FileTables(const TempFolder& dir) {
    std::optional<BestPlayersTables> t = DecodeTables(dir.Read("velmot.dat"));
    return t ? *t : BestPlayersTables{};
}

// The end of a game clears the score and the best shot, so the result has to be taken from the
// table file or the dialogs, not from here.
void ExpectIdle(const CGameDialog& g) {
    EXPECT_EQ(g.Records().state.gameIdle, 1);
    EXPECT_EQ(g.Records().state.score, 0);
    EXPECT_EQ(g.Records().state.bestShot, 0);
    EXPECT_EQ(BallCount(g.Records().state), 27);  // the idle picture
}

}  // namespace

namespace {

// A window that notes in order each dialog it runs and each whole-window present, with the balls
// the board held when it was shown.
class WatchingWindow : public FakeWindow {
  public:
    // Not owned. Null until WatchedGame::Start sets it, and until then no present is noted.
    const GameState* state = nullptr;
    std::vector<std::string> shown;

    void Present(const Rect& rect) override {
        FakeWindow::Present(rect);
        const Layout layout;
        // Presents of a part of the window, as for single cells, are left out, so the list holds
        // only whole pictures.
        if (state && rect == Rect{0, 0, layout.windowWidth, layout.windowHeight})
            shown.push_back(std::to_string(BallCount(*state)) + " balls");
    }
    int RunModal(CDialog& dialog) override {
        const int id = dialog.Template().id;
        // Noted before the dialog runs, so its name comes ahead of whatever is presented while it
        // is open.
        shown.push_back(id == IDD_PLAYER_NAME    ? "name dialog"
                        : id == IDD_BEST_PLAYERS ? "table dialog"
                                                 : "dialog " + std::to_string(id));
        return FakeWindow::RunModal(dialog);
    }

    // What was shown from the last full board on.
    std::vector<std::string> FromTheFullBoard() const {
        // Searching backwards finds the last full board. The base of a reverse iterator points one
        // past its element, hence the step back: in "27 balls, 81 balls, name dialog" the base is
        // at the name dialog and the step leads to "81 balls". Without a full board the whole list
        // is returned, so that a failure shows it all.
        auto full = std::find(shown.rbegin(), shown.rend(), "81 balls");
        return {full == shown.rend() ? shown.begin() : std::prev(full.base()), shown.end()};
    }
};

struct WatchedGame {
    TempFolder folder;
    WatchingWindow window;
    FakeMedia media;
    // Declared last so that it is destroyed first, while the window and the media it works with
    // still exist.
    std::unique_ptr<CGameDialog> game;

    CGameDialog& Start() {
        WriteTestSkin(folder);
        game = std::make_unique<CGameDialog>(window, media);
        // The state lives inside the game, so the pointer can be set only once the game is made,
        // and it has to be set before the dialog starts to draw.
        window.state = &game->Records().state;
        Handlers(game).OnInitDialog();
        // Drops what start-up has shown; only the game itself is to be judged.
        window.shown.clear();
        return *game;
    }
};

}  // namespace

// The board is shown full, the game-over dialogs run over it, and then the idle picture is shown
// once, whether a move or the first balls of a game filled the board.
TEST(GameOver, ShowsTheFullBoardThenTheDialogsThenTheIdlePictureOnce) {
    struct Case {
        const char* name;
        int32_t initialBalls;
        // A plain function pointer, so the lambdas below cannot capture and get the game as their
        // argument.
        void (*fill)(CGameDialog&);
    } cases[] = {
        {"a move fills the board", 6,
         [](CGameDialog& g) {
             Handlers(g).OnCommand(ID_NEW_GAME);
             EndTheGame(g);
         }},
        // The initial ball count is taken from the options file when the window starts.
        {"the first balls fill it", 81, [](CGameDialog& g) { Handlers(g).OnCommand(ID_NEW_GAME); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchedGame w;
        GameOptions options;
        options.initialBallCount = c.initialBalls;
        // Has to be on disk before Start, which reads the options; a failed save would leave the
        // second case without its 81 balls.
        ASSERT_EQ(SaveOptions(w.folder.Path(), options), 1);
        CGameDialog& g = w.Start();
        c.fill(g);
        // The exact list also rules out a second idle picture and one shown between the dialogs.
        EXPECT_EQ(
            w.window.FromTheFullBoard(),
            (std::vector<std::string>{"81 balls", "name dialog", "table dialog", "27 balls"}));
        ExpectIdle(g);
    }
}

// The numbers 6, 3 and 2 are those of the Normal level. With Hard set in the options, the test
// tells the level of the game just played from the one chosen for the next.
TEST(GameOver, DefaultNumbersAskTheNameAndEnterTheNormalTable) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 6, 3, 2);
    RecordsOf(g).options.difficulty =
        DIFFICULTY_HARD;  // chosen during the game: counts from the next one
    RecordsOf(g).tableImagePath = "skins\\night\\table.bmp";
    std::string shownMessage;
    int32_t shownLevel = 0;
    // Scripts are used up in the order the dialogs open: the first answers the name entry, the
    // second looks into the table.
    f.window.dialogScripts.push_back([](CDialog&, FakeDialogHost& host) {
        host.Type(IDC_PLAYER_NAME, "Ann");
        host.Click(IDOK);
    });
    f.window.dialogScripts.push_back([&](CDialog& d, FakeDialogHost&) {
        // The cast to a reference throws if another kind of dialog opens here, so the fields below
        // are not read from the wrong type.
        auto& table = dynamic_cast<CBestPlayersDialog&>(d);
        shownMessage = table.message;
        shownLevel = table.shownLevel;
        EXPECT_EQ(table.gameFolder, f.folder.Path());
        EXPECT_EQ(table.tableImagePath, "skins\\night\\table.bmp");
    });
    EndTheGame(g);
    EXPECT_EQ(f.window.dialogsRun, (std::vector<int>{IDD_PLAYER_NAME, IDD_BEST_PLAYERS}));
    EXPECT_EQ(shownMessage, "CONGRATULATIONS !!! You are first !");
    EXPECT_EQ(shownLevel, DIFFICULTY_NORMAL);
    BestPlayersTables expected;
    // First place in the empty Normal table: the typed name, then the score of 40 and the best
    // shot of 5 from GameEnding.
    expected.Of(DIFFICULTY_NORMAL)[0] = {"Ann", 40, 5};
    EXPECT_EQ(FileTables(f.folder), expected);
    EXPECT_TRUE(f.window.messages.empty());
    ExpectIdle(g);
}

// The session ends the program while the name is asked: the dialog closes as through its close
// box, and the table, never shown nor its tune played, still takes the result and is saved.
TEST(GameOver, AnEndAtTheNameEntryStillSavesTheResultAsAnonymous) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 6, 3, 2);
    f.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost& host) {
        host.Type(IDC_PLAYER_NAME, "Ann");
        // Asks the program to end while the name dialog is still open. The Escape that follows
        // closes the dialog without OK, so the typed "Ann" is dropped.
        Handlers(g).OnCancel();
        host.PressEscape();
    });
    bool tableShown = false;
    // Queued for the table dialog and expected not to run. The window still lists that dialog in
    // dialogsRun, so the list alone would not tell that it stayed unseen.
    f.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost&) { tableShown = true; });
    EndTheGame(g);
    EXPECT_TRUE(f.window.quitRequested);
    EXPECT_EQ(f.window.dialogsRun, (std::vector<int>{IDD_PLAYER_NAME, IDD_BEST_PLAYERS}));
    EXPECT_FALSE(tableShown);
    BestPlayersTables expected;
    expected.Of(DIFFICULTY_NORMAL)[0] = {"Anonymous", 40, 5};
    EXPECT_EQ(FileTables(f.folder), expected);
    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_EQ(std::count(f.media.commands.begin(), f.media.commands.end(),
                         "open midi\\table.mid type sequencer alias MUSIC"),
              0);
}

TEST(GameOver, EachPresetsNumbersCountAsThatLevel) {
    // Four colors with 3 balls per turn count as level 1, seven with 4 as level 3. A new fixture
    // for each keeps the results in separate files.
    for (auto [colors, perTurn, level] : {std::tuple{4, 3, 1}, std::tuple{7, 4, 3}}) {
        GameFixture f;
        CGameDialog& g = GameEnding(f, colors, perTurn, 2);
        EndTheGame(g);  // no scripts: the name dialog is cancelled, the table closed
        EXPECT_EQ(f.window.dialogsRun, (std::vector<int>{IDD_PLAYER_NAME, IDD_BEST_PLAYERS}));
        EXPECT_EQ(FileTables(f.folder).Of(level)[0], (PlayerEntry{"Anonymous", 40, 5}));
    }
}

// Five colors with 3 balls per turn match no preset, so the game counts as custom. One message
// replaces both dialogs, and no table file is written.
TEST(GameOver, CustomNumbersTellThePlayerAndAskNoName) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 5, 3, 2);
    EndTheGame(g);
    EXPECT_TRUE(f.window.dialogsRun.empty());
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, CUSTOM_MESSAGE);
    EXPECT_EQ(f.window.messages[0].caption, "Game Over");
    EXPECT_EQ(f.window.messages[0].icon, MsgIcon::Information);
    EXPECT_FALSE(f.folder.Exists("velmot.dat"));
    ExpectIdle(g);
}

namespace {

using Commands = std::vector<std::string>;

// The three commands that start a tune from its beginning. The first closes whatever is open, so
// the alias MUSIC is free for the new file.
Commands Play(const std::string& file) {
    return {"close all", "open " + file + " type sequencer alias MUSIC", "play MUSIC from 0"};
}

Commands Join(std::initializer_list<Commands> parts) {
    Commands all;
    for (const Commands& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The music commands sent by the time each dialog opened, and in all.
struct GameOverMusic {
    Commands duringName, duringTable, all;
};

// Each script copies the commands sent so far, so a later list begins with the earlier one. The
// scripts refer to the local m, which works because both dialogs run inside EndTheGame.
GameOverMusic EndWithMusic(GameFixture& f, CGameDialog& g) {
    GameOverMusic m;
    f.window.dialogScripts.push_back(
        [&](CDialog&, FakeDialogHost&) { m.duringName = f.media.commands; });
    f.window.dialogScripts.push_back(
        [&](CDialog&, FakeDialogHost&) { m.duringTable = f.media.commands; });
    EndTheGame(g);
    m.all = f.media.commands;
    return m;
}

}  // namespace

TEST(GameOver, GameOverTuneThroughTheNameEntryThenTheTableTuneThenSilence) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 6, 3, 2);
    RecordsOf(g).music.musicPlaying = 1;
    GameOverMusic m = EndWithMusic(f, g);
    // "close all" appears twice on purpose: one stops the music that was playing, the other
    // belongs to the start of the next tune.
    Commands overTune = Join({{"close all"}, Play("midi\\gameover.mid")});
    Commands tableTune = Join({{"close all"}, Play("midi\\table.mid")});
    EXPECT_EQ(m.duringName, overTune);
    EXPECT_EQ(m.duringTable, Join({overTune, tableTune}));
    // The last "close all" comes after the table dialog has closed and ends its tune.
    EXPECT_EQ(m.all, Join({overTune, tableTune, {"close all"}}));
    EXPECT_EQ(g.Records().music.musicPlaying, 0);
    EXPECT_EQ(g.Records().options.musicEnabled, 1);
}

// No "close all" follows the tune, as it does after the table: with no dialog to wait for, the
// tune plays on over the idle picture.
TEST(GameOver, CustomGameLeavesTheGameOverTunePlaying) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 5, 3, 2);
    EndTheGame(g);
    EXPECT_EQ(f.media.commands, Join({{"close all"}, Play("midi\\gameover.mid")}));
}

// With the master switch off no command is sent at all. With both tunes off the three stops
// remain: at the end of the game, before the table and after it. Turning on the table tune adds
// its three start commands between the second and the third.
TEST(GameOver, TuneSettingsAndTheMasterSwitch) {
    struct Case {
        const char* name;
        int32_t enabled, gameOver, table;
        Commands all;
    };
    for (const Case& c :
         {Case{"MusicOff", 0, 1, 1, {}},
          Case{"BothTunesOff", 1, 0, 0, {"close all", "close all", "close all"}},
          Case{"TableTuneOnly", 1, 0, 1,
               Join({{"close all", "close all"}, Play("midi\\table.mid"), {"close all"}})}}) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameDialog& g = GameEnding(f, 6, 3, 2);
        RecordsOf(g).options.musicEnabled = c.enabled;
        RecordsOf(g).options.gameOverMusic = c.gameOver;
        RecordsOf(g).options.tableMusic = c.table;
        EXPECT_EQ(EndWithMusic(f, g).all, c.all);
        EXPECT_EQ(f.window.dialogsRun.size(), 2u);
    }
}

TEST(GameOver, FailedMusicCommandSwitchesMusicOffForTheRest) {
    GameFixture f;
    CGameDialog& g = GameEnding(f, 6, 3, 2);
    // A result other than 0 stands for failure; only the opening of the game-over tune fails.
    f.media.commandResult = [](const std::string& c) {
        return c.find("gameover.mid") != std::string::npos ? 1 : 0;
    };
    GameOverMusic m = EndWithMusic(f, g);
    // Nothing follows the failed open: no play command, no table tune and no closing stop, because
    // the failure has cleared musicEnabled.
    EXPECT_EQ(m.all, (Commands{"close all", "close all",
                               "open midi\\gameover.mid type sequencer alias MUSIC"}));
    EXPECT_EQ(g.Records().options.musicEnabled, 0);
    EXPECT_EQ(f.window.dialogsRun.size(), 2u) << "game over goes on without music";
}

TEST(BestScores, GameMusicPausesWhileTheTableIsOpen) {
    GameFixture f;
    CGameDialog& g = f.Start();
    RecordsOf(g).state.gameIdle = 0;
    RecordsOf(g).music.musicPlaying = 1;
    Commands duringDialog;
    f.window.dialogScripts.push_back([&](CDialog&, FakeDialogHost&) {
        duringDialog = f.media.commands;
        EXPECT_EQ(g.Records().music.musicPlaying, 0);
    });
    Handlers(g).OnCommand(ID_BEST_SCORES);
    // Compared at the time the dialog is open, which shows that the music stops before the table
    // appears and not after it.
    EXPECT_EQ(duringDialog, Commands{"stop MUSIC"});
    // The tune is stopped but not closed, and played again without "from 0", so it goes on from
    // where it was.
    EXPECT_EQ(f.media.commands, (Commands{"stop MUSIC", "play MUSIC notify"}));
    EXPECT_EQ(g.Records().music.musicPlaying, 1);
}

TEST(BestScores, MenuCommandShowsTheEasyTableWithoutAResult) {
    GameFixture f;
    CGameDialog& g = f.Start();
    std::string shownMessage;
    // Starts at a value the dialog is not expected to give, so the 0 checked below proves that the
    // script ran.
    int32_t newLevel = -1;
    f.window.dialogScripts.push_back([&](CDialog& d, FakeDialogHost&) {
        auto& table = dynamic_cast<CBestPlayersDialog&>(d);
        shownMessage = table.message;
        newLevel = table.newLevel;
        EXPECT_EQ(table.shownLevel, DIFFICULTY_EASY);
        EXPECT_TRUE(table.newName.empty());
    });
    Handlers(g).OnCommand(ID_BEST_SCORES);
    EXPECT_EQ(f.window.dialogsRun, std::vector<int>{IDD_BEST_PLAYERS});
    EXPECT_EQ(shownMessage, "Let's try to take first place !");
    EXPECT_EQ(newLevel, 0);
    EXPECT_EQ(FileTables(f.folder), BestPlayersTables{});
    // FileTables would give the same empty tables for a file it cannot decode; the size shows that
    // a whole table file was written although nobody has a result yet.
    EXPECT_EQ(f.folder.Read("velmot.dat").size(), 442u);
}
