/*
 * Prepares the boards, folder and buffers that the benchmarks run on and measures their yardstick.
 * A typical benchmark builds a BenchGame, fills its board, reads NowNs before its loop and hands
 * that time to SetMemcpyRatio afterwards, which times a memcpy between CopyBuffers and reports the
 * quotient. The folder is one shared string, so it has to be set before a benchmark reads it.
 */
#include "BenchSupport.h"

#include "game/BoardPresses.h"
#include "skins/SkinLoadResult.h"
#include "skins/SkinLoader.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace velmo::bench {

namespace {

constexpr size_t PAGE_BYTES = 4096;

#ifndef VELMO_GAME_DIR
#define VELMO_GAME_DIR "."
#endif

std::string& Folder() {
    static std::string folder = std::string(VELMO_GAME_DIR) + "/";
    return folder;
}

}  // namespace

const std::string& GameFolder() {
    return Folder();
}

void SetGameFolder(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    Folder() = std::move(folder);
}

BenchGame::BenchGame(benchmark::State& st, const std::string& folder, const std::string& skinFile) {
    records.gameFolder = folder;
    records.options.skinFileName = skinFile;
    LoadedSkin loaded;
    if (ReadSkin(folder, skinFile, loaded) != SKIN_OK)
        st.SkipWithError(("no skin " + folder + skinFile).c_str());
    records.skin = std::move(loaded.images);
}

void FillBoard(GameRecords& records) {
    GameState& s = records.state;
    ResetRoute(s);
    for (int col = 0; col < BOARD_SIZE; ++col)
        for (int row = 0; row < BOARD_SIZE; ++row) s.Cell(col, row) = (col * 3 + row) % MAX_COLORS;
    // Odd columns only, so the selected ball at column 4 of this row stays unmarked.
    for (int col = 1; col < BOARD_SIZE; col += 2) s.Mark(col, 4) = MARK_JUMPED;
    s.gameIdle = false;
    s.ballSelected = true;
    s.selCol = 4;
    s.selRow = 4;
    records.animation.bounceFrame = 5;
    s.curBallsPerTurn = 3;
    for (int i = 0; i < 3; ++i) {
        s.nextColor[i] = i + 2;
        s.nextCol[i] = s.nextRow[i] = EMPTY_CELL;  // no room left on the board
    }
    s.score = 12345;
    s.bestShot = 210;
}

void SnakeBoard(GameState& s) {
    s = GameState{};
    for (int col = 0; col < BOARD_SIZE; ++col)
        for (int row = 0; row < BOARD_SIZE; ++row)
            s.Cell(col, row) = (col + row) % 2 == 1 ? 0 : EMPTY_CELL;
    // The empty cells are those where column plus row is even. The corner ball starts on such a
    // cell and moves two cells at a time, so it lands on even cells and jumps odd ones, which hold
    // balls.
    s.Cell(0, 0) = 1;
    s.gameIdle = false;
    s.ballSelected = true;
}

std::vector<CellPos> SnakeRoute() {
    std::vector<CellPos> route;
    for (int row = 0; row < BOARD_SIZE; row += 2) {
        bool rightwards = row % 4 == 0;
        // Turns the corner in the column where the last row ended: row 0 ends at (8, 0), so row 2
        // starts at (8, 2) and runs to (0, 2). Row 0 has no such point, as the ball already stands
        // there.
        if (row > 0) route.push_back({rightwards ? 0 : 8, row});
        for (int step = 1; step <= 4; ++step)
            route.push_back({rightwards ? 2 * step : 8 - 2 * step, row});
    }
    return route;
}

GameState SnakeGame() {
    GameState s;
    QuietEnv env;
    SnakeBoard(s);
    test::PlayHeadless(s, env, SelectBall(s, 0, 0), false);
    for (CellPos p : SnakeRoute()) BoardRightPress(s, env, p.col, p.row);
    return s;
}

double NowNs() {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

CopyBuffers::CopyBuffers(size_t bytes) : storage_(2 * bytes + 4 * PAGE_BYTES, 0) {
    auto start = reinterpret_cast<uintptr_t>(storage_.data());
    to_ = (PAGE_BYTES - start % PAGE_BYTES) % PAGE_BYTES;
    // For 6400 bytes the source lies 8192 + 2048 + 16 = 10256 bytes after the target. Alignment,
    // rounding and this offset together take less than three pages beyond the two blocks, within
    // the four reserved.
    from_ = to_ + (bytes + PAGE_BYTES - 1) / PAGE_BYTES * PAGE_BYTES + PAGE_BYTES / 2 + 16;
    std::fill_n(storage_.begin() + ptrdiff_t(from_), bytes, uint8_t(0x5A));
}

double MemcpyNanoseconds(size_t bytes) {
    CopyBuffers buffers(bytes);
    auto copy = [&] {
        std::memcpy(buffers.To(), buffers.From(), bytes);
        benchmark::DoNotOptimize(buffers.To());
        benchmark::ClobberMemory();
    };
    // Enough copies for a batch of about a millisecond; the median of nine batches.
    copy();
    double once = NowNs();
    copy();
    double single = std::max(NowNs() - once, 1.0);
    // A copy of 100 ns gives 10,000 per batch; the bounds keep at least 16 for slow copies and at
    // most a million for very short ones.
    int64_t reps = std::clamp<int64_t>(int64_t(1e6 / single), 16, 1'000'000);
    std::vector<double> batches;
    for (int b = 0; b < 9; ++b) {
        double t0 = NowNs();
        for (int64_t r = 0; r < reps; ++r) copy();
        batches.push_back((NowNs() - t0) / double(reps));
    }
    std::nth_element(batches.begin(), batches.begin() + 4, batches.end());
    return batches[4];
}

void SetMemcpyRatio(benchmark::State& st, size_t bytesPerIteration, double loopStartNs) {
    if (st.iterations() == 0) return;
    // Taken before MemcpyNanoseconds runs, so the reference copies do not count as loop time. A
    // loop of 150 ns against a copy of 75 ns gives 2.
    double perIteration = (NowNs() - loopStartNs) / double(st.iterations());
    st.counters["x_memcpy"] = perIteration / MemcpyNanoseconds(bytesPerIteration);
}

}  // namespace velmo::bench
