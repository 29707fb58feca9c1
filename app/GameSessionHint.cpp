// The hint: the best jump move on the board, laid as the player's own presses would lay it
// but for its last point, which is framed for the player to press.
#include "app/GameSession.h"
#include "game/BestRoute.h"
#include "platform/Translate.h"

namespace velmo {

void CGameSession::OnHint() {
    GameState& state = records_.state;
    // Shown already: a held key lays nothing twice.
    if (state.gameIdle || !records_.animation.appActive || records_.hintEnd.shown) return;
    const BestRoute best = FindBestRoute(state);
    if (!best.found) {
        Emit(NoHintFound{best.complete});
        return;
    }
    records_.hintShown = true;
    HideFrame(records_.refusal);
    Play(BoardLeftPress(state, *this, best.ball.col, best.ball.row));
    for (size_t i = 0; i + 1 < best.points.size(); ++i)
        Play(BoardRightPress(state, *this, best.points[i].col, best.points[i].row));
    ShowFrame(records_.hintEnd, best.points.back());
    ShowHintPath(HintPathOf(state, best));
    Emit(HintShown{best.ball, best.points, best.balls, best.score, best.complete});
}

}  // namespace velmo
