// The command table as the menu, the keys and the key lists read it, and a command's run: asked
// whether it is enabled and may run before it shows anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandContext.h"
#include "app/WindowDialogs.h"
#include "fakes/FakeMedia.h"
#include "fakes/FakeWindow.h"
#include "fakes/GameFixture.h"
#include "fakes/TempFolder.h"

using namespace velmo;
using namespace velmo::test;

namespace {

TEST(CommandTable, KeysAreNamedAsTheMenuAndTheKeyListsShowThem) {
    EXPECT_EQ(KeyName({VK_F1}), "F1");
    EXPECT_EQ(KeyName({VK_F11}), "F11");
    EXPECT_EQ(KeyName({VK_F1 + 11}), "F12");
    EXPECT_EQ(KeyName({VK_ESCAPE}), "Escape");
    EXPECT_EQ(KeyName({VK_H}), "H");
    EXPECT_EQ(KeyName({'S', true}), "Ctrl+S");
    EXPECT_EQ(KeyName({VK_Z, true, true}), "Ctrl+Shift+Z");
    EXPECT_EQ(MenuText(*CommandWithId(ID_REDO)), "&Redo\tCtrl+Shift+Z");
    EXPECT_EQ(MenuText(*CommandWithId(ID_NEW_GAME)), "&New game\tF2");
    EXPECT_EQ(MenuText(*CommandWithId(ID_QUICK_SAVE)), "Quick &Save");
}

// Shift counts only for a key that a row names with it.
TEST(CommandTable, AKeyRunsItsCommandOnlyWithItsOwnModifier) {
    EXPECT_EQ(CommandForKey({VK_H}), CommandWithId(ID_HINT));
    EXPECT_EQ(CommandForKey({VK_H, false, true}), CommandWithId(ID_HINT));
    EXPECT_EQ(CommandForKey({VK_H, true}), nullptr);
    EXPECT_EQ(CommandForKey({VK_Z, true}), CommandWithId(ID_UNDO));
    EXPECT_EQ(CommandForKey({VK_Z, true, true}), CommandWithId(ID_REDO));
    EXPECT_EQ(CommandForKey({VK_Y, true}), CommandWithId(ID_REDO));
    EXPECT_EQ(CommandForKey({VK_Y, true, true}), CommandWithId(ID_REDO));
    EXPECT_EQ(CommandForKey({VK_Z}), nullptr);
    EXPECT_EQ(CommandForKey({VK_Z, false, true}), nullptr);
    EXPECT_EQ(CommandForKey({VK_F2, true}), nullptr);
    EXPECT_EQ(CommandForKey({VK_SPACE}), nullptr);
    EXPECT_EQ(CommandForKey({NO_KEY}), nullptr);
}

// Either key of a row runs it; the menu names the first.
TEST(CommandTable, EachOfARowsKeysRunsIt) {
    const GameCommand rows[] = {
        {.id = 1, .text = "&Hop", .keys = {{{VK_F1 + 8}, {'P', true}}}},
        {.id = 2, .text = "&Skip", .keys = {{{'P'}}}},
    };
    EXPECT_EQ(CommandForKey({VK_F1 + 8}, rows), &rows[0]);
    EXPECT_EQ(CommandForKey({'P', true}, rows), &rows[0]);
    EXPECT_EQ(CommandForKey({'P'}, rows), &rows[1]);
    EXPECT_EQ(MenuText(rows[0]), "&Hop\tF9");
}

// The key lists give the function keys in their order, then the others as the menu has them.
TEST(CommandTable, TheKeyListsOrder) {
    std::vector<std::string> names;
    for (const GameCommand* command : CommandsByKey()) names.push_back(KeyName(command->keys[0]));
    EXPECT_EQ(names, (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5", "F10", "F11", "H",
                                               "Ctrl+Z", "Ctrl+Shift+Z", "Escape"}));
}

// The menu's items stay enabled whatever the game's state: each says why it cannot run. Undo
// and Redo alone are enabled only when there is a turn for them.
TEST(CommandTable, EveryItemIsEnabledBetweenGamesAndDuringOne) {
    GameFixture f;
    CGameDialog& g = f.Start();
    for (bool inGame : {false, true}) {
        if (inGame) Handlers(g).OnCommand(ID_NEW_GAME);
        for (const GameCommand& c : GameCommands()) {
            const bool turnsOnly = c.id == ID_UNDO || c.id == ID_REDO;
            EXPECT_EQ(Handlers(g).CommandEnabled(c.id), !turnsOnly)
                << c.text << " in game " << inGame;
        }
    }
    EXPECT_FALSE(Handlers(g).CommandEnabled(1)) << "no such command";
}

struct NoScreen final : IGameScreen {
    void ShowWhole(const GameState&) override {}
    void UpdateCell(SkinImage, int, int, int, int) override {}
    void RedrawCell(int, int) override {}
    void PlaySound(GameSound) override {}
    void Sleep(int32_t) override {}
};

// The context the window gives its commands, over a session that draws nothing.
struct CommandRig {
    TempFolder folder;
    FakeWindow window;
    FakeMedia media;
    NoScreen noScreen;
    CGameSession session{media, noScreen, dialogs};
    CWindowDialogs dialogs{window, session.Records()};
    CGameScreen screen{session.Records(), window};
    CommandContext context{session, screen, window, dialogs, media};
};

std::vector<std::string> asked;
bool enabledAnswer = true, mayRunAnswer = true;

const GameCommand ROW{.id = 1,
                      .button = BUTTON_START,
                      .release = ButtonRelease::BeforeCommand,
                      .enabled =
                          [](const CommandContext&) {
                              asked.push_back("enabled?");
                              return enabledAnswer;
                          },
                      .mayRun =
                          [](CommandContext&) {
                              asked.push_back("may run?");
                              return mayRunAnswer;
                          },
                      .run = [](CommandContext&) { asked.push_back("run"); }};

// A row that is not enabled runs nothing and leaves its released button as it was; one that is
// asks whether it may run, then shows the button released before it runs, as its row says.
TEST(CommandRun, AsksEnabledThenMayRunBeforeTheButtonShowsAnything) {
    struct Case {
        bool enabled, mayRun;
        std::vector<std::string> asked;
        int32_t look;
    } cases[] = {
        {false, true, {"enabled?"}, BUTTON_PRESSED},
        {true, false, {"enabled?", "may run?"}, BUTTON_PRESSED},
        {true, true, {"enabled?", "may run?", "run"}, BUTTON_HOVER},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.session.Records().buttonStates[BUTTON_START] = BUTTON_PRESSED;
        asked.clear();
        enabledAnswer = c.enabled;
        mayRunAnswer = c.mayRun;
        RunGameCommand(ROW, rig.context, BUTTON_START);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(rig.session.Records().buttonStates[BUTTON_START], c.look);
        EXPECT_EQ(IsEnabled(ROW, rig.context), c.enabled);
    }
}

}  // namespace

// F10 opens the Game menu from the board, whatever the game's state; it has no item of its own.
TEST(CommandTable, F10OpensTheGameMenu) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnKeyDown(VK_F10);
    Handlers(g).OnCommand(ID_NEW_GAME);
    Handlers(g).OnKeyDown(VK_F10);
    EXPECT_EQ(f.window.menuOpened, 2);
    EXPECT_FALSE(f.window.quitRequested);
    EXPECT_TRUE(CommandWithId(ID_GAME_MENU)->keyOnly);
}
