// The music command strings the game sends, taken apart.
#pragma once

#include <string>

namespace velmo {

struct MusicCommand {
    enum Kind { UNKNOWN, CLOSE_ALL, OPEN, PLAY_FROM_START, STOP, PLAY_ON };
    Kind kind = UNKNOWN;
    std::string path;  // for OPEN, as the game wrote it
};

// "close all", "open <path> type sequencer alias MUSIC", "play MUSIC from 0", "stop MUSIC",
// "play MUSIC notify"; anything else is UNKNOWN.
MusicCommand ParseMusicCommand(const std::string& text);

}  // namespace velmo
