// The game window's music operations and the activation of the application.
#include "app/GameDialog.h"

namespace velmo {

int32_t CGameDialog::PlayMusicFile(const std::string&) { return options.musicEnabled; }
int32_t CGameDialog::StopMusic() { return options.musicEnabled; }
int32_t CGameDialog::ResumeMusic() { return options.musicEnabled; }
int32_t CGameDialog::CloseMusic() { return options.musicEnabled; }
void CGameDialog::StartRandomTrack() {}
void CGameDialog::MusicClockTick() {}
bool CGameDialog::PauseMusicForDialog() { return false; }
void CGameDialog::ResumeMusicAfterDialog(bool) {}

void CGameDialog::OnActivateApp(bool active) { state.appActive = active ? 1 : 0; }

}  // namespace velmo
