// How fast tiles reach the back buffer: one 40 x 40 cell per pixel format, and a whole frame.
#include <benchmark/benchmark.h>

#include "fakes/BmpFile.h"
#include "fakes/TestSkin.h"
#include "game/GameState.h"
#include "ui/FrameComposer.h"

using namespace velmo;
using namespace velmo::test;

namespace {

void BlitCell(benchmark::State& st) {
    int bits = int(st.range(0));
    CDibImage image = CDibImage::FromBytes(MakeBmp(480, 280, bits, [bits](int x, int y) {
        int colours = bits < 8 ? 1 << bits : 256;
        return bits <= 8 ? Rgb(uint8_t((x ^ y) % colours), 0, 0)
                         : Rgb(uint8_t(x), uint8_t(y), uint8_t(x ^ y));
    }));
    CBackBuffer buffer(402, 450);
    PixelTarget target{buffer.Data(), buffer.Width(), buffer.Height(), buffer.Stride()};
    for (auto _ : st) {
        BlitDib(image.View(), 200, 120, 40, 40, target, 131, 154);
        benchmark::DoNotOptimize(buffer.Data());
    }
    st.SetItemsProcessed(st.iterations() * 1600);
}
BENCHMARK(BlitCell)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Arg(24)->Arg(32);

void ComposeWholeFrame(benchmark::State& st) {
    SkinImages skin;
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e)
        if (SKIN_ELEMENTS[e].image != NOT_A_WINDOW_IMAGE)
            skin.images[SKIN_ELEMENTS[e].image] = CDibImage::FromBytes(TestElementBmp(e));
    GameState state;
    WriteIdlePicture(state);
    state.gameIdle = 0;
    Layout layout;
    GameOptions options;
    int32_t buttons[5] = {0, 1, 2, 0, 0};
    CBackBuffer buffer(402, 450);
    for (auto _ : st) {
        ComposeFrame({skin, layout, state, options, buttons}, buffer);
        benchmark::DoNotOptimize(buffer.Data());
    }
    st.SetItemsProcessed(st.iterations() * 382 * 430);
}
BENCHMARK(ComposeWholeFrame);

}  // namespace
