// Building routes: every right press tests a segment cell by cell and marks its balls.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "game/BoardPresses.h"

namespace velmo::bench {

namespace {

void LongRoute(benchmark::State& st) {
    GameState s;
    QuietEnv env;
    SnakeBoard(s);
    const std::vector<CellPos> route = SnakeRoute();
    for (auto _ : st) {
        test::PlayHeadless(s, env, SelectBall(s, 0, 0), false);
        for (CellPos p : route) BoardRightPress(s, env, p.col, p.row);
        if (s.waypointCount != int(route.size())) st.SkipWithError("the route was refused");
        BoardRightPress(s, env, route[1].col, route[1].row);  // takes back all but the first
        benchmark::DoNotOptimize(s.jumpMarks);
    }
    st.SetItemsProcessed(st.iterations() * int64_t(route.size()));
}
BENCHMARK(LongRoute);

// The longest straight run the board has: eight cells, every other one a ball.
void TestLongSegment(benchmark::State& st) {
    GameState s;
    SnakeBoard(s);
    for (auto _ : st) {
        bool jumps = TestSegment(s, {0, 0}, {8, 0});
        DropTentativeMarks(s);
        benchmark::DoNotOptimize(jumps);
    }
}
BENCHMARK(TestLongSegment);

}  // namespace

}  // namespace velmo::bench
