// One entry per file reader: feeds arbitrary bytes to it. The fuzzers call these, and the
// regression test replays every input kept under tests/data/fuzz/<reader>/ through them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameEnv.h"
#include "game/Turn.h"
#include "platform/FileIo.h"
#include "ui/AnimationState.h"

namespace velmo::fuzz {

using Entry = void (*)(const uint8_t* data, size_t size);

void FuzzArchive(const uint8_t* data, size_t size);
// The options; when they decode, a game started with them and played with the bytes behind
// the record as board presses.
void FuzzOptions(const uint8_t* data, size_t size);
void FuzzTables(const uint8_t* data, size_t size);
// A saved game; when it loads, the bytes behind the record are played on it as board presses.
void FuzzSavedGame(const uint8_t* data, size_t size);
// A skin file, read, then loaded with its 18 elements from FakeGameFolder().
void FuzzSkin(const uint8_t* data, size_t size);
// A BMP file, and every tile of it drawn into a back buffer the size of the window at the
// tile sizes the game uses, also at places partly or wholly off the buffer.
void FuzzDib(const uint8_t* data, size_t size);
// A PNG file of the fake game folder, read as the larger art is and drawn tile by tile.
void FuzzPng(const uint8_t* data, size_t size);

// A game folder made once per process under the temporary folder, ending with '/': the 18
// elements in skins\f\ (in plain, RLE8, bit-field and RLE4 form by turns), a balls picture
// FAKE_FOLDER_DEPTH folders deep whose names differ in case from skins\deep\...\balls.bmp,
// a 40 x 39 small.bmp, and beside them a folder, a link to balls.bmp, a link loop, a dangling
// link and a pipe, each named <name>.bmp.
inline constexpr int FAKE_FOLDER_DEPTH = 200;
const std::string& FakeGameFolder();
// An element picture with zero-filled pixels: kind 0 plain 24 bits, 1 RLE8, 2 32-bit bit fields
// behind a 40-byte header, 3 RLE4.
Bytes FakeElement(int32_t width, int32_t height, int kind);
// Skin files over the fake folder: its elements, and each odd path in the first place.
std::vector<Bytes> SkinSeeds();

// One press on a game, given as a byte: the low 7 bits pick a cell of an 11 by 11 grid around
// the board (the rim presses outside it), the top bit is the right button.
TurnOutcome PlayPress(GameState& state, AnimationState& animation, IGameEnv& env, uint8_t press);

// The entry for a reader's name ("archive", "options", ...), or nullptr.
Entry EntryByName(const std::string& name);

}  // namespace velmo::fuzz
