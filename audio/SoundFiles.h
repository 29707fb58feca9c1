// The sound effects, by their names in the game folder.
#pragma once

namespace velmo {

inline constexpr const char* SOUND_CLICK = "sound\\click.wav";
inline constexpr const char* SOUND_SELECT = "sound\\sel.wav";
inline constexpr const char* SOUND_MOVE = "sound\\move.wav";
inline constexpr const char* SOUND_NEW_BALLS = "sound\\newballs.wav";

}  // namespace velmo
