// F11 and the Game menu's "Full screen" ask the window to go full screen and back; the game
// goes on as it was, and Escape still ends it.
#include <gtest/gtest.h>

#include "app/GameCommands.h"
#include "fakes/GameFixture.h"

using namespace velmo;
using namespace velmo::test;

TEST(FullScreen, F11AndTheMenuItemSwitchItOnAndOffAndTheGameGoesOn) {
    GameFixture f;
    CGameDialog& g = f.Start();
    Handlers(g).OnCommand(ID_NEW_GAME);
    const GameState before = g.Records().state;
    Handlers(g).OnKeyDown(VK_F11);
    EXPECT_TRUE(f.window.fullScreen);
    Handlers(g).OnCommand(ID_FULL_SCREEN);
    EXPECT_FALSE(f.window.fullScreen);
    Handlers(g).OnKeyDown(VK_F11);
    EXPECT_TRUE(f.window.fullScreen);
    EXPECT_EQ(g.Records().state, before);
    EXPECT_TRUE(f.window.messages.empty());

    Handlers(g).OnKeyDown(VK_ESCAPE);
    EXPECT_TRUE(f.window.quitRequested);
}
