// Whole games played through the game's session alone, with only its dialogs faked: what it
// tells its listeners, in order beside the dialogs it runs, and the files it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/AnimationInFile.h"
#include "app/GameSession.h"
#include "app/KeptGame.h"
#include "fakes/FakeMedia.h"
#include "fakes/GameFixture.h"
#include "fakes/TempFolder.h"
#include "settings/SavedGame.h"

using namespace velmo;
using namespace velmo::test;

namespace {

using Timeline = std::vector<std::string>;

std::string At(CellPos c) {
    return "(" + std::to_string(c.col) + "," + std::to_string(c.row) + ")";
}

const char* ReasonName(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::OtherColour:
            return "OtherColour";
        case RefusalReason::TwoInARow:
            return "TwoInARow";
        case RefusalReason::NotStraight:
            return "NotStraight";
        case RefusalReason::JumpsNothing:
            return "JumpsNothing";
        case RefusalReason::TooFewBalls:
            return "TooFewBalls";
    }
    return "?";
}

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

std::string Describe(const GameEvent& event) {
    return std::visit(
        Overloaded{
            [](const GameStarted&) { return std::string("started"); },
            [](const MoveMade& m) {
                std::string text = m.kind == MoveKind::Jump ? "jump " : "step ";
                text += At(m.from) + "->" + At(m.to) + " colour " + std::to_string(m.color);
                for (CellPos c : m.jumped) text += " over " + At(c);
                return text + " points " + std::to_string(m.points);
            },
            [](const BallsLanded& l) {
                return "landed " + std::to_string(l.balls.size()) + (l.boardFull ? " full" : "");
            },
            [](const RouteRefused& r) {
                return "refused " + At(r.cell) + " " + ReasonName(r.reason) + " min " +
                       std::to_string(r.minimumBalls);
            },
            [](const HintShown& h) { return "hint " + At(h.ball) + " to " + At(h.points.back()); },
            [](const NoHintFound&) { return std::string("no hint"); },
            [](const MoveUndone&) { return std::string("undone"); },
            [](const MoveRedone&) { return std::string("redone"); },
            [](const GameSaved& s) {
                return "saved " + s.path + (s.written ? "" : " not written");
            },
            [](const GameLoaded& l) {
                return "loaded " + l.path + (l.replacedAGame ? " over a game" : "");
            },
            [](const KeptGameTakenUp&) { return std::string("taken up"); },
            [](const GameKept&) { return std::string("kept"); },
            [](const KeptGameForgotten&) { return std::string("forgotten"); },
            [](const GameEnded& e) {
                return "over " + std::to_string(e.score) + " best " + std::to_string(e.bestShot);
            },
        },
        event);
}

// Every dialog is answered from a script and written into the timeline the events go to.
struct ScriptedDialogs final : IGameDialogs {
    explicit ScriptedDialogs(Timeline& timeline) : timeline(timeline) {}

    void ShowMessage(const std::string& text, const std::string&, MsgIcon) override {
        timeline.push_back("message: " + text);
    }
    bool AskCancelCurrentGame() override {
        timeline.push_back("ask");
        return true;
    }
    FileDialogResult ChooseFile(const FileDialogRequest& request) override {
        timeline.push_back(request.save ? "choose file to save" : "choose file to load");
        FileDialogResult chosen = files.empty() ? FileDialogResult{} : files.front();
        if (!files.empty()) files.pop_front();
        return chosen;
    }
    std::string EnterPlayerName() override {
        timeline.push_back("name");
        return "Ann";
    }
    void ShowBestPlayers(const BestPlayersEntry& e) override {
        timeline.push_back("table " + e.name + " " + std::to_string(e.score) + " " +
                           std::to_string(e.bestShot) + " level " + std::to_string(e.level));
    }
    void EndProgram() override { timeline.push_back("end"); }
    bool ProgramEnding() const override { return false; }

    Timeline& timeline;
    std::deque<FileDialogResult> files;
};

// A screen that shows nothing; its waits pass on the fake clock as a window's would.
struct BlankScreen final : IGameScreen {
    explicit BlankScreen(FakeMedia& media) : media(media) {}
    void ShowWhole(const GameState&) override {}
    void UpdateCell(SkinImage, int, int, int, int) override {}
    void RedrawCell(int, int) override {}
    void PlaySound(GameSound) override {}
    void Sleep(int32_t ms) override {
        if (ms > 0) media.Sleep(ms);
    }
    FakeMedia& media;
};

// One run of the game over the current folder: a session with its listeners from the start.
struct SessionRun {
    FakeMedia media;
    Timeline timeline;
    ScriptedDialogs dialogs{timeline};
    BlankScreen screen{media};
    CGameSession session{media, screen, dialogs};

    SessionRun() {
        session.Subscribe([this](const GameEvent& e) { timeline.push_back(Describe(e)); });
        session.OpenGameFolder();
        session.Begin(true);
    }
    Timeline Take() { return std::exchange(timeline, {}); }
    GameState& State() { return session.Records().state; }
    // A board of the running game, nothing selected.
    void Lay(const char* const (&rows)[9]) {
        State().board.fill(EMPTY_CELL);
        SetBoard(State(), rows);
        ClearSelectionAndRoute(State());
        StopAnimations(session.Records().animation);
    }
    void Left(int col, int row) { session.PressCell(col, row, RoutePointKind::RouteEnd); }
    // Every cell a ball of colour 0 but (1, 0), where the ball at (0, 0) steps: the coming balls
    // then fill the board.
    void FillAndStep() {
        State().board.fill(0);
        State().Cell(1, 0) = EMPTY_CELL;
        ClearSelectionAndRoute(State());
        StopAnimations(session.Records().animation);
        Left(0, 0);
        Left(1, 0);
    }
    std::string Path(const char* name) const { return session.Records().gameFolder + name; }
};

struct InFreshFolder {
    TempFolder folder;
};

struct SessionGame : InFreshFolder, SessionRun, ::testing::Test {};

// The row of two single balls of colour 2 that the ball of colour 1 at (0, 0) jumps to (4, 0).
constexpr const char* JUMP_ROW[9] = {"12.2.....", ".........", ".........",
                                     ".........", ".........", ".........",
                                     ".........", ".........", "........."};

TEST_F(SessionGame, AGameToItsEndTellsEachMoveHintSaveAndLoadInOrder) {
    EXPECT_EQ(Take(), Timeline{}) << "no game and no kept game at the start";

    session.OnNewGame();
    EXPECT_EQ(Take(), (Timeline{"started", "landed 6", "kept"}));

    Lay(JUMP_ROW);
    Left(0, 0);
    Left(4, 0);
    EXPECT_EQ(Take(), (Timeline{"jump (0,0)->(4,0) colour 1 over (1,0) over (3,0) points 3",
                                "landed 3", "kept"}));

    Lay(JUMP_ROW);
    Left(0, 0);
    Left(1, 1);
    EXPECT_EQ(Take(), (Timeline{"step (0,0)->(1,1) colour 1 points 0", "landed 3", "kept"}));

    Lay(JUMP_ROW);
    session.OnHint();
    EXPECT_EQ(Take(), (Timeline{"hint (0,0) to (4,0)", "kept"}));

    session.OnQuickSave();
    EXPECT_EQ(Take(), (Timeline{"saved " + Path(QUICK_SAVE_FILE)}));
    session.OnQuickLoad();
    EXPECT_EQ(Take(),
              (Timeline{"ask", "loaded " + Path(QUICK_SAVE_FILE) + " over a game", "kept"}));

    dialogs.files.push_back({true, Path("other.vsv"), "other.vsv"});
    session.OnSaveAs();
    EXPECT_EQ(Take(), (Timeline{"choose file to save", "saved " + Path("other.vsv")}));

    const int32_t score = State().score;
    FillAndStep();
    EXPECT_EQ(Take(), (Timeline{"step (0,0)->(1,0) colour 0 points 0", "landed 1 full", "forgotten",
                                "over " + std::to_string(score) + " best 2",
                                "message: A hint was used in this game: you can not get in the "
                                "best players table"}));
    EXPECT_FALSE(folder.Exists(KEPT_GAME_FILE));
    EXPECT_TRUE(State().gameIdle);
}

// The name entry and the tables come after the game is told to be over, as the Parts order it.
TEST_F(SessionGame, GameOverRunsTheNameEntryThenTheTable) {
    session.OnNewGame();
    Lay(JUMP_ROW);
    Left(0, 0);
    Left(4, 0);
    Take();
    FillAndStep();
    EXPECT_EQ(Take(), (Timeline{"step (0,0)->(1,0) colour 0 points 0", "landed 1 full", "forgotten",
                                "over 3 best 2", "name", "table Ann 3 2 level 2"}));
    session.OnQuickSave();
    EXPECT_EQ(Take(), (Timeline{"message: Quick Save available only during the game"}));
}

// An undo and a redo are told, and the game they leave is kept after each; nothing else
// happens, and a game with an undo ends on its own message.
TEST_F(SessionGame, UndoAndRedoAreToldAndKept) {
    session.OnNewGame();
    Lay(JUMP_ROW);
    Left(0, 0);
    Left(4, 0);
    Take();
    session.OnUndo();
    EXPECT_EQ(Take(), (Timeline{"undone", "kept"}));
    session.OnUndo();
    EXPECT_EQ(Take(), Timeline{}) << "nothing more to undo";
    session.OnRedo();
    EXPECT_EQ(Take(), (Timeline{"redone", "kept"}));
    session.OnRedo();
    EXPECT_EQ(Take(), Timeline{});
    FillAndStep();
    EXPECT_EQ(Take(), (Timeline{"step (0,0)->(1,0) colour 0 points 0", "landed 1 full", "forgotten",
                                "over 3 best 2",
                                "message: An undo was used in this game: you can not get in the "
                                "best players table"}));
}

// Each refusal names its reason and the cell that broke the rule; too few balls names the
// least number a move must jump. Only the press is told: nothing moved.
TEST_F(SessionGame, ARefusedPressTellsItsReasonAndCell) {
    struct Case {
        const char* row0;
        CellPos press;
        const char* told;
    } cases[] = {
        {"12.3.....", {4, 0}, "refused (3,0) OtherColour min 0"},
        {"122......", {3, 0}, "refused (2,0) TwoInARow min 0"},
        {"12.......", {3, 1}, "refused (3,1) NotStraight min 0"},
        {"1........", {0, 2}, "refused (0,2) JumpsNothing min 0"},
        {"12.......", {2, 0}, "refused (2,0) TooFewBalls min 2"},
    };
    session.OnNewGame();
    for (const Case& c : cases) {
        const char* const rows[9] = {c.row0,      ".........", ".........",
                                     ".........", ".........", ".........",
                                     ".........", ".........", "........."};
        Lay(rows);
        Left(0, 0);
        Take();
        Left(c.press.col, c.press.row);
        EXPECT_EQ(Take(), Timeline{c.told}) << c.row0;
        EXPECT_TRUE(session.Records().refusal.shown);
    }
}

// The first balls are drawn from the one generator of the session, seeded with the calendar's
// seconds: column, row and colour for each ball, a taken cell drawn again.
TEST_F(SessionGame, TheFirstBallsComeFromTheGeneratorSeededWithTheCalendar) {
    std::vector<BallsLanded> landed;
    session.Subscribe([&](const GameEvent& e) {
        if (auto* l = std::get_if<BallsLanded>(&e)) landed.push_back(*l);
    });
    media.seconds = 1'234'567;
    session.OnNewGame();
    ASSERT_EQ(landed.size(), 1u);

    uint32_t lcg = 1'234'567;
    const auto draw = [&](int n) {
        lcg = lcg * 214013u + 2531011u;
        return int((lcg >> 16) & 0x7FFF) % n;
    };
    std::vector<LandedBall> expected;
    while (expected.size() < 6) {
        const CellPos cell{draw(9), draw(9)};
        const int color = draw(6);
        if (std::none_of(expected.begin(), expected.end(),
                         [&](const LandedBall& b) { return b.cell == cell; }))
            expected.push_back({cell, color});
    }
    const auto boardOrder = [](const LandedBall& a, const LandedBall& b) {
        return std::pair(a.cell.row, a.cell.col) < std::pair(b.cell.row, b.cell.col);
    };
    std::sort(expected.begin(), expected.end(), boardOrder);
    EXPECT_EQ(landed[0].balls, expected);
}

// The kept game is the game after the turn: its score, best shot and moved ball at their
// places in the file.
TEST_F(SessionGame, TheKeptGameIsWrittenAfterEveryTurn) {
    session.OnNewGame();
    Lay(JUMP_ROW);
    Left(0, 0);
    Left(4, 0);
    const Bytes kept = folder.Read(KEPT_GAME_FILE);
    ASSERT_EQ(kept.size(), SAVED_GAME_RECORD_BYTES);
    const auto at = [&](size_t offset) {
        return Bytes(kept.begin() + offset, kept.begin() + offset + 4);
    };
    EXPECT_EQ(at(40), Hex("63000000")) << "cell (0, 0) left empty";
    EXPECT_EQ(at(72), Hex("01000000")) << "cell (4, 0) holds the ball";
    EXPECT_EQ(at(688), Hex("00000000")) << "a game in play";
    EXPECT_EQ(at(1540), Hex("03000000")) << "score";
    EXPECT_EQ(at(1544), Hex("02000000")) << "best shot";
}

// A kept game goes on at the next start, and the session says so.
TEST(SessionStart, TakesUpTheKeptGameAndSaysSo) {
    TempFolder folder;
    Bytes kept;
    {
        SessionRun first;
        first.session.OnNewGame();
        first.Lay(JUMP_ROW);
        first.Left(0, 0);
        first.Left(4, 0);
        first.session.End();
        kept = folder.Read(KEPT_GAME_FILE);
    }
    SessionRun next;
    EXPECT_EQ(next.Take(), Timeline{"taken up"});
    EXPECT_FALSE(next.State().gameIdle);
    const GameRecords& r = next.session.Records();
    EXPECT_EQ(EncodeSavedGame(r.state, ForFile(r.animation), r.options.difficulty), kept);
}

}  // namespace
