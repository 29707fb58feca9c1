// Reading what the game reads while the player waits: the standard skin, a saved game.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "settings/SavedGame.h"
#include "skins/SkinLoader.h"

namespace velmo::bench {

namespace {

// The 18 files of the standard skin, opened, checked and decoded.
void LoadSkin(benchmark::State& st) {
    for (auto _ : st) {
        LoadedSkin loaded;
        SkinLoadResult result = ReadSkin(GameFolder(), "standart.vsn", loaded);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(LoadSkin)->Unit(benchmark::kMicrosecond);

// The archive of a saved game in the middle of a route, magic to the last coming ball.
void DecodeSavedGame(benchmark::State& st) {
    Bytes bytes = EncodeSavedGame(SnakeGame(), {}, 2);
    if (!velmo::DecodeSavedGame(bytes)) st.SkipWithError("the saved game does not read back");
    for (auto _ : st) {
        std::optional<SavedGame> saved = velmo::DecodeSavedGame(bytes);
        benchmark::DoNotOptimize(saved);
    }
    st.SetBytesProcessed(st.iterations() * int64_t(bytes.size()));
}
BENCHMARK(DecodeSavedGame);

}  // namespace

}  // namespace velmo::bench
