// The saved-game record: a magic, a version and the whole game state, 1632 bytes.
#pragma once

#include <cstdint>
#include <optional>

#include "game/GameState.h"
#include "platform/Archive.h"
#include "platform/FileIo.h"

namespace velmo {

inline constexpr const char* SAVE_FILE_MAGIC = "VELMO_SAVE_FILE";
inline constexpr const char* QUICK_SAVE_FILE = "velmo.vsv";

// A game as its file holds it, before it is put into force. `state.gameIdle` is not part of
// it: the idle flag is handed back apart so that the caller can assign it last.
struct SavedGame {
    GameState state;
    int32_t difficulty = 0;
    bool gameIdle = false;
};

// The whole record, magic and version included. Writes all 100 route points and all 7
// coming balls whatever the counts in use.
void WriteGameRecord(CArchiveWriter& out, const GameState& state, int32_t difficulty);

// The fields after the version, in file order, into `saved`; false when the archive ends first
// or a flag holds anything but 0 or 1.
bool ReadGameRecord(CArchiveReader& in, SavedGame& saved);

// True when every value lies where the board, the route and the coming balls can use it: the
// drawing and the rules index their arrays with these values.
bool IsWellFormed(const SavedGame& saved);

Bytes EncodeSavedGame(const GameState& state, int32_t difficulty);

// The game, when the bytes hold the magic, version 100 and a whole, well-formed record.
std::optional<SavedGame> DecodeSavedGame(const Bytes& bytes);

}  // namespace velmo
