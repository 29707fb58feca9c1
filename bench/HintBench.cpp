// The hint's search: time per hint on random boards at every fill level and colour count and
// on crafted worst cases, how often its budget cut it short, the points it finds on a board
// it once fell short on, and its answers held against every route laid by presses on
// thousands of random boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "fakes/ExhaustiveRoutes.h"
#include "fakes/RouteEnumerator.h"
#include "game/BestRoute.h"

namespace velmo::bench {

namespace {

constexpr int BOARDS_PER_LEVEL = 200;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool SameMove(const BestRoute& a, const BestRoute& b) {
    return a.found == b.found &&
           (!a.found || (a.ball == b.ball && a.points == b.points && a.cells == b.cells));
}

// Hints on `boards`, one by one: sets median_ms, max_ms and cut (hints the budget cut short).
void TimeHints(benchmark::State& st, const std::vector<GameState>& boards) {
    std::vector<double> times;
    int cut = 0;
    for (auto _ : st)
        for (const GameState& s : boards) {
            const auto start = std::chrono::steady_clock::now();
            const BestRoute hint = FindBestRoute(s);
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            cut += !hint.complete;
            benchmark::DoNotOptimize(hint);
        }
    std::sort(times.begin(), times.end());
    st.counters["median_ms"] = times[times.size() / 2];
    st.counters["max_ms"] = times.back();
    st.counters["cut"] = cut;
    st.counters["boards"] = double(boards.size());
}

// Arg: the balls on the board. Boards of every colour count, the minimum from 2 to 5.
void HintRandomBoards(benchmark::State& st) {
    const int balls = int(st.range(0));
    std::vector<GameState> boards;
    for (int colors = 2; colors <= MAX_COLORS; ++colors)
        for (int i = 0; i < BOARDS_PER_LEVEL; ++i)
            boards.push_back(test::RandomBoard(uint32_t(i * 7919 + balls * 131 + colors), colors,
                                               balls, 2 + i % 4));
    TimeHints(st, boards);
}
BENCHMARK(HintRandomBoards)->DenseRange(8, 80, 8)->Iterations(1)->Unit(benchmark::kMillisecond);

GameState OneColour(bool (*ball)(int col, int row), int minJump) {
    GameState s;
    s.gameIdle = false;
    s.curMinJumpBalls = minJump;
    for (int col = 0; col < BOARD_SIZE; ++col)
        for (int row = 0; row < BOARD_SIZE; ++row)
            if (ball(col, row)) s.Cell(col, row) = 0;
    return s;
}

// Twenty of these balls are jumped by one route, which a search cut short once missed.
constexpr const char* TWENTY_OF_TWENTY_THREE[BOARD_SIZE] = {
    "0..0.0...", "0.0.....0", ".0..00...", "..00...0.", "....0....",
    ".00...0.0", "..0......", "0..0.....", "..000....",
};
constexpr int32_t TWENTY_BALLS_POINTS = 210;

// Single balls of one colour: on every other cell (both ways round), of a corner of 6 by 8 or
// 7 by 7, and on every other cell of every other row and column; crowded boards of one colour,
// the hardest there are; and the board of twenty.
void HintWorstCase(benchmark::State& st) {
    static bool (*const kinds[])(int, int) = {
        [](int c, int r) { return (c + r) % 2 == 0; },
        [](int c, int r) { return (c + r) % 2 == 1; },
        [](int c, int r) { return c % 2 == 1 && r % 2 == 1; },
        [](int c, int r) { return c % 2 == 0 && r % 2 == 0; },
        [](int c, int r) { return c < 6 && r < 8 && (c + r) % 2 == 0; },
        [](int c, int r) { return c < 7 && r < 7 && (c + r) % 2 == 0; },
        [](int c, int r) { return TWENTY_OF_TWENTY_THREE[r][c] == '0'; },
    };
    static const char* const names[] = {"checkerboard of 41",
                                        "checkerboard of 40",
                                        "16 apart",
                                        "25 apart",
                                        "checkerboard of 24, 6 by 8",
                                        "checkerboard of 25, 7 by 7",
                                        "twenty of twenty-three",
                                        "one colour, 24 to 40 balls"};
    constexpr int CROWDED = 7;
    std::vector<GameState> boards;
    const int kind = int(st.range(0));
    for (int minJump = 2; minJump <= 5; ++minJump)
        if (kind < CROWDED) boards.push_back(OneColour(kinds[kind], minJump));
    for (int i = 0; kind == CROWDED && i < 60; ++i)
        boards.push_back(test::RandomBoard(uint32_t(i), 1, 24 + i % 3 * 8, 2 + i % 4));
    st.SetLabel(names[kind]);
    TimeHints(st, boards);
    if (kind == CROWDED - 1)  // the points its hint falls short of, at the minimum of 2
        st.counters["points_short"] = TWENTY_BALLS_POINTS - FindBestRoute(boards[0]).score;
}
BENCHMARK(HintWorstCase)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

// The search against every route laid by presses, on boards of every fill level, colour count
// and minimum (1 to 7): counts the boards compared, those with a move, those with too many
// routes to lay them all, and the disagreements, which must be none.
void HintAgreesWithPresses(benchmark::State& st) {
    int compared = 0, withMove = 0, tooMany = 0, disagree = 0;
    for (auto _ : st)
        for (uint32_t seed = 0; seed < 6000; ++seed) {
            const int colors = 2 + int(seed % 6), minJump = 1 + int(seed / 6 % 7);
            const int balls = 2 + int(seed / 36 % 79);
            const GameState s = test::RandomBoard(seed, colors, balls, minJump);
            const std::optional<BestRoute> expected = test::EnumerateBestRoute(s, 300'000);
            if (!expected) {
                ++tooMany;
                continue;
            }
            const BestRoute found = FindBestRoute(s);
            ++compared;
            withMove += expected->found;
            disagree += !SameMove(found, *expected) || !found.complete;
        }
    st.counters["compared"] = compared;
    st.counters["with_a_move"] = withMove;
    st.counters["too_many_routes"] = tooMany;
    st.counters["disagree"] = disagree;
    if (disagree > 0) st.SkipWithError("the search and the presses disagree");
}
BENCHMARK(HintAgreesWithPresses)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace velmo::bench

namespace velmo::bench {

namespace {

// The search against every move walked out by the jump rule on crowded boards of one colour and
// of two, with the minimum from 2 to 5: the boards where the search has most to leave out.
// Counts the boards compared, those its budget cut short (left out), and the disagreements,
// which must be none.
void HintAgreesWithEveryMove(benchmark::State& st) {
    int compared = 0, cut = 0, tooMany = 0, disagree = 0;
    for (auto _ : st)
        for (uint32_t seed = 0; seed < 1500; ++seed) {
            const GameState s = test::RandomBoard(seed + 100'000, 1 + int(seed % 2),
                                                  20 + int(seed / 8 % 25), 2 + int(seed / 2 % 4));
            const std::optional<BestRoute> expected = test::ExhaustiveBestRoute(s, 300'000);
            if (!expected) {
                ++tooMany;
                continue;
            }
            const BestRoute found = FindBestRoute(s);
            if (!found.complete) {
                ++cut;
                continue;
            }
            ++compared;
            disagree += !SameMove(found, *expected);
        }
    st.counters["compared"] = compared;
    st.counters["cut"] = cut;
    st.counters["too_many_routes"] = tooMany;
    st.counters["disagree"] = disagree;
    if (disagree > 0) st.SkipWithError("the search and every move disagree");
}
BENCHMARK(HintAgreesWithEveryMove)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace velmo::bench
