// The three best-players tables (Easy, Normal, Hard) of ten places each, and the placing of a
// new result.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scores/PlayerEntry.h"

namespace velmo {

inline constexpr int PLACE_COUNT = 10;
inline constexpr int TABLE_COUNT = 3;
// What PlaceResult returns when the result does not enter the table.
inline constexpr int NO_PLACE = PLACE_COUNT;

// Index 0 is the first place. Tables are used in the order they were read, never sorted.
using BestPlayersTable = std::array<PlayerEntry, PLACE_COUNT>;

struct BestPlayersTables {
    std::array<BestPlayersTable, TABLE_COUNT> tables;  // by Difficulty - 1

    BestPlayersTables() { Fill(DefaultPlayerEntry()); }

    // level: a Difficulty 1 to 3.
    BestPlayersTable& Of(int level) { return tables.at(size_t(level - 1)); }
    const BestPlayersTable& Of(int level) const { return tables.at(size_t(level - 1)); }

    void Fill(const PlayerEntry& entry) {
        for (BestPlayersTable& table : tables) table.fill(entry);
    }

    bool operator==(const BestPlayersTables&) const = default;
};

// Inserts the result into the table of `level` (1 to 3) above the first place it beats: a
// higher score, or the same score with a higher best shot; an equal result goes below. The
// last place drops out. Returns the place 0 to 9, or NO_PLACE with the table unchanged.
int PlaceResult(BestPlayersTables& tables, int level, const std::string& playerName, int32_t score,
                int32_t bestShot);

}  // namespace velmo
