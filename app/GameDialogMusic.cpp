// The game window's music operations and the activation of the application; the rules live in
// audio/MusicOperations.
#include "app/GameDialog.h"
#include "audio/MusicOperations.h"

namespace velmo {

namespace {
CMusicOperations MusicOf(CGameDialog& g) {
    return {g.music, g.options, g.Media(), g.random};
}
}  // namespace

int32_t CGameDialog::PlayMusicFile(const std::string& path) {
    return MusicOf(*this).PlayMusicFile(path);
}
int32_t CGameDialog::StopMusic() {
    return MusicOf(*this).StopMusic();
}
int32_t CGameDialog::ResumeMusic() {
    return MusicOf(*this).ResumeMusic();
}
int32_t CGameDialog::CloseMusic() {
    return MusicOf(*this).CloseMusic();
}
void CGameDialog::StartRandomTrack() {
    MusicOf(*this).StartRandomTrack();
}
void CGameDialog::MusicClockTick() {
    MusicOf(*this).MusicClockTick();
}
bool CGameDialog::PauseMusicForDialog() {
    return MusicOf(*this).PauseForDialog(state.gameIdle);
}
void CGameDialog::ResumeMusicAfterDialog(bool paused) {
    MusicOf(*this).ResumeAfterDialog(paused);
}

void CGameDialog::OnActivateApp(bool active) {
    state.appActive = active ? 1 : 0;
    MusicOf(*this).OnActivateApp(active, state.gameIdle);
}

}  // namespace velmo
