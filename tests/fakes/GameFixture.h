// A game window over the fake platform, started in a fresh temporary game folder.
#pragma once

#include <memory>
#include <string>

#include "app/GameCommands.h"
#include "app/GameDialog.h"
#include "fakes/FakeMedia.h"
#include "fakes/FakeWindow.h"
#include "fakes/TempFolder.h"
#include "fakes/TestSkin.h"
#include "platform/GameHandlers.h"

namespace velmo {

struct CGameDialogPeer {
    static GameRecords& Records(CGameDialog& game) { return game.session_.Records(); }
    static CGameSession& Session(CGameDialog& game) { return game.session_; }
};

}  // namespace velmo

namespace velmo::test {

// The game's records, for a test to set up a game or to change it between messages.
inline GameRecords& RecordsOf(CGameDialog& game) {
    return CGameDialogPeer::Records(game);
}

struct GameFixture {
    TempFolder folder;
    FakeWindow window;
    FakeMedia media;
    std::unique_ptr<CGameDialog> game;
    // Start() puts the test skin in as "standart.vsn" unless that file is there already.
    bool withTestSkin = true;

    // Prepare the folder first (files, answers), then Start().
    CGameDialog& Start() {
        if (withTestSkin && !folder.Exists("standart.vsn")) WriteTestSkin(folder);
        game = std::make_unique<CGameDialog>(window, media);
        static_cast<IGameHandlers&>(*game).OnInitDialog();
        return *game;
    }
};

// The game window as the window system drives it: its messages and commands.
inline IGameHandlers& Handlers(CGameDialog& game) {
    return game;
}
inline IGameHandlers& Handlers(CGameDialog* game) {
    return *game;
}
inline IGameHandlers& Handlers(const std::unique_ptr<CGameDialog>& game) {
    return *game;
}

// Fills the board but for one cell beside a selected ball and steps the ball there: the coming
// balls then fill the board and the game ends, as it does in play.
void EndTheGame(CGameDialog& game);

// A board from nine lines of nine characters: '.' empty, '0'-'6' a ball of that colour.
void SetBoard(GameState& state, const char* const (&rows)[9]);
// The board as nine such lines; new balls (100+) show as letters 'a'-'g'.
std::string BoardText(const GameState& state);

}  // namespace velmo::test
