// A game window over the fake platform, started in a fresh temporary game folder.
#pragma once

#include <memory>
#include <string>

#include "app/GameDialog.h"
#include "fakes/FakeMedia.h"
#include "fakes/FakeWindow.h"
#include "fakes/TempFolder.h"
#include "fakes/TestSkin.h"

namespace velmo::test {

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
        game->OnInitDialog();
        return *game;
    }
};

// A board from nine lines of nine characters: '.' empty, '0'-'6' a ball of that colour.
void SetBoard(GameState& state, const char* const (&rows)[9]);
// The board as nine such lines; new balls (100+) show as letters 'a'-'g'.
std::string BoardText(const GameState& state);

}  // namespace velmo::test
