/*
 * Turns a game into the bytes of its save file and back. Writing and reading both go through
 * ForEachField, so a single list fixes the order of the fields for the two directions. Decoding
 * checks the header, reads the record, tests its values and only then looks for the tails behind
 * it. A failure in the header, the record or its values yields no game at all, so a caller never
 * receives a half-read one.
 */
#include "settings/SavedGame.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

namespace velmo {

namespace {

// Every field after the version, in file order; `f` gets each one as int32_t&, uint32_t& or
// bool& (a flag, 0 or 1 in the file).
template <typename Saved, typename F>
void ForEachField(Saved& saved, F&& f) {
    // These references are const when `saved` is, which lets the same list serve the writer and
    // the reader. Adding, removing or moving a field changes the file layout, and
    // SAVED_GAME_RECORD_BYTES must keep matching it, since ReadTails starts there.
    auto& s = saved.state;
    auto& a = saved.animation;
    for (auto* field : {&s.curColorCount, &s.curBallsPerTurn, &s.curInitialBallCount,
                        &s.curMinJumpBalls, &saved.difficulty})
        f(*field);
    // Row by row, with each cell's colour directly followed by its mark, not one array after the
    // other.
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) {
            f(s.board[CellIndex(col, row)]);
            f(s.jumpMarks[CellIndex(col, row)]);
        }
    f(saved.gameIdle);
    f(s.selCol);
    f(s.selRow);
    f(s.ballSelected);
    f(a.bounceLastTick);
    f(a.bounceCheckTick);
    f(a.bounceFrame);
    f(a.appActive);
    f(s.waypointCount);
    // Unused slots are visited too, which keeps the fields behind them at fixed offsets.
    for (int i = 0; i < MAX_WAYPOINTS; ++i) {
        f(s.waypointCol[i]);
        f(s.waypointRow[i]);
    }
    f(s.jumpColor);
    f(a.crossLastTick);
    f(a.crossCheckTick);
    for (auto* field : {&a.crossFrame, &s.score, &s.bestShot}) f(*field);
    for (int i = 0; i < MAX_NEXT_BALLS; ++i) {
        f(s.nextColor[i]);
        f(s.nextCol[i]);
        f(s.nextRow[i]);
    }
}

// Behind the record of a game in which a hint was shown, or a move was undone.
using Tail = std::array<uint8_t, 8>;
constexpr Tail HINT_TAIL = {'h', 'i', 'n', 't', 1, 0, 0, 0};
constexpr Tail UNDO_TAIL = {'u', 'n', 'd', 'o', 1, 0, 0, 0};

bool HasTailAt(const Bytes& bytes, size_t offset, const Tail& tail) {
    // The length is tested first, so the comparison never reads past the end: a tail at 1632 needs
    // at least 1640 bytes.
    return bytes.size() >= offset + tail.size() &&
           std::equal(tail.begin(), tail.end(), bytes.begin() + std::ptrdiff_t(offset));
}

// The known tails follow the record one after the other, each once; reading stops at anything
// else.
void ReadTails(const Bytes& bytes, SavedGame& saved) {
    // A pass goes on only after setting a flag that was clear, so the loop ends. With both tails
    // it matches at 1632 and 1640, then returns at 1648.
    for (size_t at = SAVED_GAME_RECORD_BYTES;; at += sizeof(Tail)) {
        if (!saved.hintShown && HasTailAt(bytes, at, HINT_TAIL))
            saved.hintShown = true;
        else if (!saved.undoUsed && HasTailAt(bytes, at, UNDO_TAIL))
            saved.undoUsed = true;
        else
            return;
    }
}

bool InRange(int32_t v, int32_t low, int32_t high) {
    return v >= low && v <= high;
}
bool IsCoordinate(int32_t v) {
    return InRange(v, 0, BOARD_SIZE - 1);
}
bool IsColorOrNone(int32_t v) {
    return InRange(v, 0, MAX_COLORS - 1) || v == EMPTY_CELL;
}

bool BoardIsWellFormed(const GameState& s) {
    auto mark = [](int32_t v) { return v == MARK_NONE || v == MARK_TENTATIVE || v == MARK_JUMPED; };
    return std::all_of(s.board.begin(), s.board.end(), IsColorOrNone) &&
           std::all_of(s.jumpMarks.begin(), s.jumpMarks.end(), mark);
}

// Each segment must be a straight run of at least one cell ending on an empty cell: the
// rules walk it cell by cell and would not reach its end otherwise.
bool RouteIsWellFormed(const GameState& s) {
    // Tested before the loop, as the count bounds the indexes into the route arrays. A count of 0
    // is a valid, empty route.
    if (!InRange(s.waypointCount, 0, MAX_WAYPOINTS)) return false;
    int32_t fromCol = s.selCol, fromRow = s.selRow;
    for (int i = 0; i < s.waypointCount; ++i) {
        int32_t col = s.waypointCol[i], row = s.waypointRow[i];
        // The coordinates are tested before Cell looks the position up on the board.
        if (!IsCoordinate(col) || !IsCoordinate(row) || s.Cell(col, row) != EMPTY_CELL)
            return false;
        // Exactly one coordinate must stay the same. From (2,3), a step to (2,6) passes; (2,3)
        // itself has both equal and (4,5) neither, so both are refused.
        bool straight = (col == fromCol) != (row == fromRow);
        if (!straight) return false;
        fromCol = col;
        fromRow = row;
    }
    return true;
}

bool ComingBallsAreWellFormed(const GameState& s) {
    for (int i = 0; i < MAX_NEXT_BALLS; ++i) {
        // A coming ball either has no cell yet, with both coordinates EMPTY_CELL, or has a whole
        // position on the board.
        bool noCell = s.nextCol[i] == EMPTY_CELL && s.nextRow[i] == EMPTY_CELL;
        bool cell = IsCoordinate(s.nextCol[i]) && IsCoordinate(s.nextRow[i]);
        if (!IsColorOrNone(s.nextColor[i]) || !(noCell || cell)) return false;
    }
    return true;
}

}  // namespace

void WriteGameRecord(CArchiveWriter& out, const GameState& state, const SavedAnimation& animation,
                     int32_t difficulty) {
    WriteFileHeader(out, SAVE_FILE_MAGIC);
    // The idle flag is copied out of the state because ForEachField takes it from the SavedGame,
    // where reading also puts it.
    const SavedGame saved{state, animation, difficulty, state.gameIdle};
    // Ticks are unsigned and keep their bits through the cast: 3000000000 is written as
    // -1294967296 and becomes 3000000000 again on reading.
    ForEachField(saved, [&](const auto& v) { out.WriteInt(int32_t(v)); });
}

// Expects the header to have been read already. On false, `saved` may be partly overwritten and
// must be dropped.
bool ReadGameRecord(CArchiveReader& in, SavedGame& saved) {
    bool flagsAreFlags = true;
    ForEachField(saved, [&](auto& v) {
        int32_t read = 0;
        in.ReadInt(read);
        using Field = std::remove_reference_t<decltype(v)>;
        // The number is judged before the cast, since turning a 2 into bool would give true and
        // hide the bad value.
        if constexpr (std::is_same_v<Field, bool>)
            flagsAreFlags = flagsAreFlags && (read == 0 || read == 1);
        v = static_cast<Field>(read);
    });
    // Failure is asked for once, after the last field, so a short archive still runs through the
    // whole list first.
    return !in.Failed() && flagsAreFlags;
}

bool IsWellFormed(const SavedGame& saved) {
    const GameState& s = saved.state;
    return InRange(s.curColorCount, 2, MAX_COLORS) &&
           InRange(s.curBallsPerTurn, 1, MAX_NEXT_BALLS) && BoardIsWellFormed(s) &&
           IsCoordinate(s.selCol) && IsCoordinate(s.selRow) &&
           InRange(saved.animation.bounceFrame, 0, BOUNCE_FRAME_COUNT - 1) &&
           InRange(saved.animation.crossFrame, 0, CROSS_FRAME_COUNT - 1) && RouteIsWellFormed(s) &&
           ComingBallsAreWellFormed(s);
}

Bytes EncodeSavedGame(const GameState& state, const SavedAnimation& animation, int32_t difficulty,
                      bool hintShown, bool undoUsed) {
    CArchiveWriter out;
    WriteGameRecord(out, state, animation, difficulty);
    Bytes bytes = out.Data();
    // Each tail adds 8 bytes, so a game with both takes 1648.
    if (hintShown) bytes.insert(bytes.end(), HINT_TAIL.begin(), HINT_TAIL.end());
    if (undoUsed) bytes.insert(bytes.end(), UNDO_TAIL.begin(), UNDO_TAIL.end());
    return bytes;
}

std::optional<SavedGame> DecodeSavedGame(const Bytes& bytes) {
    CArchiveReader in(bytes);
    if (!ReadFileHeader(in, SAVE_FILE_MAGIC)) return std::nullopt;
    SavedGame saved;
    // The values are tested only once the whole record has been read.
    if (!ReadGameRecord(in, saved) || !IsWellFormed(saved)) return std::nullopt;
    ReadTails(bytes, saved);
    return saved;
}

}  // namespace velmo
