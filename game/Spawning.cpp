#include "game/Spawning.h"

#include <algorithm>

namespace velmo {

namespace {

// Bound on redraws for one ball; after it the first free cell is taken, so a board with very
// few empty cells can never hold the game in a loop.
constexpr int MAX_DRAWS_PER_BALL = 100000;

struct Cell {
    int col, row;
};

Cell FirstEmptyCell(const GameState& s) {
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col)
            if (s.Cell(col, row) == EMPTY_CELL) return {col, row};
    return {0, 0};
}

// Draws cells (and a colour with each when `color` is given) until `usable` accepts one.
template <typename Usable>
Cell DrawCell(const GameState& s, IGameEnv& env, int* color, Usable&& usable) {
    CRandom& rnd = env.Random();
    for (int tries = 0; tries < MAX_DRAWS_PER_BALL; ++tries) {
        Cell c{rnd.DrawModulo(9), rnd.DrawModulo(9)};
        if (color) *color = rnd.DrawModulo(s.curColorCount);
        if (usable(c)) return c;
    }
    return FirstEmptyCell(s);
}

int32_t Seconds32(IGameEnv& env) {
    return int32_t(uint32_t(env.CalendarSeconds()));
}

// Places the turn's coming balls; BoardFull when the board filled first.
TurnOutcome PlaceComingBalls(GameState& s, IGameEnv& env) {
    env.Random().Seed(uint32_t(Seconds32(env)));
    for (int i = 0; i < s.curBallsPerTurn; ++i) {
        if (CountEmptyCells(s) == 0) return TurnOutcome::BoardFull;
        bool chosen = s.nextCol[i] != EMPTY_CELL && OnBoard(s.nextCol[i], s.nextRow[i]);
        Cell c{s.nextCol[i], s.nextRow[i]};
        // A chosen cell that got taken (an earlier ball of this turn stands there as 100+, or
        // the player moved a ball onto it) sends the ball to a random cell in the same colour.
        if (!chosen || s.Cell(c.col, c.row) != EMPTY_CELL) {
            s.nextCol[i] = s.nextRow[i] = EMPTY_CELL;
            c = DrawCell(s, env, nullptr,
                         [&](Cell c) { return s.Cell(c.col, c.row) == EMPTY_CELL; });
        }
        s.Cell(c.col, c.row) = s.nextColor[i] + NEW_BALL_OFFSET;
    }
    return TurnOutcome::Continues;
}

// The balls waiting for their appear animation, as they landed.
BallsLanded NewBallsOn(const GameState& s) {
    BallsLanded landed;
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col)
            if (int32_t v = s.Cell(col, row); v >= NEW_BALL_OFFSET)
                landed.balls.push_back({{col, row}, v - NEW_BALL_OFFSET});
    return landed;
}

void PutInitialBalls(GameState& s, IGameEnv& env, int count) {
    env.Random().Seed(uint32_t(Seconds32(env)));
    int balls = std::min(count, CountEmptyCells(s));
    for (int i = 0; i < balls; ++i) {
        int color = 0;
        Cell c =
            DrawCell(s, env, &color, [&](Cell c) { return s.Cell(c.col, c.row) == EMPTY_CELL; });
        s.Cell(c.col, c.row) = color + NEW_BALL_OFFSET;
    }
}

Scene ShowInitialBalls(GameState& s, IGameEnv& env) {
    Scene scene{RedrawOf(s)};
    Append(scene, AnimateNewBalls(s, env.Delays()));
    return scene;
}

}  // namespace

void ChooseNextBalls(GameState& s, IGameEnv& env) {
    int k = std::min<int>(s.curBallsPerTurn, CountEmptyCells(s));
    env.Random().Seed(uint32_t(Seconds32(env)));
    for (int i = 0; i < k; ++i) {
        int color = 0;
        Cell c = DrawCell(s, env, &color, [&](Cell c) {
            if (s.Cell(c.col, c.row) != EMPTY_CELL) return false;
            for (int j = 0; j < i; ++j)
                if (s.nextCol[j] == c.col && s.nextRow[j] == c.row) return false;
            return true;
        });
        s.nextCol[i] = c.col;
        s.nextRow[i] = c.row;
        s.nextColor[i] = color;
    }
    for (int i = k; i < s.curBallsPerTurn; ++i) {
        s.nextColor[i] = env.Random().DrawModulo(s.curColorCount);
        s.nextCol[i] = s.nextRow[i] = EMPTY_CELL;
    }
}

Scene PlaceInitialBalls(GameState& s, IGameEnv& env, int count) {
    if (count >= 100) return {};
    PutInitialBalls(s, env, count);
    return ShowInitialBalls(s, env);
}

Turn BringNewBalls(GameState& s, IGameEnv& env, int count, Arrival arrival) {
    const bool afterMove = arrival == Arrival::AfterMove;
    const Scene lastRedraw = afterMove ? Scene{RedrawOf(s)} : Scene{};
    if (count >= 100) {
        Turn none{TurnOutcome::Continues, lastRedraw};
        if (afterMove) none.landed = BallsLanded{};
        return none;
    }
    if (afterMove && PlaceComingBalls(s, env) == TurnOutcome::BoardFull) {
        Turn full{TurnOutcome::BoardFull, {RedrawOf(s)}};
        full.landed = NewBallsOn(s);
        return full;
    }
    Turn turn{TurnOutcome::Continues, {RedrawOf(s)}, FollowUp::None};
    if (afterMove) turn.landed = NewBallsOn(s);
    Append(turn.scene, AnimateNewBalls(s, env.Delays()));
    if (CountEmptyCells(s) == 0) {
        turn.scene.push_back(RedrawOf(s));
        turn.outcome = TurnOutcome::BoardFull;
        return turn;
    }
    turn.next = afterMove ? FollowUp::ChooseNextBallsAndRedraw : FollowUp::ChooseNextBalls;
    return turn;
}

Turn PlaceFirstBalls(GameState& s, IGameEnv& env) {
    BallsLanded first;
    Scene shown;
    if (s.curInitialBallCount < 100) {
        PutInitialBalls(s, env, s.curInitialBallCount);
        first = NewBallsOn(s);
        shown = ShowInitialBalls(s, env);
    }
    Turn turn = BringNewBalls(s, env, s.curBallsPerTurn, Arrival::FirstOfGame);
    turn.scene.insert(turn.scene.begin(), shown.begin(), shown.end());
    turn.landed = std::move(first);
    return turn;
}

Turn LandComingBalls(GameState& s, IGameEnv& env) {
    return BringNewBalls(s, env, s.curBallsPerTurn, Arrival::AfterMove);
}

Scene AnimateNewBalls(GameState& s, const AnimationDelays& delays) {
    Scene scene;
    bool first = true;  // the sound starts with the first new ball drawn, once per call
    for (int frame = 0; frame < NEW_BALLS_FRAME_COUNT; ++frame) {
        for (int row = 0; row < BOARD_SIZE; ++row) {
            for (int col = 0; col < BOARD_SIZE; ++col) {
                int32_t v = s.Cell(col, row);
                if (v < NEW_BALL_OFFSET) continue;
                if (first) scene.push_back(StartSound{GameSound::NewBalls});
                first = false;
                scene.push_back(ShowCell{col, row, AppearingPicture(v - NEW_BALL_OFFSET, frame)});
            }
        }
        scene.push_back(Wait{delays.newBallsDelay});
    }
    for (int32_t& v : s.board)
        if (v >= NEW_BALL_OFFSET) v -= NEW_BALL_OFFSET;
    return scene;
}

}  // namespace velmo
