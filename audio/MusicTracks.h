// The tunes the game plays, by their names relative to the game folder.
#pragma once

#include <cstdint>

namespace velmo {

struct GameTrack {
    const char* file;
    int32_t length;  // seconds after which the game changes to another track
};

inline constexpr int GAME_TRACK_COUNT = 5;
inline constexpr GameTrack GAME_TRACKS[GAME_TRACK_COUNT] = {
    {"midi\\music1.mid", 300}, {"midi\\music2.mid", 600}, {"midi\\music3.mid", 84},
    {"midi\\music4.mid", 80},  {"midi\\music5.mid", 225},
};

inline constexpr const char* MUSIC_GAME_OVER = "midi\\gameover.mid";
inline constexpr const char* MUSIC_TABLE = "midi\\table.mid";

}  // namespace velmo
