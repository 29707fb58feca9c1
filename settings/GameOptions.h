// The player's settings, with their defaults and the difficulty presets.
#pragma once

#include <cstdint>
#include <string>

namespace velmo {

enum Difficulty : int32_t {
    DIFFICULTY_EASY = 1,
    DIFFICULTY_NORMAL = 2,
    DIFFICULTY_HARD = 3,
    DIFFICULTY_CUSTOM = 4
};

// The animation delays the Options dialog accepts, in milliseconds.
inline constexpr int32_t MIN_ANIMATION_DELAY = 10, MAX_ANIMATION_DELAY = 10000;

// Field order is the order of the options file. The switches hold 0 or 1 as the game writes
// them, but are kept as read: no range is enforced on values from the file, and a value is
// written back as it was read. Each switch is read through its accessor, which applies the
// game's own test of it.
struct GameOptions {
    int32_t ballsAnimationDelay = 100;
    int32_t crossAnimationDelay = 100;
    int32_t moveAnimationDelay = 100;
    int32_t newBallsAnimationDelay = 100;
    int32_t colorCount = 6;
    int32_t ballsPerTurn = 3;
    int32_t initialBallCount = 6;
    int32_t minJumpBalls = 2;
    int32_t difficulty = DIFFICULTY_NORMAL;
    std::string skinFileName = "standart.vsn";
    int32_t showNextOnPanel = 1;
    int32_t showNextOnField = 1;
    int32_t musicEnabled = 1;
    int32_t gameMusic = 1;
    int32_t gameOverMusic = 1;
    int32_t tableMusic = 1;
    int32_t moveBallSound = 1;
    int32_t newBallsSound = 1;
    int32_t selectBallSound = 1;

    bool ShowsNextOnPanel() const { return showNextOnPanel != 0; }
    bool ShowsNextOnField() const { return showNextOnField != 0; }
    // The master switch of all music, which a failed music command also turns off.
    bool MusicOn() const { return musicEnabled == 1; }
    bool GameMusicOn() const { return gameMusic != 0; }
    bool GameOverMusicOn() const { return gameOverMusic == 1; }
    bool TableMusicOn() const { return tableMusic == 1; }
    bool MoveBallSoundOn() const { return moveBallSound == 1; }
    bool NewBallsSoundOn() const { return newBallsSound == 1; }
    bool SelectBallSoundOn() const { return selectBallSound == 1; }

    bool operator==(const GameOptions&) const = default;
};

// The three numbers that make a preset level.
struct DifficultyNumbers {
    int32_t colorCount;
    int32_t ballsPerTurn;
    int32_t minJumpBalls;
};

// Easy, Normal and Hard in that order (index = Difficulty - 1).
inline constexpr DifficultyNumbers DIFFICULTY_PRESETS[3] = {{4, 3, 2}, {6, 3, 2}, {7, 4, 2}};

// The preset level (1 to 3) whose numbers these are, or 0 for custom numbers.
int LevelOfNumbers(int32_t colorCount, int32_t ballsPerTurn, int32_t minJumpBalls);

}  // namespace velmo
