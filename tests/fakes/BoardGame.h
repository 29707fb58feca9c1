// A running game on a set board with nothing coming on the field, pressed by mouse, for the
// tests of what the window does with presses, keys and hints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "fakes/GameFixture.h"
#include "settings/OptionsFile.h"

namespace velmo::test {

struct Press {
    char button;  // 'L' or 'R'
    int col, row;
};

struct BoardGame : GameFixture {
    CGameDialog* g = nullptr;

    // With a skin file name, the game folder holds the shipped data and plays with that skin.
    explicit BoardGame(const char* const (&board)[9], const char* skin = nullptr) {
        if (skin) {
            withTestSkin = false;
            std::filesystem::copy(std::filesystem::path(VELMO_GAME_DIR), folder.Path(),
                                  std::filesystem::copy_options::recursive);
            GameOptions options;
            options.skinFileName = skin;
            EXPECT_EQ(SaveOptions(folder.Path(), options), 1);
        }
        g = &Start();
        Handlers(g).OnCommand(ID_NEW_GAME);
        GameState& s = State();
        SetBoard(s, board);
        s.nextCol.fill(EMPTY_CELL);
        s.nextRow.fill(EMPTY_CELL);
        Handlers(g).OnPaint();
    }
    GameState& State() { return RecordsOf(*g).state; }
    void MousePressAt(const Press& p) {
        Rect cell = g->Records().layout.CellRect(p.col, p.row);
        if (p.button == 'L')
            Handlers(g).OnLButtonDown(cell.left + 5, cell.top + 5);
        else
            Handlers(g).OnRButtonDown(cell.left + 5, cell.top + 5);
    }
    Pixel At(int x, int y) { return Handlers(g).BackBuffer()->At(x, y); }
    // The effects played, by their names in the game folder.
    std::vector<std::string> SoundNames() const {
        std::vector<std::string> names;
        for (const std::string& path : media.sounds)
            names.push_back(path.substr(folder.Path().size()));
        return names;
    }
};

}  // namespace velmo::test
