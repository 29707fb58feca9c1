/*
 * Compares the whole text with four fixed commands, then with the prefix and suffix of the open
 * command, between which the path lies.
 */
#include "adapters/sdl/MusicCommand.h"

namespace velmo {

MusicCommand ParseMusicCommand(const std::string& text) {
    static const std::string openPrefix = "open ";
    static const std::string openSuffix = " type sequencer alias MUSIC";
    if (text == "close all") return {MusicCommand::CLOSE_ALL, {}};
    if (text == "play MUSIC from 0") return {MusicCommand::PLAY_FROM_START, {}};
    if (text == "stop MUSIC") return {MusicCommand::STOP, {}};
    if (text == "play MUSIC notify") return {MusicCommand::PLAY_ON, {}};
    // The strict comparison keeps prefix and suffix from overlapping and turns away an empty path.
    if (text.size() > openPrefix.size() + openSuffix.size() && text.starts_with(openPrefix) &&
        text.ends_with(openSuffix)) {
        size_t length = text.size() - openPrefix.size() - openSuffix.size();
        return {MusicCommand::OPEN, text.substr(openPrefix.size(), length)};
    }
    return {};
}

}  // namespace velmo
