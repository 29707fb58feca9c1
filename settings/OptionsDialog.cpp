// The Options dialog's controls, each paired once with the setting it shows.
#include "settings/OptionsDialog.h"

#include <iterator>
#include <limits>

#include "platform/DataExchange.h"
#include "settings/OptionsTemplate.h"

namespace velmo {

namespace {

enum class OptionKind {
    Edit,         // shows its setting, stores it on OK
    PresetEdit,   // shows a preset level's number and never stores it
    CustomEdit,   // the Custom column: enabled and storing only while Custom is chosen
    LevelButton,  // one level of the radio group
    CheckBox,     // a setting of 0 or 1, stored on each click and on OK
    Switch,       // a check box that also sets or clears the boxes under it
};

// One control of the dialog and the setting it shows.
struct OptionControl {
    int id;
    OptionKind kind;
    int32_t GameOptions::*field;  // none for the sound switch, which only drives its boxes
    int32_t low = std::numeric_limits<int32_t>::min();  // edits: the accepted range
    int32_t high = std::numeric_limits<int32_t>::max();
    int32_t level = 0;      // preset edit: its column; level button: its level
    int32_t notCustom = 0;  // custom edit: what it shows while Custom is not chosen
    int switchId = 0;       // check box: the switch it is under
};

constexpr OptionControl Delay(int id, int32_t GameOptions::*field) {
    return {id, OptionKind::Edit, field, MIN_ANIMATION_DELAY, MAX_ANIMATION_DELAY};
}
constexpr OptionControl Preset(int id, int32_t GameOptions::*field, int32_t level) {
    OptionControl c{id, OptionKind::PresetEdit, field};
    c.level = level;
    return c;
}
constexpr OptionControl Custom(int id, int32_t GameOptions::*field, int32_t low, int32_t high,
                               int32_t notCustom) {
    return {id, OptionKind::CustomEdit, field, low, high, 0, notCustom};
}
constexpr OptionControl Level(int id, int32_t level) {
    OptionControl c{id, OptionKind::LevelButton, &GameOptions::difficulty};
    c.level = level;
    return c;
}
constexpr OptionControl Box(int id, int32_t GameOptions::*field, int switchId = 0) {
    OptionControl c{id, OptionKind::CheckBox, field};
    c.switchId = switchId;
    return c;
}
constexpr OptionControl Switch(int id, int32_t GameOptions::*field) {
    return {id, OptionKind::Switch, field};
}

// The edits in the order they are taken in, which decides which refusal shows first. The
// preset columns only show their numbers; the Custom column is checked whichever level is
// chosen.
constexpr OptionControl CONTROLS[] = {
    Delay(IDC_BALLS_DELAY, &GameOptions::ballsAnimationDelay),
    Delay(IDC_CROSS_DELAY, &GameOptions::crossAnimationDelay),
    Delay(IDC_MOVE_DELAY, &GameOptions::moveAnimationDelay),
    Preset(IDC_EASY_MIN_JUMP, &GameOptions::minJumpBalls, DIFFICULTY_EASY),
    Preset(IDC_HARD_MIN_JUMP, &GameOptions::minJumpBalls, DIFFICULTY_HARD),
    Preset(IDC_NORMAL_MIN_JUMP, &GameOptions::minJumpBalls, DIFFICULTY_NORMAL),
    Custom(IDC_CUSTOM_MIN_JUMP, &GameOptions::minJumpBalls, 2, 5, 2),
    Preset(IDC_EASY_COLORS, &GameOptions::colorCount, DIFFICULTY_EASY),
    Preset(IDC_NORMAL_COLORS, &GameOptions::colorCount, DIFFICULTY_NORMAL),
    Preset(IDC_HARD_COLORS, &GameOptions::colorCount, DIFFICULTY_HARD),
    Custom(IDC_CUSTOM_COLORS, &GameOptions::colorCount, 2, 7, 3),
    Preset(IDC_EASY_BALLS_PER_TURN, &GameOptions::ballsPerTurn, DIFFICULTY_EASY),
    Preset(IDC_NORMAL_BALLS_PER_TURN, &GameOptions::ballsPerTurn, DIFFICULTY_NORMAL),
    Preset(IDC_HARD_BALLS_PER_TURN, &GameOptions::ballsPerTurn, DIFFICULTY_HARD),
    Custom(IDC_CUSTOM_BALLS_PER_TURN, &GameOptions::ballsPerTurn, 1, 7, 3),
    Level(IDC_LEVEL_EASY, DIFFICULTY_EASY),
    Level(IDC_LEVEL_NORMAL, DIFFICULTY_NORMAL),
    Level(IDC_LEVEL_HARD, DIFFICULTY_HARD),
    Level(IDC_LEVEL_CUSTOM, DIFFICULTY_CUSTOM),
    Delay(IDC_NEW_BALLS_DELAY, &GameOptions::newBallsAnimationDelay),
    Box(IDC_SHOW_NEXT_ON_PANEL, &GameOptions::showNextOnPanel),
    Box(IDC_SHOW_NEXT_ON_FIELD, &GameOptions::showNextOnField),
    Switch(IDC_MUSIC_SWITCH, &GameOptions::musicEnabled),
    Box(IDC_GAME_MUSIC, &GameOptions::gameMusic, IDC_MUSIC_SWITCH),
    Box(IDC_GAME_OVER_MUSIC, &GameOptions::gameOverMusic, IDC_MUSIC_SWITCH),
    Switch(IDC_SOUND_SWITCH, nullptr),
    Box(IDC_MOVE_BALL_SOUND, &GameOptions::moveBallSound, IDC_SOUND_SWITCH),
    Box(IDC_NEW_BALLS_SOUND, &GameOptions::newBallsSound, IDC_SOUND_SWITCH),
    Box(IDC_SELECT_BALL_SOUND, &GameOptions::selectBallSound, IDC_SOUND_SWITCH),
};

bool IsEdit(OptionKind kind) {
    return kind == OptionKind::Edit || kind == OptionKind::PresetEdit ||
           kind == OptionKind::CustomEdit;
}

bool IsPreset(int32_t difficulty) {
    return difficulty >= DIFFICULTY_EASY && difficulty <= DIFFICULTY_HARD;
}

// A preset level's numbers in the settings' own fields, so that one field pointer reads both.
GameOptions PresetNumbers(int32_t difficulty) {
    const DifficultyNumbers& preset = DIFFICULTY_PRESETS[difficulty - 1];
    GameOptions numbers;
    numbers.colorCount = preset.colorCount;
    numbers.ballsPerTurn = preset.ballsPerTurn;
    numbers.minJumpBalls = preset.minJumpBalls;
    return numbers;
}

}  // namespace

COptionsDialog::COptionsDialog() : CDialog(OptionsTemplate()) {}

bool COptionsDialog::ExchangeEdits(bool saveAndValidate) {
    CDataExchange dx(Host(), saveAndValidate);
    for (size_t i = 0; i < std::size(CONTROLS); ++i) {
        const OptionControl& c = CONTROLS[i];
        if (IsEdit(c.kind)) dx.Integer(c.id, shown_[i], c.low, c.high);
    }
    return !dx.Failed();
}

bool COptionsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    shown_.assign(std::size(CONTROLS), 0);
    const bool custom = settings.difficulty == DIFFICULTY_CUSTOM;
    for (size_t i = 0; i < std::size(CONTROLS); ++i) {
        const OptionControl& c = CONTROLS[i];
        switch (c.kind) {
            case OptionKind::Edit:
                shown_[i] = settings.*c.field;
                break;
            case OptionKind::PresetEdit:
                shown_[i] = PresetNumbers(c.level).*c.field;
                break;
            case OptionKind::CustomEdit:
                shown_[i] = custom ? settings.*c.field : c.notCustom;
                Host().Enable(c.id, custom);
                break;
            case OptionKind::LevelButton:
                Host().SetCheck(c.id, settings.*c.field == c.level);
                break;
            case OptionKind::CheckBox:
                Host().SetCheck(c.id, settings.*c.field != 0);
                break;
            case OptionKind::Switch: {
                bool on = c.field ? settings.*c.field != 0 : AnyBoxOn(c.id);
                Host().SetCheck(c.id, on);
                if (!on) SetBoxesOf(c.id, false);
                break;
            }
        }
    }
    ExchangeEdits(false);
    return true;
}

void COptionsDialog::OnOK() {
    if (!ExchangeEdits(true)) return;
    const int32_t difficulty = settings.difficulty;
    for (size_t i = 0; i < std::size(CONTROLS); ++i) {
        const OptionControl& c = CONTROLS[i];
        switch (c.kind) {
            case OptionKind::Edit:
                settings.*c.field = shown_[i];
                break;
            case OptionKind::CustomEdit:
                // A preset takes its fixed numbers, not what its read-only edits show.
                if (IsPreset(difficulty))
                    settings.*c.field = PresetNumbers(difficulty).*c.field;
                else if (difficulty == DIFFICULTY_CUSTOM)
                    settings.*c.field = shown_[i];
                break;
            case OptionKind::CheckBox:
            case OptionKind::Switch:
                if (c.field) settings.*c.field = Checked(c.id);
                break;
            case OptionKind::PresetEdit:
            case OptionKind::LevelButton:
                break;
        }
    }
    EndDialog(IDOK);
}

void COptionsDialog::OnCommand(int controlId) {
    for (const OptionControl& c : CONTROLS) {
        if (c.id != controlId) continue;
        if (c.kind == OptionKind::LevelButton) SelectLevel(c.level);
        if (c.kind == OptionKind::CheckBox) settings.*c.field = Checked(c.id);
        if (c.kind == OptionKind::Switch) {
            int32_t on = Checked(c.id);
            if (c.field) settings.*c.field = on;
            SetBoxesOf(c.id, on != 0);
        }
    }
}

void COptionsDialog::SelectLevel(int32_t difficulty) {
    settings.difficulty = difficulty;
    for (const OptionControl& c : CONTROLS)
        if (c.kind == OptionKind::CustomEdit) Host().Enable(c.id, difficulty == DIFFICULTY_CUSTOM);
}

void COptionsDialog::SetBoxesOf(int switchId, bool on) {
    for (const OptionControl& c : CONTROLS) {
        if (c.kind != OptionKind::CheckBox || c.switchId != switchId) continue;
        Host().SetCheck(c.id, on);
        Host().Enable(c.id, on);
        settings.*c.field = on ? 1 : 0;
    }
}

bool COptionsDialog::AnyBoxOn(int switchId) const {
    for (const OptionControl& c : CONTROLS)
        if (c.kind == OptionKind::CheckBox && c.switchId == switchId && settings.*c.field != 0)
            return true;
    return false;
}

}  // namespace velmo
