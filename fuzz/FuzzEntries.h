// One entry per file reader: feeds arbitrary bytes to it. The fuzzers call these, and the
// regression test replays every input kept under tests/data/fuzz/<reader>/ through them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/GameEnv.h"

namespace velmo::fuzz {

using Entry = void (*)(const uint8_t* data, size_t size);

void FuzzArchive(const uint8_t* data, size_t size);
void FuzzOptions(const uint8_t* data, size_t size);
void FuzzTables(const uint8_t* data, size_t size);
// A saved game; when it loads, the bytes behind the record are played on it as board presses.
void FuzzSavedGame(const uint8_t* data, size_t size);
void FuzzSkin(const uint8_t* data, size_t size);
// A BMP file, and every tile of it drawn into a back buffer the size of the window at the
// tile sizes the game uses, also at places partly or wholly off the buffer.
void FuzzDib(const uint8_t* data, size_t size);

// One press on a game, given as a byte: the low 7 bits pick a cell of an 11 by 11 grid around
// the board (the rim presses outside it), the top bit is the right button.
TurnOutcome PlayPress(GameState& state, IGameEnv& env, uint8_t press);

// The entry for a reader's name ("archive", "options", ...), or nullptr.
Entry EntryByName(const std::string& name);

}  // namespace velmo::fuzz
