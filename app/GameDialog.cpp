#include "app/GameDialog.h"

#include <filesystem>
#include <system_error>

#include "game/Spawning.h"
#include "resources/ResourceIds.h"
#include "settings/OptionsFile.h"

namespace velmo {

namespace {
constexpr const char* CANCEL_GAME_QUESTION = "Do you want to cancel current game ?";
}

CGameDialog::CGameDialog(IWindow& window, IMedia& media) : window_(window), media_(media) {}

CGameDialog::~CGameDialog() = default;

void CGameDialog::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon) {
    window_.MessageBox({text, caption, icon, MsgButtons::Ok});
}

bool CGameDialog::AskCancelCurrentGame() {
    return window_.MessageBox({CANCEL_GAME_QUESTION, "Attention", MsgIcon::Question, MsgButtons::YesNo}) == IDYES;
}

void CGameDialog::ReportOptionsFileError() {
    ShowMessage("I/O Error accessing " + gameFolder + OPTIONS_FILE_NAME, "Error", MsgIcon::Warning);
    window_.PostQuitMessage(0);
}

int CGameDialog::LoadOptions() { return velmo::LoadOptions(gameFolder, options); }

int CGameDialog::SaveOptions() { return velmo::SaveOptions(gameFolder, options); }

void CGameDialog::ReadOrWriteOptions() {
    if (LoadOptions() == 0 && SaveOptions() == 0) ReportOptionsFileError();
}

int CGameDialog::FindGameFolder() {
    gameFolder.clear();
    std::error_code ec;
    std::filesystem::path current = std::filesystem::current_path(ec);
    if (ec || current.empty()) return 0;
    gameFolder = current.string();
    if (gameFolder.back() != '/') gameFolder += '/';
    return 1;
}

void CGameDialog::TakeDelaysIntoForce(bool withNewBallsDelay) {
    delays.bounceDelay = options.ballsAnimationDelay;
    delays.crossDelay = options.crossAnimationDelay;
    delays.moveDelay = options.moveAnimationDelay;
    if (withNewBallsDelay) delays.newBallsDelay = options.newBallsAnimationDelay;
}

bool CGameDialog::OnInitDialog() {
    layout = Layout{};
    options = GameOptions{};
    state.gameIdle = 1;
    music.musicPlaying = 0;
    for (int32_t& b : buttonStates) b = BUTTON_NORMAL;
    gameFolder.clear();

    if (FindGameFolder() == 0) {
        ShowMessage("I/O Error accessing hard disc", "Error", MsgIcon::Warning);
        window_.PostQuitMessage(0);
    }
    ReadOrWriteOptions();
    TakeDelaysIntoForce(true);
    TakeDifficultyIntoForce(state, options, true);

    LoadSkinAtStartup();
    backBuffer = std::make_unique<CBackBuffer>(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT);
    window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);
    NewGame();
    return true;
}

void CGameDialog::OnDestroy() {
    options.musicEnabled = CloseMusic();
    skin = SkinImages{};
    backBuffer.reset();
    window_.KillTimer();
}

void CGameDialog::OnCancel() { window_.PostQuitMessage(0); }

void CGameDialog::NewGame() {
    if (state.gameIdle == 1) WriteIdlePicture(state);
    ResetGameState(state);
    if (state.gameIdle == 0) {
        state.board.fill(EMPTY_CELL);
        ReadOrWriteOptions();
        TakeDifficultyIntoForce(state, options, false);
        TakeDelaysIntoForce(false);
        if (options.gameMusic == 1) StartRandomTrack();
        window_.SetTimer(ANIMATION_TIMER_PERIOD_MS);  // it rests between games
        PlaceInitialBalls(state, *this, state.curInitialBallCount);
        BringNewBalls(state, *this, state.curBallsPerTurn, 1);
    }
    RedrawAll();
}

void CGameDialog::OnNewGame() {
    if (state.gameIdle == 0 && !AskCancelCurrentGame()) return;
    state.gameIdle = 0;
    NewGame();
}

void CGameDialog::OnExit() { window_.PostQuitMessage(0); }

void CGameDialog::PlaySound(const std::string& name) { media_.PlaySoundAsync(gameFolder + name); }

void CGameDialog::Sleep(int32_t ms) {
    if (ms > 0) media_.Sleep(ms);
}

void CGameDialog::OnLButtonDown(int x, int y) {
    if (state.appActive != 1) return;
    PressPanelButtons(x, y);
    OnBoardLButtonDown(x, y);
}

void CGameDialog::OnLButtonUp(int x, int y) {
    if (state.appActive != 1) return;
    ReleasePanelButtons(x, y);
}

void CGameDialog::PressPanelButtons(int x, int y) {
    for (int i = 0; i < 5; ++i) {
        if (!HitsButton(layout.buttonRects[i], x, y)) continue;
        buttonStates[i] = BUTTON_PRESSED;
        DrawPanelButtons();
        PlaySound(SOUND_CLICK);  // the click plays whatever the sound settings are
    }
}

void CGameDialog::ReleasePanelButtons(int x, int y) {
    auto release = [&](int i) {
        buttonStates[i] = BUTTON_HOVER;
        DrawPanelButtons();
    };
    for (int i = 0; i < 5; ++i) {
        if (!HitsButton(layout.buttonRects[i], x, y)) continue;
        switch (i) {
            case BUTTON_START:
                if (state.gameIdle == 0 && !AskCancelCurrentGame()) return;
                release(i);
                state.gameIdle = 0;
                NewGame();
                break;
            case BUTTON_OPTIONS:
                OnOptions();
                release(i);
                break;
            case BUTTON_QUICK_SAVE:
                OnQuickSave();
                release(i);
                break;
            case BUTTON_QUICK_LOAD:
                OnQuickLoad();
                release(i);
                break;
            case BUTTON_EXIT:
                release(i);
                window_.PostQuitMessage(0);
                break;
        }
    }
}

void CGameDialog::OnKeyDown(int key) {
    if (key == VK_F1) OnHelpIndex();
    if (key == VK_F2) OnNewGame();
    if (key == VK_F3) OnSkin();
    if (key == VK_F4) OnSkinWizard();
    if (key == VK_F5) OnOptions();
    if (key == VK_ESCAPE) OnExit();
}

void CGameDialog::OnCommand(int commandId) {
    switch (commandId) {
        case ID_NEW_GAME: OnNewGame(); break;
        case ID_SKIN: OnSkin(); break;
        case ID_SKIN_WIZARD: OnSkinWizard(); break;
        case ID_OPTIONS: OnOptions(); break;
        case ID_QUICK_SAVE: OnQuickSave(); break;
        case ID_QUICK_LOAD: OnQuickLoad(); break;
        case ID_SAVE_AS: OnSaveAs(); break;
        case ID_LOAD: OnLoad(); break;
        case ID_EXIT: OnExit(); break;
        case ID_HELP_INDEX: OnHelpIndex(); break;
        case ID_ABOUT: OnAbout(); break;
        case ID_BEST_SCORES: OnBestScores(); break;
        default: break;
    }
}

}  // namespace velmo
