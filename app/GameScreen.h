// The game window's picture: the back buffer composed from the game's records and shown part by
// part, the frames over the board's cells, the keyboard's cursor and the panel buttons' looks.
#pragma once

#include <memory>

#include "app/GameRecords.h"
#include "platform/BackBuffer.h"
#include "platform/Window.h"
#include "skins/SkinImage.h"

namespace velmo {

class CGameScreen {
  public:
    CGameScreen(GameRecords& records, IWindow& window) : records_(records), window_(window) {}

    // Exists from the start-up to the end of the program.
    CBackBuffer* BackBuffer() { return backBuffer_.get(); }
    void MakeBackBuffer();
    void DropBackBuffer() { backBuffer_.reset(); }

    // Composes the whole window from `board` and shows it.
    void ShowWhole(const GameState& board);
    void UpdateCell(SkinImage image, int tileCol, int tileRow, int col, int row);
    // Draws a board cell anew as it looks now, with its frames, and shows it.
    void RedrawCell(int col, int row);
    void DrawPanelButtons();
    void ShowButtonReleased(int button);
    // The first arrow shows the cursor on the selected ball, or on the centre; later ones move it.
    void MoveBoardCursor(int dCol, int dRow);
    void HideBoardCursor();

  private:
    // The cell's frames over what it shows: the hint's, a refusal's, the cursor on top.
    void DrawFramesOn(int col, int row);

    GameRecords& records_;
    IWindow& window_;
    std::unique_ptr<CBackBuffer> backBuffer_;
};

}  // namespace velmo
