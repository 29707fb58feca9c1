// What the benchmarks share: the game folder they read, a game window over a platform that
// shows nothing, and the plain memcpy that every pixel copy is held against.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRecords.h"
#include "fakes/FakeMedia.h"
#include "fakes/FakeRulesEnv.h"
#include "fakes/FakeWindow.h"
#include "game/Route.h"
#include "platform/BackBuffer.h"

namespace velmo::bench {

// The game folder with the generated skins, ending with '/': the command line's first
// argument, else the build's own.
const std::string& GameFolder();
void SetGameFolder(std::string folder);

// Presents cost nothing and are not kept, so a long run does not grow a list.
class ScreenlessWindow : public test::FakeWindow {
  public:
    void Present(const Rect&) override {}
};

// The rules on a clock that moves only when told.
using QuietEnv = test::FakeRulesEnv;

// The game's records with the skin `skinFile` from `folder` in force, and a back buffer; the
// options file is neither read nor written. Aborts the benchmark when the skin does not load.
struct BenchGame {
    GameRecords records;
    CBackBuffer buffer{BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT, BACK_BUFFER_ALIGNED_COLUMN};

    BenchGame(benchmark::State& st, const std::string& folder,
              const std::string& skinFile = "standart.vsn");
};

// Every cell holds a ball, a ball is selected in mid-bounce, a few balls are marked as
// jumped, the coming balls and both numbers show.
void FillBoard(GameRecords& records);

// A checkerboard of colour-0 balls with a ball of colour 1 selected in the top-left corner,
// and the 24 route points that snake through it, each segment jumping one new ball.
void SnakeBoard(GameState& state);
std::vector<CellPos> SnakeRoute();
// The snake board with the whole snake route set.
GameState SnakeGame();

// Two buffers of `bytes` for a plain copy, placed alike in every run: the target on a page, the
// source 16 bytes past a cache line (as the allocator's blocks start, and as a tile's rows lie
// against the back buffer's cells), half a page apart in their low address bits so that no load
// waits on a store it only seems to overlap. Left to where the allocator put them, the same
// copy of one cell took 75, 100 or 280 ns from run to run.
class CopyBuffers {
  public:
    explicit CopyBuffers(size_t bytes);
    const uint8_t* From() const { return storage_.data() + from_; }
    uint8_t* To() { return storage_.data() + to_; }

  private:
    std::vector<uint8_t> storage_;
    size_t from_ = 0, to_ = 0;
};

// Nanoseconds of one memcpy of `bytes` between two warm buffers, measured now.
double MemcpyNanoseconds(size_t bytes);

// A steady clock in nanoseconds, read just before the benchmark loop.
double NowNs();

// After the loop: sets the counter "x_memcpy", the loop's time per iteration over one memcpy
// of `bytesPerIteration` measured right after it.
void SetMemcpyRatio(benchmark::State& st, size_t bytesPerIteration, double loopStartNs);

inline constexpr size_t VISIBLE_PICTURE_BYTES = 382 * 430 * sizeof(Pixel);
inline constexpr size_t CELL_BYTES = 40 * 40 * sizeof(Pixel);
inline constexpr size_t BUTTON_STRIP_BYTES = 5 * 72 * 25 * sizeof(Pixel);

}  // namespace velmo::bench
