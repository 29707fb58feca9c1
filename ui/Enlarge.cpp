/*
 * Reads finished 1x pixels and writes them as blocks into the larger copy, so it has to run after
 * the drawing it carries over.
 */
#include "ui/Enlarge.h"

#include <algorithm>

namespace velmo {

void EnlargeRect(CBackBuffer& buffer, const Rect& rect) {
    CBackBuffer* larger = buffer.LargerCopy();
    if (!larger) return;
    const int k = buffer.LargerFactor();
    const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
    const int right = std::min({rect.left + rect.width, buffer.Width(), larger->Width() / k});
    const int bottom = std::min({rect.top + rect.height, buffer.Height(), larger->Height() / k});
    if (left >= right || top >= bottom) return;
    for (int y = top; y < bottom; ++y) {
        const Pixel* from = buffer.Data() + size_t(y) * buffer.Stride();
        Pixel* row = larger->Data() + size_t(y) * k * larger->Stride();
        for (int x = left; x < right; ++x) std::fill_n(row + x * k, k, from[x]);
        // The first enlarged row is repeated below itself: at k = 3, picture row 2 fills larger
        // rows 6, 7 and 8.
        for (int copy = 1; copy < k; ++copy)
            std::copy_n(row + left * k, (right - left) * k,
                        row + copy * larger->Stride() + left * k);
    }
}

}  // namespace velmo
