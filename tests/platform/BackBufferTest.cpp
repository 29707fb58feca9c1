// Where the back buffer keeps its rows: the animations' speed rests on the board's cells lying on
// aligned addresses in the picture and in its larger copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "platform/BackBuffer.h"

using namespace velmo;

TEST(BackBuffer, EveryRowStartsTheAlignedColumnOnA32ByteBoundaryAtEveryFactor) {
    for (int factor : {2, 3}) {
        CBackBuffer b(402, 450, 11);
        b.SetLargerCopy(factor, 382, 430);
        for (auto [buffer, column] : {std::pair{&b, 11}, std::pair{b.LargerCopy(), 11 * factor}}) {
            ASSERT_GE(buffer->Stride(), buffer->Width());
            for (int y = 0; y < buffer->Height(); ++y) {
                auto at =
                    reinterpret_cast<uintptr_t>(buffer->Data() + y * buffer->Stride() + column);
                ASSERT_EQ(at % 32, 0u) << "factor " << factor << " row " << y;
            }
        }
        // Pixels written row by row at the stride read back where they were put.
        b.Data()[449 * b.Stride() + 401] = Rgb(1, 2, 3);
        b.Data()[1 * b.Stride() + 0] = Rgb(4, 5, 6);
        EXPECT_EQ(b.At(401, 449), Rgb(1, 2, 3));
        EXPECT_EQ(b.At(0, 1), Rgb(4, 5, 6));
        EXPECT_EQ(b.At(401, 0), Rgb(0, 0, 0));
    }
}
