// The Options dialog: the animation delays, the difficulty with its numbers, the coming-balls
// preview and the music and sound switches, edited on a copy of the settings.
#pragma once

#include <cstdint>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "settings/GameOptions.h"

namespace velmo {

class COptionsDialog : public CDialog {
  public:
    COptionsDialog();

    // The caller fills it before the run and reads it after OK; the handlers keep it up to
    // date. The skin name, the initial ball count and the table music pass through untouched.
    GameOptions settings;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int controlId) override;

    // Edits and radio group <-> the values below, in the order that decides which error shows
    // first; false when a value was refused (its message shown, its edit focused).
    bool UpdateData(bool saveAndValidate);
    void DoDataExchange(CDataExchange& dx);

    void OnLevelEasy();
    void OnLevelNormal();
    void OnLevelHard();
    void OnLevelCustom();
    void OnShowNextOnPanel();
    void OnShowNextOnField();
    void OnMusicSwitch();
    void OnGameMusic();
    void OnGameOverMusic();
    void OnSoundSwitch();
    void OnMoveBallSound();
    void OnNewBallsSound();
    void OnSelectBallSound();

    // The values shown in the edits; the level columns are Easy, Normal, Hard, Custom.
    int32_t ballsDelayValue = 0;
    int32_t crossDelayValue = 0;
    int32_t moveDelayValue = 0;
    int32_t minJumpValues[4] = {0, 0, 0, 0};
    int32_t colorValues[4] = {0, 0, 0, 0};
    int32_t ballsPerTurnValues[4] = {0, 0, 0, 0};
    int32_t levelIndex = -1;  // checked level button, -1 none
    int32_t newBallsDelayValue = 0;

  private:
    void SelectLevel(int32_t difficulty);
    int32_t Checked(int id) { return Host().GetCheck(id) ? 1 : 0; }
    void SetSwitches(std::initializer_list<int> ids, bool on);
};

}  // namespace velmo
