#include "settings/OptionsDialog.h"

#include <utility>

#include "resources/OptionsTemplate.h"

namespace velmo {

namespace {
constexpr int CUSTOM = 3;  // column of the Custom level
constexpr int32_t MIN_DELAY = 10, MAX_DELAY = 10000;
}  // namespace

COptionsDialog::COptionsDialog() : CDialog(OptionsTemplate()) {}

bool COptionsDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(Host(), saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void COptionsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Integer(IDC_BALLS_DELAY, ballsDelayValue, MIN_DELAY, MAX_DELAY);
    dx.Integer(IDC_CROSS_DELAY, crossDelayValue, MIN_DELAY, MAX_DELAY);
    dx.Integer(IDC_MOVE_DELAY, moveDelayValue, MIN_DELAY, MAX_DELAY);
    // The preset columns only show their numbers; the Custom column is checked whichever
    // level is chosen.
    dx.Integer(IDC_EASY_MIN_JUMP, minJumpValues[0]);
    dx.Integer(IDC_HARD_MIN_JUMP, minJumpValues[2]);
    dx.Integer(IDC_NORMAL_MIN_JUMP, minJumpValues[1]);
    dx.Integer(IDC_CUSTOM_MIN_JUMP, minJumpValues[CUSTOM], 2, 5);
    dx.Integer(IDC_EASY_COLORS, colorValues[0]);
    dx.Integer(IDC_NORMAL_COLORS, colorValues[1]);
    dx.Integer(IDC_HARD_COLORS, colorValues[2]);
    dx.Integer(IDC_CUSTOM_COLORS, colorValues[CUSTOM], 2, 7);
    dx.Integer(IDC_EASY_BALLS_PER_TURN, ballsPerTurnValues[0]);
    dx.Integer(IDC_NORMAL_BALLS_PER_TURN, ballsPerTurnValues[1]);
    dx.Integer(IDC_HARD_BALLS_PER_TURN, ballsPerTurnValues[2]);
    dx.Integer(IDC_CUSTOM_BALLS_PER_TURN, ballsPerTurnValues[CUSTOM], 1, 7);
    dx.Radio({IDC_LEVEL_EASY, IDC_LEVEL_NORMAL, IDC_LEVEL_HARD, IDC_LEVEL_CUSTOM}, levelIndex);
    dx.Integer(IDC_NEW_BALLS_DELAY, newBallsDelayValue, MIN_DELAY, MAX_DELAY);
}

bool COptionsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    ballsDelayValue = settings.ballsAnimationDelay;
    crossDelayValue = settings.crossAnimationDelay;
    moveDelayValue = settings.moveAnimationDelay;
    newBallsDelayValue = settings.newBallsAnimationDelay;
    for (int level = 0; level < CUSTOM; ++level) {
        colorValues[level] = DIFFICULTY_PRESETS[level].colorCount;
        ballsPerTurnValues[level] = DIFFICULTY_PRESETS[level].ballsPerTurn;
        minJumpValues[level] = DIFFICULTY_PRESETS[level].minJumpBalls;
    }
    bool custom = settings.difficulty == DIFFICULTY_CUSTOM;
    colorValues[CUSTOM] = custom ? settings.colorCount : 3;
    ballsPerTurnValues[CUSTOM] = custom ? settings.ballsPerTurn : 3;
    minJumpValues[CUSTOM] = custom ? settings.minJumpBalls : 2;
    for (int id : {IDC_CUSTOM_COLORS, IDC_CUSTOM_BALLS_PER_TURN, IDC_CUSTOM_MIN_JUMP})
        Host().Enable(id, custom);
    if (settings.difficulty >= DIFFICULTY_EASY && settings.difficulty <= DIFFICULTY_CUSTOM)
        levelIndex = settings.difficulty - 1;

    IDialogHost& host = Host();
    host.SetCheck(IDC_SHOW_NEXT_ON_PANEL, settings.showNextOnPanel != 0);
    host.SetCheck(IDC_SHOW_NEXT_ON_FIELD, settings.showNextOnField != 0);
    host.SetCheck(IDC_MUSIC_SWITCH, settings.musicEnabled != 0);
    host.SetCheck(IDC_GAME_MUSIC, settings.gameMusic != 0);
    host.SetCheck(IDC_GAME_OVER_MUSIC, settings.gameOverMusic != 0);
    if (settings.musicEnabled == 0) {
        SetSwitches({IDC_GAME_MUSIC, IDC_GAME_OVER_MUSIC}, false);
        settings.gameMusic = settings.gameOverMusic = 0;
    }
    bool anySound =
        settings.moveBallSound != 0 || settings.newBallsSound != 0 || settings.selectBallSound != 0;
    host.SetCheck(IDC_SOUND_SWITCH, anySound);
    host.SetCheck(IDC_MOVE_BALL_SOUND, settings.moveBallSound != 0);
    host.SetCheck(IDC_NEW_BALLS_SOUND, settings.newBallsSound != 0);
    host.SetCheck(IDC_SELECT_BALL_SOUND, settings.selectBallSound != 0);
    if (!anySound) {
        SetSwitches({IDC_MOVE_BALL_SOUND, IDC_NEW_BALLS_SOUND, IDC_SELECT_BALL_SOUND}, false);
        settings.moveBallSound = settings.newBallsSound = settings.selectBallSound = 0;
    }
    UpdateData(false);
    return true;
}

void COptionsDialog::OnOK() {
    if (!UpdateData(true)) return;
    settings.ballsAnimationDelay = ballsDelayValue;
    settings.crossAnimationDelay = crossDelayValue;
    settings.moveAnimationDelay = moveDelayValue;
    settings.newBallsAnimationDelay = newBallsDelayValue;
    // The presets come from the fixed numbers, not from what their read-only edits show.
    if (settings.difficulty >= DIFFICULTY_EASY && settings.difficulty <= DIFFICULTY_HARD) {
        const DifficultyNumbers& preset = DIFFICULTY_PRESETS[settings.difficulty - 1];
        settings.colorCount = preset.colorCount;
        settings.ballsPerTurn = preset.ballsPerTurn;
        settings.minJumpBalls = preset.minJumpBalls;
    } else if (settings.difficulty == DIFFICULTY_CUSTOM) {
        settings.colorCount = colorValues[CUSTOM];
        settings.ballsPerTurn = ballsPerTurnValues[CUSTOM];
        settings.minJumpBalls = minJumpValues[CUSTOM];
    }
    settings.showNextOnField = Checked(IDC_SHOW_NEXT_ON_FIELD);
    settings.showNextOnPanel = Checked(IDC_SHOW_NEXT_ON_PANEL);
    settings.musicEnabled = Checked(IDC_MUSIC_SWITCH);
    settings.gameMusic = Checked(IDC_GAME_MUSIC);
    settings.gameOverMusic = Checked(IDC_GAME_OVER_MUSIC);
    settings.moveBallSound = Checked(IDC_MOVE_BALL_SOUND);
    settings.newBallsSound = Checked(IDC_NEW_BALLS_SOUND);
    settings.selectBallSound = Checked(IDC_SELECT_BALL_SOUND);
    EndDialog(IDOK);
}

void COptionsDialog::OnCommand(int controlId) {
    using Handler = void (COptionsDialog::*)();
    static constexpr std::pair<int, Handler> handlers[] = {
        {IDC_LEVEL_EASY, &COptionsDialog::OnLevelEasy},
        {IDC_LEVEL_NORMAL, &COptionsDialog::OnLevelNormal},
        {IDC_LEVEL_HARD, &COptionsDialog::OnLevelHard},
        {IDC_LEVEL_CUSTOM, &COptionsDialog::OnLevelCustom},
        {IDC_SHOW_NEXT_ON_PANEL, &COptionsDialog::OnShowNextOnPanel},
        {IDC_SHOW_NEXT_ON_FIELD, &COptionsDialog::OnShowNextOnField},
        {IDC_MUSIC_SWITCH, &COptionsDialog::OnMusicSwitch},
        {IDC_GAME_MUSIC, &COptionsDialog::OnGameMusic},
        {IDC_GAME_OVER_MUSIC, &COptionsDialog::OnGameOverMusic},
        {IDC_SOUND_SWITCH, &COptionsDialog::OnSoundSwitch},
        {IDC_MOVE_BALL_SOUND, &COptionsDialog::OnMoveBallSound},
        {IDC_NEW_BALLS_SOUND, &COptionsDialog::OnNewBallsSound},
        {IDC_SELECT_BALL_SOUND, &COptionsDialog::OnSelectBallSound},
    };
    for (const auto& [id, handler] : handlers)
        if (id == controlId) (this->*handler)();
}

void COptionsDialog::SelectLevel(int32_t difficulty) {
    levelIndex = difficulty - 1;
    settings.difficulty = difficulty;
    bool custom = difficulty == DIFFICULTY_CUSTOM;
    for (int id : {IDC_CUSTOM_COLORS, IDC_CUSTOM_BALLS_PER_TURN, IDC_CUSTOM_MIN_JUMP})
        Host().Enable(id, custom);
}

void COptionsDialog::SetSwitches(std::initializer_list<int> ids, bool on) {
    for (int id : ids) {
        Host().SetCheck(id, on);
        Host().Enable(id, on);
    }
}

void COptionsDialog::OnLevelEasy() {
    SelectLevel(DIFFICULTY_EASY);
}
void COptionsDialog::OnLevelNormal() {
    SelectLevel(DIFFICULTY_NORMAL);
}
void COptionsDialog::OnLevelHard() {
    SelectLevel(DIFFICULTY_HARD);
}
void COptionsDialog::OnLevelCustom() {
    SelectLevel(DIFFICULTY_CUSTOM);
}
void COptionsDialog::OnShowNextOnPanel() {
    settings.showNextOnPanel = Checked(IDC_SHOW_NEXT_ON_PANEL);
}
void COptionsDialog::OnShowNextOnField() {
    settings.showNextOnField = Checked(IDC_SHOW_NEXT_ON_FIELD);
}

void COptionsDialog::OnMusicSwitch() {
    int32_t on = Checked(IDC_MUSIC_SWITCH);
    SetSwitches({IDC_GAME_MUSIC, IDC_GAME_OVER_MUSIC}, on != 0);
    settings.musicEnabled = settings.gameMusic = settings.gameOverMusic = on;
}

void COptionsDialog::OnGameMusic() {
    settings.gameMusic = Checked(IDC_GAME_MUSIC);
}
void COptionsDialog::OnGameOverMusic() {
    settings.gameOverMusic = Checked(IDC_GAME_OVER_MUSIC);
}

// The switch has no setting of its own: it only sets or clears the three sounds together.
void COptionsDialog::OnSoundSwitch() {
    int32_t on = Checked(IDC_SOUND_SWITCH);
    SetSwitches({IDC_MOVE_BALL_SOUND, IDC_NEW_BALLS_SOUND, IDC_SELECT_BALL_SOUND}, on != 0);
    settings.moveBallSound = settings.newBallsSound = settings.selectBallSound = on;
}

void COptionsDialog::OnMoveBallSound() {
    settings.moveBallSound = Checked(IDC_MOVE_BALL_SOUND);
}
void COptionsDialog::OnNewBallsSound() {
    settings.newBallsSound = Checked(IDC_NEW_BALLS_SOUND);
}
void COptionsDialog::OnSelectBallSound() {
    settings.selectBallSound = Checked(IDC_SELECT_BALL_SOUND);
}

}  // namespace velmo
