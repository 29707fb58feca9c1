/*
 * Reduces a picture to a colour table and one index per pixel. It works on distinct colours with
 * their pixel counts: when they are few enough they become the table, otherwise one box holding
 * them all is split again and again, and each final box gives one entry. After that the nearest
 * entry is sought once per distinct colour, not once per pixel.
 */
#include "Quantizer.h"

#include <algorithm>
#include <map>

namespace art {
namespace {

uint32_t Key(Rgb8 c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}
Rgb8 FromKey(uint32_t k) {
    return {static_cast<uint8_t>(k >> 16), static_cast<uint8_t>(k >> 8), static_cast<uint8_t>(k)};
}
int Channel(uint32_t k, int ch) {
    return (k >> (16 - 8 * ch)) & 0xFF;
}

struct Entry {
    uint32_t colour;
    uint32_t count;
};
using Box = std::vector<Entry>;

// The widest channel of a box and its range.
std::pair<int, int> Widest(const Box& box) {
    int best = 0, range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (const Entry& e : box) {
            lo = std::min(lo, Channel(e.colour, ch));
            hi = std::max(hi, Channel(e.colour, ch));
        }
        if (hi - lo > range) range = hi - lo, best = ch;
    }
    return {best, range};
}

void Split(std::vector<Box>& boxes) {
    // An index past the end means that no box can be split; Quantize then sees an unchanged count
    // and stops.
    size_t pick = boxes.size();
    int bestRange = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].size() < 2) continue;
        int range = Widest(boxes[i]).second;
        if (range > bestRange) bestRange = range, pick = i;
    }
    if (pick == boxes.size()) return;
    Box& box = boxes[pick];
    int ch = Widest(box).first;
    std::sort(box.begin(), box.end(), [ch](const Entry& a, const Entry& b) {
        int ca = Channel(a.colour, ch), cb = Channel(b.colour, ch);
        return ca != cb ? ca < cb : a.colour < b.colour;
    });
    uint64_t total = 0, run = 0;
    for (const Entry& e : box) total += e.count;
    size_t cut = 1;
    // The cut falls where half the pixels are reached. Counts 5, 2, 1 cut after the first; counts
    // 1, 1, 6 run to the end, and the clamp brings 3 back to 2 so that neither part is empty.
    for (; cut < box.size(); ++cut) {
        run += box[cut - 1].count;
        if (run * 2 >= total) break;
    }
    cut = std::clamp<size_t>(cut, 1, box.size() - 1);
    Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    box.resize(cut);
    // box refers into boxes and may dangle after this, so nothing below can use it.
    boxes.push_back(std::move(upper));
}

Rgb8 Representative(const Box& box) {
    uint64_t total = 0, sum[3] = {0, 0, 0};
    const Entry* top = &box.front();
    for (const Entry& e : box) {
        total += e.count;
        for (int ch = 0; ch < 3; ++ch) sum[ch] += uint64_t{e.count} * Channel(e.colour, ch);
        if (e.count > top->count) top = &e;
    }
    // Exactly half is enough: counts 5, 3, 2 keep the first colour. Otherwise the added total / 2
    // rounds the mean, so a sum of 32 over 3 pixels gives 11.
    if (top->count * 2 >= total) return FromKey(top->colour);
    auto mean = [&](int ch) { return static_cast<uint8_t>((sum[ch] + total / 2) / total); };
    return {mean(0), mean(1), mean(2)};
}

int Nearest(const std::vector<Rgb8>& palette, Rgb8 c) {
    int best = 0, bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        int dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
        // Green differences weigh most and blue least. The sum is at most 9 * 255 * 255 = 585225,
        // well under the starting 1 << 30.
        int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) bestDistance = d, best = static_cast<int>(i);
    }
    return best;
}

}  // namespace

PalettePicture Quantize(const std::vector<Rgb8>& pixels) {
    std::map<uint32_t, uint32_t> counts;
    for (Rgb8 p : pixels) ++counts[Key(p)];
    PalettePicture out;
    if (counts.size() <= 256) {
        for (const auto& [colour, count] : counts) out.palette.push_back(FromKey(colour));
    } else {
        std::vector<Box> boxes(1);
        for (const auto& [colour, count] : counts) boxes[0].push_back({colour, count});
        while (boxes.size() < 256) {
            size_t before = boxes.size();
            Split(boxes);
            if (boxes.size() == before) break;
        }
        for (const Box& box : boxes) out.palette.push_back(Representative(box));
    }
    std::map<uint32_t, uint8_t> index;
    // The search covers the whole table, so a colour may go to another box's entry when that one
    // is nearer.
    for (const auto& [colour, count] : counts)
        index[colour] = static_cast<uint8_t>(Nearest(out.palette, FromKey(colour)));
    out.indices.reserve(pixels.size());
    for (Rgb8 p : pixels) out.indices.push_back(index[Key(p)]);
    return out;
}

}  // namespace art
