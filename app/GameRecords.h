// Everything a game's session keeps from one command to the next, as one value that the window
// draws from: each group is the record of the folder whose rules own it.
#pragma once

#include <cstdint>
#include <string>

#include "audio/MusicState.h"
#include "game/GameState.h"
#include "settings/GameOptions.h"
#include "skins/SkinImages.h"
#include "ui/AnimationState.h"
#include "ui/BoardCursor.h"
#include "ui/CellFrames.h"
#include "ui/HintPath.h"
#include "ui/Layout.h"

namespace velmo {

struct GameRecords {
    Layout layout;
    GameState state;
    AnimationState animation;
    // A hint was shown, or a move undone, in the game in play; saved games carry each behind
    // their record.
    bool hintShown = false;
    bool undoUsed = false;
    // The settings in force, and the animation delays taken from them at fixed moments.
    GameOptions options;
    AnimationDelays delays;
    MusicState music;
    // Ends with '/'; every data file is this followed by its name.
    std::string gameFolder;
    int32_t buttonStates[PANEL_BUTTON_COUNT] = {};  // all BUTTON_NORMAL
    // The skin in force and what its file says of itself.
    SkinImages skin;
    std::string tableImagePath;
    std::string skinName;
    std::string skinAuthor;
    // The keyboard's cursor on the board; shown only during a game.
    BoardCursor cursor;
    // The hint's route end, framed until the next press, and the cell that made a press fail,
    // framed for a moment.
    CellFrame hintEnd;
    CellFrame refusal;
    // The hint's whole route, drawn over the board until the next press as its end's frame is.
    HintPath hintPath;
};

// Before a whole new board is drawn: the cursor and the frames of the game before are gone.
inline void ForgetBoardFrames(GameRecords& records) {
    records.cursor.shown = false;
    records.hintEnd.shown = false;
    records.hintPath.shown = false;
    records.refusal.shown = false;
}

}  // namespace velmo
