// One game's flow, apart from any window: the rules' state, the options in force, the kept game,
// the hint's mark and the generator the rules draw from. It takes what the player asks for (a
// press on a cell, a command), plays the scenes the rules describe on a screen and tells its
// listeners what happened, in order. Whatever it asks of the player goes through its dialogs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/GameDialogs.h"
#include "app/GameEvents.h"
#include "app/GameRecords.h"
#include "app/KeptGame.h"
#include "audio/MusicOperations.h"
#include "game/BoardPresses.h"
#include "game/GameEnv.h"
#include "game/TurnHistory.h"
#include "platform/Media.h"
#include "platform/Random.h"
#include "ui/ScenePlayer.h"

namespace velmo {

// What a game's scenes are played on, and where a board cell is drawn anew with its frames.
class IGameScreen : public IBoardScreen {
  public:
    virtual void RedrawCell(int col, int row) = 0;
};

class CGameSession final : private IGameEnv {
  public:
    using Listener = std::function<void(const GameEvent&)>;

    CGameSession(IMedia& media, IGameScreen& screen, IGameDialogs& dialogs);

    GameRecords& Records() { return records_; }
    const GameRecords& Records() const { return records_; }
    CMusicOperations& Music() { return music_; }
    // Each listener hears every event once the ones before it have heard it; an event raised
    // while one is being heard follows it.
    void Subscribe(Listener listener);

    // The start-up: finds the game folder, clears what cut-short saves left there and puts the
    // settings into force. The skin comes next, then Begin.
    void OpenGameFolder();
    // Between games, the idle picture; then the kept game goes on, when asked to.
    void Begin(bool takeUpKeptGame);
    // The program ends: the game in play is kept, the music closed.
    void End();

    // A left (RouteEnd) or right (Waypoint) press on a board cell of a running game.
    void PressCell(int col, int row, RoutePointKind kind);
    // The animation timer's tick.
    void Tick();
    void Activate(bool active);

    // The commands.
    bool MayEndCurrentGame();
    void OnNewGame();
    void OnHint();
    void OnQuickSave();
    void OnQuickLoad();
    void OnSaveAs();
    void OnLoad();
    // Takes back the last turn, or brings the one taken back again; each is enabled only when
    // there is such a turn in the game in play.
    bool CanUndo() const;
    bool CanRedo() const;
    void OnUndo();
    void OnRedo();

    // Starts a game unless the game is idle, when it draws the idle picture; reports a board
    // that its first balls filled.
    TurnOutcome NewGame();
    // The dialogs of a full board, then the idle picture.
    void GameOver();
    void RedrawAll();

    // The settings file: read, or written with what is in force when it cannot be read.
    void ReadOrWriteOptions();
    bool SaveOptions();
    void ReportOptionsFileError();
    void TakeDelaysIntoForce(bool withNewBallsDelay);

  private:
    // IGameEnv.
    const AnimationDelays& Delays() const override { return records_.delays; }
    uint32_t Now() override { return media_.TimeGetTime(); }
    int64_t CalendarSeconds() override { return media_.CalendarSeconds(); }
    CRandom& Random() override { return random_; }

    void Emit(GameEvent event);
    // Plays a turn of the rules; its moves and landed balls are told once it is over. A move is
    // recorded for undo when the game as it was before the turn's press is given.
    TurnOutcome Play(Turn turn, const BoardView* before = nullptr);
    void ActOn(TurnOutcome outcome);
    // The kept game and the music follow what happened.
    void KeepAfter(const GameEvent& event);
    void MusicAfter(const GameEvent& event);
    void KeepTheGame();
    // Tells the player, once a run, that the game cannot be kept or what took its name.
    void ShowKeptGameWarning();
    void TakeUpKeptGame();
    void ShowFrame(CellFrame& frame, CellPos cell);
    void HideFrame(CellFrame& frame);
    // The hint's whole route over the board, gone at the next press as its end's frame.
    void ShowHintPath(HintPath path);
    void HideHintPath();
    // An undone or redone turn: the board drawn whole at once, without the frames of a hint or
    // a refusal; the keyboard's cursor stays where it is.
    void ShowBoardAnew();
    // The game in play as its files hold it, its marks behind the record.
    Bytes SavedBytes() const;
    void WriteSavedGame(const std::string& path);
    // Reads and checks the file, asks before a running game is replaced (before reading when
    // `askBeforeReading`), then puts the saved game into force.
    void LoadSavedGame(const std::string& path, bool askBeforeReading);
    void PutIntoForce(const SavedGame& saved);

    IMedia& media_;
    IGameScreen& screen_;
    IGameDialogs& dialogs_;
    GameRecords records_;
    CRandom random_;
    CMusicOperations music_;
    CKeptGame kept_;
    CTurnHistory history_;  // the game in play's turns, from its start or its load
    std::vector<Listener> listeners_;
    std::deque<GameEvent> pending_;
    bool telling_ = false;
};

}  // namespace velmo
