// The saved-game record: a magic, a version and the whole game state, 1632 bytes, followed by a
// tail of 8 bytes for a game in which a hint was shown and one for a game in which a move was
// taken back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/GameState.h"
#include "platform/Archive.h"
#include "platform/FileIo.h"

namespace velmo {

inline constexpr const char* SAVE_FILE_MAGIC = "VELMO_SAVE_FILE";
inline constexpr const char* QUICK_SAVE_FILE = "velmo.vsv";
inline constexpr size_t SAVED_GAME_RECORD_BYTES = 1632;

// The clocks and frames of the bounce and of the crosses, and whether the program was in the
// foreground, as the record holds them among the rules' fields.
struct SavedAnimation {
    uint32_t bounceLastTick = 0, bounceCheckTick = 0;
    int32_t bounceFrame = 0;
    bool appActive = true;
    uint32_t crossLastTick = 0, crossCheckTick = 0;
    int32_t crossFrame = 0;

    bool operator==(const SavedAnimation&) const = default;
};

// A game as its file holds it, before it is put into force. `state.gameIdle` is not part of
// it: the idle flag is handed back apart so that the caller can assign it last.
struct SavedGame {
    GameState state;
    SavedAnimation animation;
    int32_t difficulty = 0;
    bool gameIdle = false;
    // A hint was shown, or a move undone, in this game; each has its tail behind the record.
    bool hintShown = false;
    bool undoUsed = false;
};

// The whole record, magic and version included. Writes all 100 route points and all 7
// coming balls whatever the counts in use.
void WriteGameRecord(CArchiveWriter& out, const GameState& state, const SavedAnimation& animation,
                     int32_t difficulty);

// The fields after the version, in file order, into `saved`; false when the archive ends first
// or a flag holds anything but 0 or 1.
bool ReadGameRecord(CArchiveReader& in, SavedGame& saved);

// True when every value lies where the board, the route and the coming balls can use it: the
// drawing and the rules index their arrays with these values.
bool IsWellFormed(const SavedGame& saved);

// The record, and behind it the tail "hint" and 1 (32-bit little-endian) when `hintShown`, then
// "undo" and 1 when `undoUsed`.
Bytes EncodeSavedGame(const GameState& state, const SavedAnimation& animation, int32_t difficulty,
                      bool hintShown = false, bool undoUsed = false);

// The game, when the bytes hold the magic, version 100 and a whole, well-formed record. What
// lies behind the record is ignored, but for the tails of the hint and the undo, in either
// order, right behind it.
std::optional<SavedGame> DecodeSavedGame(const Bytes& bytes);

}  // namespace velmo
