// The Options dialog: the animation delays, the difficulty with its numbers, the coming-balls
// preview and the music and sound switches, edited on a copy of the settings.
#pragma once

#include <cstdint>
#include <vector>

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

  private:
    // The edits <-> shown_; false when a value was refused (its message shown, its edit
    // focused).
    bool ExchangeEdits(bool saveAndValidate);
    void SelectLevel(int32_t difficulty);
    // Sets or clears, and enables or disables, the boxes under a switch with their settings.
    void SetBoxesOf(int switchId, bool on);
    bool AnyBoxOn(int switchId) const;
    int32_t Checked(int id) { return Host().GetCheck(id) ? 1 : 0; }

    std::vector<int32_t> shown_;  // what each edit shows, by its row in the control table
};

}  // namespace velmo
