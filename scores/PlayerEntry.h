// One place of a best-players table.
#pragma once

#include <cstdint>
#include <string>

namespace velmo {

struct PlayerEntry {
    std::string playerName;  // any length, may be empty
    int32_t score = 0;
    int32_t bestShot = 0;  // the most balls jumped in one move of that game

    bool operator==(const PlayerEntry&) const = default;
};

// What fills a new file and a cleared table.
inline PlayerEntry DefaultPlayerEntry() {
    return {"Tarsk", 2, 2};
}

}  // namespace velmo
