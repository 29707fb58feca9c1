// How fast pictures reach the back buffer, each held against a plain memcpy of the bytes it
// shows: the blitter per pixel format, a whole frame, one cell, the button strip.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "BenchSupport.h"
#include "fakes/BmpFile.h"
#include "fakes/DibImagePeer.h"
#include "fakes/TempFolder.h"
#include "fakes/TestSkin.h"
#include "ui/FrameComposer.h"
#include "ui/PanelButtons.h"
#include "ui/SmoothScale.h"
#include "ui/Tiles.h"

namespace velmo::bench {

namespace {

// The process's resident memory now, from the kernel's account of its pages.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

void CopyBytes(benchmark::State& st, size_t bytes) {
    CopyBuffers buffers(bytes);
    for (auto _ : st) {
        std::memcpy(buffers.To(), buffers.From(), bytes);
        benchmark::DoNotOptimize(buffers.To());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * int64_t(bytes));
}

void Memcpy(benchmark::State& st) {
    CopyBytes(st, size_t(st.range(0)));
}
BENCHMARK(Memcpy)
    ->Arg(int64_t(CELL_BYTES))
    ->Arg(int64_t(BUTTON_STRIP_BYTES))
    ->Arg(int64_t(VISIBLE_PICTURE_BYTES));

void BlitCell(benchmark::State& st) {
    int bits = int(st.range(0));
    CDibImage image = CDibImage::FromBytes(test::MakeBmp(480, 280, bits, [bits](int x, int y) {
        int colours = bits < 8 ? 1 << bits : 256;
        return bits <= 8 ? Rgb(uint8_t((x ^ y) % colours), 0, 0)
                         : Rgb(uint8_t(x), uint8_t(y), uint8_t(x ^ y));
    }));
    CBackBuffer buffer(BACK_BUFFER_WIDTH, BACK_BUFFER_HEIGHT);
    PixelTarget target{buffer.Data(), buffer.Width(), buffer.Height(), buffer.Stride()};
    double start = NowNs();
    for (auto _ : st) {
        BlitDib(image.View(), 200, 120, 40, 40, target, 131, 154);
        benchmark::DoNotOptimize(buffer.Data());
    }
    SetMemcpyRatio(st, CELL_BYTES, start);
}
BENCHMARK(BlitCell)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Arg(24)->Arg(32);

// The skins the frame benchmarks draw: the generated standard skin (8 and 24-bit files) and
// the test skin, all of whose files are 8-bit palette pictures.
struct SkinSource {
    const char* label;
    bool palette8;
};
constexpr SkinSource SKINS[] = {{"standard", false}, {"palette8", true}};

// A game window over the chosen skin with a full board; the test skin is written into a
// temporary folder that lives as long as the window.
struct FrameSetup {
    std::unique_ptr<test::TempFolder> folder;
    std::unique_ptr<BenchGame> bench;

    FrameSetup(benchmark::State& st) {
        const SkinSource& skin = SKINS[st.range(0)];
        st.SetLabel(skin.label);
        std::string gameFolder = GameFolder();
        if (skin.palette8) {
            folder = std::make_unique<test::TempFolder>();
            test::WriteTestSkin(*folder);
            gameFolder = folder->Path();
        }
        bench = std::make_unique<BenchGame>(st, gameFolder);
        FillBoard(bench->records);
    }
    BenchGame& Game() { return *bench; }
};

void ComposeFrame(benchmark::State& st) {
    FrameSetup setup(st);
    BenchGame& game = setup.Game();
    const GameRecords& r = game.records;
    double start = NowNs();
    for (auto _ : st) {
        velmo::ComposeFrame({r.skin, r.layout, r.state, r.animation, r.options, r.buttonStates},
                            game.buffer);
        benchmark::DoNotOptimize(game.buffer.Data());
    }
    SetMemcpyRatio(st, VISIBLE_PICTURE_BYTES, start);
}
BENCHMARK(ComposeFrame)->Arg(0)->Arg(1);

// The two animations drawn cell by cell: a selected ball bouncing on its cell through its 12
// frames, and a ball travelling along the board, one cell further each time.
void UpdateCell(benchmark::State& st) {
    FrameSetup setup(st);
    BenchGame& game = setup.Game();
    bool bounce = st.range(1) == 0;
    st.SetLabel(std::string(SKINS[st.range(0)].label) + (bounce ? " bounce" : " travel"));
    int step = 0;
    double start = NowNs();
    for (auto _ : st) {
        int frame = bounce ? step % BOUNCE_FRAME_COUNT : 0;
        int cell = bounce ? 40 : step % CELL_COUNT;
        Rect at = game.records.layout.CellRect(cell / BOARD_SIZE, cell % BOARD_SIZE);
        DrawTile(game.records.skin, SKIN_BALLS, frame, 3, game.buffer, at.left, at.top);
        benchmark::DoNotOptimize(game.buffer.Data());
        ++step;
    }
    SetMemcpyRatio(st, CELL_BYTES, start);
}
BENCHMARK(UpdateCell)->ArgsProduct({{0, 1}, {0, 1}});

void DrawPanelButtons(benchmark::State& st) {
    FrameSetup setup(st);
    BenchGame& game = setup.Game();
    GameRecords& r = game.records;
    int step = 0;
    double start = NowNs();
    for (auto _ : st) {
        r.buttonStates[step % 5] = (step / 5) % 3;
        DrawButtons(r.skin, r.layout, r.buttonStates, game.buffer);
        benchmark::DoNotOptimize(game.buffer.Data());
        ++step;
    }
    SetMemcpyRatio(st, BUTTON_STRIP_BYTES, start);
}
BENCHMARK(DrawPanelButtons)->Arg(0)->Arg(1);

// The larger copy that a grown window shows, at 2 and 3 times the size: a plain copy of its
// pixels (a whole frame, one cell) that the larger drawing is held against.
void ScaledCopy(benchmark::State& st) {
    const size_t factor = size_t(st.range(0));
    const size_t bytes = (st.range(1) == 0 ? VISIBLE_PICTURE_BYTES : CELL_BYTES) * factor * factor;
    st.SetLabel(std::to_string(factor) + "x " + (st.range(1) == 0 ? "frame" : "cell"));
    CopyBytes(st, bytes);
}
BENCHMARK(ScaledCopy)->ArgsProduct({{2, 3}, {0, 1}});

// A full redraw with the larger copy in step (the picture and its copy both), held against a
// copy of the larger picture's pixels.
void ScaledFrame(benchmark::State& st) {
    FrameSetup setup(st);
    BenchGame& game = setup.Game();
    const GameRecords& r = game.records;
    const int factor = int(st.range(1));
    st.SetLabel(std::string(SKINS[st.range(0)].label) + " " + std::to_string(factor) + "x");
    game.buffer.SetLargerCopy(factor, 382, 430);
    velmo::ComposeFrame({r.skin, r.layout, r.state, r.animation, r.options, r.buttonStates},
                        game.buffer);
    double start = NowNs();
    for (auto _ : st) {
        velmo::ComposeFrame({r.skin, r.layout, r.state, r.animation, r.options, r.buttonStates},
                            game.buffer);
        benchmark::DoNotOptimize(game.buffer.LargerCopy()->Data());
    }
    SetMemcpyRatio(st, VISIBLE_PICTURE_BYTES * size_t(factor * factor), start);
}
BENCHMARK(ScaledFrame)->ArgsProduct({{0, 1}, {2, 3}});

// One cell of the bouncing ball with its larger copy, held against a copy of the larger cell.
void ScaledCell(benchmark::State& st) {
    FrameSetup setup(st);
    BenchGame& game = setup.Game();
    const int factor = int(st.range(1));
    st.SetLabel(std::string(SKINS[st.range(0)].label) + " " + std::to_string(factor) + "x");
    game.buffer.SetLargerCopy(factor, 382, 430);
    Rect at = game.records.layout.CellRect(4, 4);
    DrawTile(game.records.skin, SKIN_BALLS, 0, 3, game.buffer, at.left, at.top);
    int step = 0;
    double start = NowNs();
    for (auto _ : st) {
        DrawTile(game.records.skin, SKIN_BALLS, step % BOUNCE_FRAME_COUNT, 3, game.buffer, at.left,
                 at.top);
        benchmark::DoNotOptimize(game.buffer.LargerCopy()->Data());
        ++step;
    }
    SetMemcpyRatio(st, CELL_BYTES * size_t(factor * factor), start);
}
BENCHMARK(ScaledCell)->ArgsProduct({{0, 1}, {2, 3}});

// One cell of the bouncing ball in a window grown between whole factors: drawn with its larger
// copy, and the shown pixels it reaches scaled smoothly from that copy, as maximised on a 1080p
// screen (2.44 times, from the copy at 3) and full screen on a 4K one (5.02 times). Held against
// a copy of the shown pixels that the cell reaches.
void SmoothCell(benchmark::State& st) {
    FrameSetup setup(st);
    BenchGame& game = setup.Game();
    const double factor = st.range(1) / 100.0;
    st.SetLabel(std::string(SKINS[st.range(0)].label) + " " + std::to_string(factor).substr(0, 4) +
                "x");
    const int k = 3;
    game.buffer.SetLargerCopy(k, 382, 430);
    const int width = int(std::lround(382 * factor)), height = int(std::lround(430 * factor));
    CBackBuffer shown(width, height);
    CSmoothScale scale(382 * k, 430 * k, width, height, factor / k);
    const Rect at = game.records.layout.CellRect(4, 4);
    const Rect reach = scale.Reach({at.left * k, at.top * k, at.width * k, at.height * k});
    int step = 0;
    double start = NowNs();
    for (auto _ : st) {
        DrawTile(game.records.skin, SKIN_BALLS, step % BOUNCE_FRAME_COUNT, 3, game.buffer, at.left,
                 at.top);
        scale.Scale(*game.buffer.LargerCopy(), shown, reach);
        benchmark::DoNotOptimize(shown.Data());
        ++step;
    }
    SetMemcpyRatio(st, size_t(reach.width) * size_t(reach.height) * sizeof(Pixel), start);
}
BENCHMARK(SmoothCell)->ArgsProduct({{0, 1}, {244, 502}});

// The whole shown picture scaled anew from the larger copy, as a grown window's exposure or a
// new size asks, held against a copy of the shown picture.
void SmoothFrame(benchmark::State& st) {
    const double factor = st.range(0) / 100.0;
    st.SetLabel(std::to_string(factor).substr(0, 4) + "x");
    const int k = 3;
    const int width = int(std::lround(382 * factor)), height = int(std::lround(430 * factor));
    CBackBuffer copy(382 * k, 430 * k), shown(width, height);
    CSmoothScale scale(382 * k, 430 * k, width, height, factor / k);
    double start = NowNs();
    for (auto _ : st) {
        scale.Scale(copy, shown, {0, 0, width, height});
        benchmark::DoNotOptimize(shown.Data());
    }
    SetMemcpyRatio(st, size_t(width) * size_t(height) * sizeof(Pixel), start);
}
BENCHMARK(SmoothFrame)->Arg(244)->Arg(502);

// The pixels the larger copy and its art hold: of the art, only the rows its drawing has
// converted so far.
double HeldBytes(const CBackBuffer& buffer, const SkinImages& skin) {
    const CBackBuffer* copy = buffer.LargerCopy();
    if (!copy) return 0;
    double bytes = double(copy->Width()) * copy->Height() * sizeof(Pixel);
    const CLargerArt& art = skin.LargerArt(buffer.LargerFactor());
    for (int i = 0; i < SKIN_IMAGE_COUNT; ++i)
        if (const CDibImage* image = art.Image(SkinImage(i)))
            bytes += double(DibImagePeer::ConvertedBytes(*image));
    return bytes;
}

// What the process holds more once the standard skin is shown at a factor with a full board:
// the larger copy and the art it is drawn from, as the pixels they hold and as resident memory
// after a full redraw (which also counts what the reading left to the allocator); and how long
// that first redraw at the factor takes, the art's files read and decoded in it.
void ScaledMemory(benchmark::State& st) {
    const int factor = int(st.range(0));
    st.SetLabel(std::to_string(factor) + "x");
    double more = 0, held = 0, firstMs = 0;
    for (auto _ : st) {
        auto game = std::make_unique<BenchGame>(st, GameFolder());
        FillBoard(game->records);
        const GameRecords& r = game->records;
        velmo::ComposeFrame({r.skin, r.layout, r.state, r.animation, r.options, r.buttonStates},
                            game->buffer);
        // What the benchmarks before this one freed goes back to the system first, so that
        // the larger copy cannot hide in pages already counted.
        malloc_trim(0);
        double before = ResidentBytes();
        double start = NowNs();
        game->buffer.SetLargerCopy(factor, 382, 430);
        velmo::ComposeFrame({r.skin, r.layout, r.state, r.animation, r.options, r.buttonStates},
                            game->buffer);
        firstMs = (NowNs() - start) / 1e6;
        more = ResidentBytes() - before;
        held = HeldBytes(game->buffer, r.skin);
    }
    st.counters["MiB_more"] = more / (1024.0 * 1024.0);
    st.counters["MiB_held"] = held / (1024.0 * 1024.0);
    st.counters["first_ms"] = firstMs;
}
BENCHMARK(ScaledMemory)->Arg(2)->Arg(3)->Iterations(1);

}  // namespace

}  // namespace velmo::bench
