#include "app/GameDialog.h"

#include "app/GameCommands.h"
#include "app/TurnAnnouncements.h"
#include "app/WindowCommands.h"
#include "audio/SoundFiles.h"
#include "ui/PictureDescription.h"

namespace velmo {

namespace {
constexpr size_t MAX_KEPT_ANNOUNCEMENTS = 8;
}  // namespace

CGameDialog::CGameDialog(IWindow& window, IMedia& media)
    : window_(window),
      media_(media),
      session_(media, *this, dialogs_),
      dialogs_(window, session_.Records()),
      screen_(session_.Records(), window),
      context_{session_, screen_, window, dialogs_, media} {
    session_.Subscribe([this](const GameEvent& event) { OnGameEvent(event); });
    status_.Subscribe([this](const std::string& text) { window_.ShowStatus(text); });
}

CGameDialog::~CGameDialog() = default;

void CGameDialog::OnInitDialog() {
    session_.OpenGameFolder();
    LoadSkinAtStartup(session_, dialogs_);
    screen_.MakeBackBuffer();
    window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);
    status_.Start(window_.JumpSeen());
    // A start-up that failed touches no kept game.
    session_.Begin(!window_.QuitRequested());
}

// Every end of the program comes here: Escape, Exit, the close box, a signal of the session.
void CGameDialog::OnDestroy() {
    session_.End();
    session_.Records().skin = SkinImages{};
    screen_.DropBackBuffer();
    window_.KillTimer();
}

void CGameDialog::OnCancel() {
    window_.PostQuitMessage(0);
}

void CGameDialog::OnGameEvent(const GameEvent& event) {
    const bool begun = std::holds_alternative<GameStarted>(event) ||
                       std::holds_alternative<GameLoaded>(event) ||
                       std::holds_alternative<KeptGameTakenUp>(event);
    if (begun && !session_.Records().state.gameIdle) window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);
    const bool jumpSeen = status_.JumpSeen();
    status_.Hear(event);
    if (!jumpSeen && status_.JumpSeen()) window_.RememberJumpSeen();
    const GameRecords& r = session_.Records();
    std::string said = AnnouncementOf(event, ShippedBallNames(r.skinName, r.skinAuthor));
    if (said.empty()) return;
    if (announcements_.size() == MAX_KEPT_ANNOUNCEMENTS)
        announcements_.erase(announcements_.begin());
    announcements_.push_back(std::move(said));
}

void CGameDialog::DescribePicture(PictureWords& words) {
    const GameRecords& r = session_.Records();
    const BallNames* balls = ShippedBallNames(r.skinName, r.skinAuthor);
    velmo::DescribePicture({r.state, r.options, balls, r.cursor}, words);
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i) words.buttons[i].command = CommandOfButton(i)->id;
    words.announcements = std::move(announcements_);
    announcements_.clear();
}

// A paint always composes anew: the back buffer may hold a half-finished animation step.
void CGameDialog::OnPaint() {
    session_.RedrawAll();
}

// Between games a tick has nothing to animate and no music clock to run, so the timer rests
// until the next game starts: a window left waiting does not wake twenty times a second.
void CGameDialog::OnTimer() {
    if (session_.Records().state.gameIdle) return window_.KillTimer();
    session_.Tick();
}

void CGameDialog::OnActivateApp(bool active) {
    session_.Activate(active);
}

void CGameDialog::PlaySound(GameSound sound) {
    const GameRecords& records = session_.Records();
    const SoundEffect& effect = EffectOf(sound);
    if (effect.PlaysWith(records.options)) media_.PlaySoundAsync(records.gameFolder + effect.file);
}

void CGameDialog::Sleep(int32_t ms) {
    if (ms > 0) media_.Sleep(ms);
}

}  // namespace velmo
