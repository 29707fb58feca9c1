// The sound effects: each one's file in the game folder and the setting that switches it on.
// The game plays these and the data generator writes them, both from this one list.
#pragma once

#include <cstddef>
#include <iterator>

#include "game/Scene.h"
#include "settings/GameOptions.h"

namespace velmo {

inline constexpr const char* SOUND_CLICK = "sound\\click.wav";
inline constexpr const char* SOUND_SELECT = "sound\\sel.wav";
inline constexpr const char* SOUND_MOVE = "sound\\move.wav";
inline constexpr const char* SOUND_NEW_BALLS = "sound\\newballs.wav";

struct SoundEffect {
    const char* file;  // relative to the game folder, with '\\' between folder and name
    bool (GameOptions::*switchedOn)() const;  // null for a sound that always plays

    bool PlaysWith(const GameOptions& options) const {
        return switchedOn == nullptr || (options.*switchedOn)();
    }
};

// The panel buttons' click plays whatever the sound settings are.
inline constexpr SoundEffect CLICK_SOUND{SOUND_CLICK, nullptr};

// The sounds the rules start, in the order of GameSound.
inline constexpr SoundEffect GAME_SOUNDS[] = {
    {SOUND_SELECT, &GameOptions::SelectBallSoundOn},
    {SOUND_MOVE, &GameOptions::MoveBallSoundOn},
    {SOUND_NEW_BALLS, &GameOptions::NewBallsSoundOn},
};
static_assert(std::size(GAME_SOUNDS) == size_t(GameSound::NewBalls) + 1);

constexpr const SoundEffect& EffectOf(GameSound sound) {
    return GAME_SOUNDS[size_t(sound)];
}

}  // namespace velmo
