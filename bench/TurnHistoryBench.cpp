// What the undo history costs a turn, beside the kept game's write after it: the game before
// and after the turn taken down and recorded, the heap a turn holds in a game of 1000 turns, and
// an undo with its redo put on the board. Budget: the kept write's, 2 ms a turn, and no more
// heap a turn than the kept record's 1632 bytes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "BenchSupport.h"
#include "game/TurnHistory.h"

namespace velmo::bench {

namespace {

constexpr int TURNS_A_GAME = 1000;

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void RecordTurn(benchmark::State& st) {
    GameState turns[2] = {SnakeGame(), SnakeGame()};
    turns[1].score = 4321;
    CTurnHistory history;
    int turn = 0;
    for (auto _ : st) {
        if (++turn % TURNS_A_GAME == 0) history.Clear();
        history.Record(ViewOf(turns[turn % 2]), {4, 4}, ViewOf(turns[(turn + 1) % 2]));
        benchmark::ClobberMemory();
    }
    const size_t before = HeapInUse();
    {
        CTurnHistory game;
        for (int i = 0; i < TURNS_A_GAME; ++i)
            game.Record(ViewOf(turns[i % 2]), {4, 4}, ViewOf(turns[(i + 1) % 2]));
        st.counters["bytes_per_turn"] = double(HeapInUse() - before) / TURNS_A_GAME;
    }
}
BENCHMARK(RecordTurn)->Unit(benchmark::kMicrosecond)->UseRealTime();

void UndoAndRedoTurn(benchmark::State& st) {
    GameState board = SnakeGame();
    CTurnHistory history;
    history.Record(ViewOf(board), {4, 4}, ViewOf(SnakeGame()));
    for (auto _ : st) {
        PutBack(board, history.Undo()->before);
        PutBack(board, history.Redo()->after);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(UndoAndRedoTurn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

}  // namespace velmo::bench
