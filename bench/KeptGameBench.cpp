// What keeping the game costs the game's thread after every turn: the record encoded and
// written as every save is (a temporary, flushed to the disk and renamed over the kept game),
// in a folder on the disk of the game folder. Budget: 2 ms a turn at its 99th percentile, also
// on a file system mounted to write synchronously (measure_kept_write.sh runs it there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "BenchSupport.h"
#include "app/KeptGame.h"

namespace velmo::bench {

namespace {

void KeepTurn(benchmark::State& st) {
    const std::filesystem::path folder = std::filesystem::path(GameFolder()) / "kept-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    GameState turns[2] = {SnakeGame(), SnakeGame()};
    turns[1].score = 4321;
    std::vector<double> tookUs;
    {
        CKeptGame kept;
        kept.TakeUp(folder.string() + "/");
        int turn = 0;
        for (auto _ : st) {
            const auto start = std::chrono::steady_clock::now();
            kept.Keep(EncodeSavedGame(turns[++turn % 2], {}, 2));
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - start;
            tookUs.push_back(took.count());
        }
    }
    std::sort(tookUs.begin(), tookUs.end());
    st.counters["p99_us"] = tookUs[tookUs.size() * 99 / 100];
    st.counters["slowest_us"] = tookUs.back();
    std::filesystem::remove_all(folder);
}
BENCHMARK(KeepTurn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

}  // namespace velmo::bench
