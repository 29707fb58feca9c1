// velmo_bench [GAMEFOLDER] [--benchmark_...]: the game folder defaults to the build's own.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        benchmark::ReportUnrecognizedArguments(argc, argv);
        return 1;
    }
    if (argc == 2) velmo::bench::SetGameFolder(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
