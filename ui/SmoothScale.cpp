#include "ui/SmoothScale.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmo {

namespace {

constexpr uint32_t ONE = 256;  // the weight of a whole pixel

// (a * (256 - w) + b * w) / 256 in each 8-bit channel, two channels at a time: red and blue,
// then alpha and green, 16 bits apart, so that no product reaches its neighbour.
inline Pixel Blend(Pixel a, Pixel b, uint32_t w) {
    const uint32_t v = ONE - w;
    const uint32_t rb = ((a & 0xFF00FF) * v + (b & 0xFF00FF) * w) >> 8 & 0xFF00FF;
    const uint32_t ag = ((a >> 8 & 0xFF00FF) * v + (b >> 8 & 0xFF00FF) * w) & 0xFF00FF00;
    return rb | ag;
}

#if defined(__SSE2__)
// The same blend of four pixels at a time, each channel in a 16-bit lane: `v` and `w` hold the
// weights of the first two pixels (`lo`) and of the last two (`hi`), one a channel.
inline __m128i Blend4(__m128i a, __m128i b, __m128i vlo, __m128i wlo, __m128i vhi, __m128i whi) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), vlo),
                                     _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wlo));
    const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), vhi),
                                     _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), whi));
    return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

__m128i Load(const Pixel* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// Row `upper` blended towards row `lower` by `w`, `count` pixels.
void BlendRows(const Pixel* upper, const Pixel* lower, uint32_t w, int count, Pixel* out) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi16(short(ONE - w)), wv = _mm_set1_epi16(short(w));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         Blend4(Load(upper + i), Load(lower + i), v, wv, v, wv));
#endif
    for (; i < count; ++i) out[i] = Blend(upper[i], lower[i], w);
}

}  // namespace

// Each pixel's centre at its place in the copy, held inside the copy at the edges.
std::vector<CSmoothScale::Tap> CSmoothScale::Taps(int from, int to, double scale) {
    std::vector<Tap> taps(size_t(std::max(to, 0)));
    const int last = std::max(from - 2, 0);
    for (int i = 0; i < to; ++i) {
        const double at = (i + 0.5) / scale - 0.5;
        const int first = std::clamp(int(std::floor(at)), 0, last);
        const double weight = std::clamp(at - first, 0.0, 1.0);
        taps[size_t(i)] = {first, uint32_t(std::lround(weight * ONE))};
    }
    return taps;
}

CSmoothScale::CSmoothScale(int fromWidth, int fromHeight, int toWidth, int toHeight, double scale)
    : columns_(Taps(fromWidth, toWidth, scale)),
      rows_(Taps(fromHeight, toHeight, scale)),
      scale_(scale) {
    weights_.reserve(columns_.size() * 4);
    for (const Tap& column : columns_) weights_.insert(weights_.end(), 4, uint16_t(column.weight));
}

void CSmoothScale::Scale(const CBackBuffer& from, CBackBuffer& to, const Rect& area) {
    const int left = std::max(area.left, 0), top = std::max(area.top, 0);
    const int right = std::min({area.left + area.width, to.Width(), int(columns_.size())});
    const int bottom = std::min({area.top + area.height, to.Height(), int(rows_.size())});
    if (left >= right || top >= bottom || from.Width() < 2 || from.Height() < 2) return;
    if (scale_ > 1) return ScaleAcrossFirst(from, to, left, top, right, bottom);
    // Growing less than the copy holds: the copy's rows, fewer than the shown ones, are
    // blended down first, then across.
    const int first = columns_[size_t(left)].first;
    const int span = columns_[size_t(right - 1)].first + 2 - first;
    upper_.resize(size_t(span));
    for (int y = top; y < bottom; ++y) {
        const Tap row = rows_[size_t(y)];
        const Pixel* upper = from.Data() + size_t(row.first) * from.Stride() + first;
        BlendRows(upper, upper + from.Stride(), row.weight, span, upper_.data());
        BlendColumns(upper_.data() - first, left, right, to.Data() + size_t(y) * to.Stride());
    }
}

// Growing more than the copy holds: each copy row is blended across once, into the shown
// columns, and kept while the shown rows below still read it; the shown rows then blend down.
void CSmoothScale::ScaleAcrossFirst(const CBackBuffer& from, CBackBuffer& to, int left, int top,
                                    int right, int bottom) {
    const int width = right - left;
    upper_.resize(size_t(width));
    lower_.resize(size_t(width));
    int upperRow = -1, lowerRow = -1;  // the copy rows that upper_ and lower_ hold
    auto across = [&](std::vector<Pixel>& into, int row) {
        BlendColumns(from.Data() + size_t(row) * from.Stride(), left, right, into.data() - left);
    };
    for (int y = top; y < bottom; ++y) {
        const Tap row = rows_[size_t(y)];
        if (upperRow != row.first) {
            if (lowerRow == row.first)
                upper_.swap(lower_);
            else
                across(upper_, row.first);
            upperRow = row.first;
            lowerRow = -1;
        }
        if (lowerRow != row.first + 1) {
            across(lower_, row.first + 1);
            lowerRow = row.first + 1;
        }
        BlendRows(upper_.data(), lower_.data(), row.weight, width,
                  to.Data() + size_t(y) * to.Stride() + left);
    }
}

// The pixel pairs of `row` (indexed by copy column) under each shown column from `left` to
// `right`, into `out` (indexed by shown column).
void CSmoothScale::BlendColumns(const Pixel* row, int left, int right, Pixel* out) const {
    int x = left;
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi16(short(ONE));
    for (; x + 4 <= right; x += 4) {
        const Tap* t = &columns_[size_t(x)];
        const Pixel *p0 = row + t[0].first, *p1 = row + t[1].first, *p2 = row + t[2].first,
                    *p3 = row + t[3].first;
        const __m128i a = _mm_setr_epi32(int(p0[0]), int(p1[0]), int(p2[0]), int(p3[0]));
        const __m128i b = _mm_setr_epi32(int(p0[1]), int(p1[1]), int(p2[1]), int(p3[1]));
        const __m128i wlo =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weights_[size_t(x) * 4]));
        const __m128i whi =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weights_[size_t(x) * 4 + 8]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         Blend4(a, b, _mm_sub_epi16(one, wlo), wlo, _mm_sub_epi16(one, whi), whi));
    }
#endif
    for (; x < right; ++x) {
        const Tap column = columns_[size_t(x)];
        out[x] = Blend(row[column.first], row[column.first + 1], column.weight);
    }
}

Rect CSmoothScale::Reach(const Rect& changed) const {
    // A shown pixel reads the copy pixels on either side of its centre's place.
    const int left = int(std::floor((changed.left - 1 + 0.5) * scale_ - 0.5));
    const int top = int(std::floor((changed.top - 1 + 0.5) * scale_ - 0.5));
    const int right = int(std::ceil((changed.left + changed.width + 0.5) * scale_ - 0.5)) + 1;
    const int bottom = int(std::ceil((changed.top + changed.height + 0.5) * scale_ - 0.5)) + 1;
    return {left, top, right - left, bottom - top};
}

}  // namespace velmo
