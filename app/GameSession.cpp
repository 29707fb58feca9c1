/*
 * Runs a game from start-up to end: OpenGameFolder, Begin, then presses, commands and ticks, and
 * last End. A press or a new game yields a turn, which Play carries through on the screen while
 * noting its moves and landed balls. These become events once the turn is over, and Emit hands
 * them to the listeners, the session's own KeepAfter and MusicAfter first. A turn that fills the
 * board leads through ActOn to GameOver.
 */
#include "app/GameSession.h"

#include <optional>
#include <utility>

#include "game/RouteRefusal.h"
#include "game/Spawning.h"
#include "platform/FileIo.h"
#include "platform/Paths.h"
#include "platform/Translate.h"
#include "settings/DifficultyInForce.h"
#include "settings/OptionsFile.h"
#include "ui/AnimationTick.h"

namespace velmo {

// music_ takes references to records_ and random_, which the class declares before it and which
// are therefore built first; keep that order. The listeners capture `this`, so the session must
// stay at one address.
CGameSession::CGameSession(IMedia& media, IGameScreen& screen, IGameDialogs& dialogs)
    : media_(media),
      screen_(screen),
      dialogs_(dialogs),
      music_(records_.music, records_.options, media, random_) {
    Subscribe([this](const GameEvent& event) { KeepAfter(event); });
    Subscribe([this](const GameEvent& event) { MusicAfter(event); });
}

void CGameSession::Subscribe(Listener listener) {
    listeners_.push_back(std::move(listener));
}

// KeepAfter, hearing BallsLanded, emits GameKept from inside this loop. The nested call only
// queues it and returns, so MusicAfter still hears BallsLanded before anyone hears GameKept.
void CGameSession::Emit(GameEvent event) {
    pending_.push_back(std::move(event));
    if (telling_) return;
    telling_ = true;
    while (!pending_.empty()) {
        const GameEvent next = std::move(pending_.front());
        pending_.pop_front();
        // A listener must not call Subscribe: growing listeners_ would invalidate this loop.
        for (const Listener& listener : listeners_) listener(next);
    }
    telling_ = false;
}

void CGameSession::ReportOptionsFileError() {
    dialogs_.ShowMessage(
        Fill(Tr("I/O Error accessing %1"), {records_.gameFolder + OPTIONS_FILE_NAME}), Tr("Error"),
        MsgIcon::Warning);
    dialogs_.EndProgram();
}

// The free function returns nonzero on success. It needs the velmo:: because the member of the
// same name hides it.
bool CGameSession::SaveOptions() {
    return velmo::SaveOptions(records_.gameFolder, records_.options) != 0;
}

void CGameSession::ReadOrWriteOptions() {
    if (velmo::LoadOptions(records_.gameFolder, records_.options) == 0 && !SaveOptions())
        ReportOptionsFileError();
}

void CGameSession::TakeDelaysIntoForce(bool withNewBallsDelay) {
    velmo::TakeDelaysIntoForce(records_.delays, records_.options, withNewBallsDelay);
}

void CGameSession::OpenGameFolder() {
    records_.layout = Layout{};
    records_.options = GameOptions{};
    // Begin's NewGame reads this flag, and so draws the idle picture instead of starting a game.
    records_.state.gameIdle = true;
    records_.music.musicPlaying = false;
    for (int32_t& b : records_.buttonStates) b = BUTTON_NORMAL;
    records_.gameFolder = CurrentFolder();
    // "/home/a" becomes "/home/a/", while the root "/" stays as it is.
    if (!records_.gameFolder.empty() && records_.gameFolder.back() != '/')
        records_.gameFolder += '/';
    if (records_.gameFolder.empty()) {
        dialogs_.ShowMessage(Tr("I/O Error accessing hard disc"), Tr("Error"), MsgIcon::Warning);
        dialogs_.EndProgram();
    } else {
        // Left by saves that a kill cut short.
        RemoveStaleTemporaries(records_.gameFolder, CalendarSeconds());
    }
    // The delays and the difficulty are taken from the options, so the file must be read before
    // the two calls below.
    ReadOrWriteOptions();
    TakeDelaysIntoForce(true);
    TakeDifficultyIntoForce(records_.state, records_.options, true);
}

void CGameSession::Begin(bool takeUpKeptGame) {
    NewGame();  // between games: the idle picture
    if (takeUpKeptGame) TakeUpKeptGame();
}

// Every end of the program comes here: Escape, Exit, the close box, a signal of the session.
void CGameSession::End() {
    // Keeping the game emits an event that MusicAfter hears too, so the music is closed after it.
    KeepTheGame();
    music_.CloseMusic();
}

// gameIdle, set by the caller, chooses between the idle picture and a real game. It is tested
// again after ResetGameState, which must therefore leave it alone.
TurnOutcome CGameSession::NewGame() {
    GameState& state = records_.state;
    ForgetBoardFrames(records_);
    if (state.gameIdle) WriteIdlePicture(state);
    ResetGameState(state);
    records_.animation = AnimationState{};
    history_.Clear();
    if (!state.gameIdle) {
        records_.hintShown = false;
        records_.undoUsed = false;
        state.board.fill(EMPTY_CELL);
        // Read anew for each game, before the first balls are placed, so they fall under the
        // difficulty in force for this game.
        ReadOrWriteOptions();
        TakeDifficultyIntoForce(state, records_.options, false);
        TakeDelaysIntoForce(false);
        // Told before the first balls are played, so listeners hear of the start before the
        // landing. That turn is played without a `before`, which keeps it out of the undo history.
        Emit(GameStarted{});
        // A board that the first balls fill has been drawn full, and the game ends at once.
        if (Play(PlaceFirstBalls(state, *this)) == TurnOutcome::BoardFull)
            return TurnOutcome::BoardFull;
    }
    RedrawAll();
    return TurnOutcome::Continues;
}

void CGameSession::OnNewGame() {
    records_.state.gameIdle = false;
    ActOn(NewGame());
}

bool CGameSession::MayEndCurrentGame() {
    return records_.state.gameIdle || dialogs_.AskCancelCurrentGame();
}

void CGameSession::RedrawAll() {
    screen_.ShowWhole(records_.state);
}

// A move's turn goes into the history, with the game `before` the press that made it, once its
// new balls have come; the move that fills the board is never taken back.
TurnOutcome CGameSession::Play(Turn turn, const BoardView* before) {
    // Events wait here because boardFull is known only when FinishTurn returns. The history is
    // settled before they are emitted, so a listener finds it up to date.
    std::vector<GameEvent> done;
    const TurnOutcome outcome = FinishTurn(
        records_.state, *this, std::move(turn),
        [&](const Turn& part) { PlayPart(part, records_.animation, *this, screen_); },
        [&](const Turn& part) {
            if (part.move) done.emplace_back(*part.move);
            if (part.landed) done.emplace_back(*part.landed);
        });
    for (GameEvent& event : done) {
        if (auto* landed = std::get_if<BallsLanded>(&event))
            landed->boardFull = outcome == TurnOutcome::BoardFull;
        const auto* move = std::get_if<MoveMade>(&event);
        if (move && before && outcome == TurnOutcome::Continues)
            history_.Record(*before, move->from, ViewOf(records_.state));
    }
    if (outcome == TurnOutcome::BoardFull) history_.Clear();
    for (GameEvent& event : done) Emit(std::move(event));
    return outcome;
}

void CGameSession::ActOn(TurnOutcome outcome) {
    if (outcome == TurnOutcome::BoardFull) GameOver();
}

void CGameSession::PressCell(int col, int row, RoutePointKind kind) {
    HideFrame(records_.hintEnd);
    HideHintPath();
    HideFrame(records_.refusal);
    GameState& state = records_.state;
    // The refusal and the view for undo are both taken before Play, since the press changes the
    // state they describe.
    const std::optional<RouteRefusal> refusal = RefusalOfPress(state, col, row, kind);
    const BoardView before = ViewOf(state);  // the press itself may move a ball
    const TurnOutcome outcome =
        Play(kind == RoutePointKind::RouteEnd ? BoardLeftPress(state, *this, col, row)
                                              : BoardRightPress(state, *this, col, row),
             &before);
    if (refusal) {
        ShowFrame(records_.refusal, refusal->cell);
        const bool tooFew = refusal->reason == RefusalReason::TooFewBalls;
        // The ball count goes along only with TooFewBalls: if curMinJumpBalls is 3, that refusal
        // carries 3 and one for another reason carries 0.
        Emit(RouteRefused{refusal->cell, refusal->reason, tooFew ? state.curMinJumpBalls : 0});
    }
    ActOn(outcome);
}

// A CellFrame remembers one cell, so the old one is hidden first; overwriting it would leave its
// frame painted on the board.
void CGameSession::ShowFrame(CellFrame& frame, CellPos cell) {
    HideFrame(frame);
    frame = {true, cell.col, cell.row, Now()};
    screen_.RedrawCell(cell.col, cell.row);
}

void CGameSession::HideFrame(CellFrame& frame) {
    if (!frame.shown) return;
    frame.shown = false;
    screen_.RedrawCell(frame.col, frame.row);
}

void CGameSession::ShowHintPath(HintPath path) {
    HideHintPath();
    records_.hintPath = std::move(path);
    records_.hintPath.shown = true;
    for (CellPos cell : CellsUnder(records_.hintPath)) screen_.RedrawCell(cell.col, cell.row);
}

void CGameSession::HideHintPath() {
    // The cells are collected while the route still counts as shown and redrawn after the flag is
    // cleared, so the redraw leaves the route out.
    const std::vector<CellPos> cells = CellsUnder(records_.hintPath);
    records_.hintPath.shown = false;
    for (CellPos cell : cells) screen_.RedrawCell(cell.col, cell.row);
}

void CGameSession::Tick() {
    const CellFrame& refusal = records_.refusal;
    // Measured from the time ShowFrame stored, so the frame goes at the first tick on which
    // REFUSAL_FRAME_MS or more have passed. The hint's frame has no such limit and waits for a
    // press.
    if (refusal.shown && Now() - refusal.shownAt >= REFUSAL_FRAME_MS) HideFrame(records_.refusal);
    const auto play = [&](const Scene& scene) { PlayScene(scene, screen_); };
    // The music clock advances only on ticks that AnimationTick accepts by returning true.
    if (!AnimationTick(records_.state, records_.animation, *this, play)) return;
    music_.MusicClockTick();
}

void CGameSession::Activate(bool active) {
    records_.animation.appActive = active;
    music_.OnActivateApp(active, records_.state.gameIdle);
}

}  // namespace velmo
