#include "app/GameDialog.h"

#include <utility>

#include "app/GameCommands.h"
#include "audio/SoundFiles.h"
#include "game/BoardPresses.h"
#include "game/Spawning.h"
#include "platform/FileIo.h"
#include "platform/Paths.h"
#include "settings/DifficultyInForce.h"
#include "settings/OptionsFile.h"

namespace velmo {

namespace {
constexpr const char* CANCEL_GAME_QUESTION = "Do you want to cancel current game ?";
}

CGameDialog::CGameDialog(IWindow& window, IMedia& media)
    : window_(window), media_(media), music_(records_.music, records_.options, media, random_) {}

CGameDialog::~CGameDialog() = default;

void CGameDialog::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon) {
    window_.MessageBox({text, caption, icon, MsgButtons::Ok});
}

bool CGameDialog::AskCancelCurrentGame() {
    return window_.MessageBox(
               {CANCEL_GAME_QUESTION, "Attention", MsgIcon::Question, MsgButtons::YesNo}) == IDYES;
}

void CGameDialog::ReportOptionsFileError() {
    ShowMessage("I/O Error accessing " + records_.gameFolder + OPTIONS_FILE_NAME, "Error",
                MsgIcon::Warning);
    window_.PostQuitMessage(0);
}

bool CGameDialog::LoadOptions() {
    return velmo::LoadOptions(records_.gameFolder, records_.options) != 0;
}

bool CGameDialog::SaveOptions() {
    return velmo::SaveOptions(records_.gameFolder, records_.options) != 0;
}

void CGameDialog::ReadOrWriteOptions() {
    if (!LoadOptions() && !SaveOptions()) ReportOptionsFileError();
}

bool CGameDialog::FindGameFolder() {
    records_.gameFolder.clear();
    records_.gameFolder = CurrentFolder();
    if (records_.gameFolder.empty()) return false;
    if (records_.gameFolder.back() != '/') records_.gameFolder += '/';
    return true;
}

void CGameDialog::TakeDelaysIntoForce(bool withNewBallsDelay) {
    velmo::TakeDelaysIntoForce(records_.delays, records_.options, withNewBallsDelay);
}

void CGameDialog::OnInitDialog() {
    records_.layout = Layout{};
    records_.options = GameOptions{};
    records_.state.gameIdle = true;
    records_.music.musicPlaying = false;
    for (int32_t& b : records_.buttonStates) b = BUTTON_NORMAL;
    records_.gameFolder.clear();

    if (!FindGameFolder()) {
        ShowMessage("I/O Error accessing hard disc", "Error", MsgIcon::Warning);
        window_.PostQuitMessage(0);
    } else {
        // Left by saves that a kill cut short.
        RemoveStaleTemporaries(records_.gameFolder, media_.CalendarSeconds());
    }
    ReadOrWriteOptions();
    TakeDelaysIntoForce(true);
    TakeDifficultyIntoForce(records_.state, records_.options, true);

    LoadSkinAtStartup();
    backBuffer_ = std::make_unique<CBackBuffer>(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT,
                                                BACK_BUFFER_ALIGNED_COLUMN);
    window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);
    NewGame();  // between games: the idle picture
    TakeUpKeptGame();
}

// Every end of the program comes here: Escape, Exit, the close box, a signal of the session.
void CGameDialog::OnDestroy() {
    KeepTheGame();
    music_.CloseMusic();
    records_.skin = SkinImages{};
    backBuffer_.reset();
    window_.KillTimer();
}

void CGameDialog::OnCancel() {
    window_.PostQuitMessage(0);
}

TurnOutcome CGameDialog::NewGame() {
    GameState& state = records_.state;
    ForgetBoardFrames(records_);
    if (state.gameIdle) WriteIdlePicture(state);
    ResetGameState(state);
    if (!state.gameIdle) {
        records_.hintShown = false;
        state.board.fill(EMPTY_CELL);
        ReadOrWriteOptions();
        TakeDifficultyIntoForce(state, records_.options, false);
        TakeDelaysIntoForce(false);
        if (records_.options.GameMusicOn()) music_.StartRandomTrack();
        window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);  // it rests between games
        // A board that the first balls fill has been drawn full, and the game ends at once.
        if (Play(PlaceFirstBalls(state, *this)) == TurnOutcome::BoardFull)
            return TurnOutcome::BoardFull;
    }
    RedrawAll();
    return TurnOutcome::Continues;
}

void CGameDialog::StartGame() {
    records_.state.gameIdle = false;
    const TurnOutcome outcome = NewGame();
    if (outcome == TurnOutcome::Continues) KeepTheGame();
    ActOn(outcome);
}

TurnOutcome CGameDialog::Play(Turn turn) {
    return PlayTurn(records_.state, *this, *this, std::move(turn));
}

void CGameDialog::PressOnBoard(int col, int row) {
    const Grid before = records_.state.board;
    const TurnOutcome outcome = PressBoardCell(col, row, RoutePointKind::RouteEnd);
    // Only a move changes the board: its balls have travelled and the new ones have come.
    if (outcome == TurnOutcome::Continues && records_.state.board != before) KeepTheGame();
    ActOn(outcome);
}

// A full board is not kept: a crash in the dialogs of game over must not bring it back.
void CGameDialog::ActOn(TurnOutcome outcome) {
    if (outcome != TurnOutcome::BoardFull) return;
    kept_.Forget();
    GameOver();
}

bool CGameDialog::MayEndCurrentGame() {
    return records_.state.gameIdle || AskCancelCurrentGame();
}

void CGameDialog::OnNewGame() {
    StartGame();
}

void CGameDialog::OnExit() {
    window_.PostQuitMessage(0);
}

void CGameDialog::OnFullScreen() {
    window_.ToggleFullScreen();
}

void CGameDialog::PlayFile(const std::string& name) {
    media_.PlaySoundAsync(records_.gameFolder + name);
}

void CGameDialog::PlaySound(GameSound sound) {
    const SoundEffect& effect = EffectOf(sound);
    if (effect.PlaysWith(records_.options)) PlayFile(effect.file);
}

void CGameDialog::Sleep(int32_t ms) {
    if (ms > 0) media_.Sleep(ms);
}

void CGameDialog::OnLButtonDown(int x, int y) {
    if (!records_.state.appActive) return;
    PressPanelButtons(x, y);
    OnBoardLButtonDown(x, y);
}

void CGameDialog::OnLButtonUp(int x, int y) {
    if (!records_.state.appActive) return;
    ReleasePanelButtons(x, y);
}

void CGameDialog::PressPanelButtons(int x, int y) {
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i) {
        if (!HitsButton(records_.layout.buttonRects[i], x, y)) continue;
        records_.buttonStates[i] = BUTTON_PRESSED;
        DrawPanelButtons();
        PlayFile(CLICK_SOUND.file);
    }
}

void CGameDialog::ReleasePanelButtons(int x, int y) {
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i)
        if (HitsButton(records_.layout.buttonRects[i], x, y)) RunCommand(*CommandOfButton(i), i);
}

}  // namespace velmo
