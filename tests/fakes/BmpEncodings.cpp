/*
 * Builds BMP files in memory in several encodings, so that one picture can be given to a reader in
 * different forms. IndexByFrequency turns pixels into a colour table and indices, which are then
 * written either plain or run-length encoded at 4 or 8 bits. Pictures without a table go through
 * WordBmp, whose words PackUnderMasks can make. Each file starts with the same headers, followed
 * by its table or masks and then the rows in the order given; with a positive height BMP takes the
 * first row as the bottom one.
 */
#include "fakes/BmpEncodings.h"

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>

namespace velmo::test {

namespace {

// Low byte first, as BMP stores numbers: 0x0102 in two bytes becomes 02 01.
void Put(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// File header and 40-byte info header; the caller appends what follows it.
Bytes Headers(int width, int height, int bitCount, uint32_t compression, uint32_t headerSize,
              uint32_t colours) {
    Bytes b = {'B', 'M'};
    Put(b, 0, 4), Put(b, 0, 4), Put(b, 0, 4);  // sizes and offset: not read by the game
    Put(b, headerSize, 4), Put(b, uint32_t(width), 4), Put(b, uint32_t(height), 4);
    Put(b, 1, 2), Put(b, uint32_t(bitCount), 2), Put(b, compression, 4);
    Put(b, 0, 4), Put(b, 0, 4), Put(b, 0, 4), Put(b, colours, 4), Put(b, 0, 4);
    return b;
}

void PutTable(Bytes& b, const std::vector<Pixel>& table, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // Entries beyond the table are filled with black; each is stored as blue, green, red and a
        // zero byte.
        Pixel p = i < table.size() ? table[i] : 0;
        b.insert(b.end(), {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), 0});
    }
}

uint8_t IndexAt(const IndexedPicture& pic, int bitCount, int x, int y) {
    uint8_t i = pic.indices[size_t(y) * pic.width + x];
    // At 4 bits only the low half of the index survives, so 17 reads as 1.
    return bitCount == 4 ? i & 0xF : i;
}

// Runs of one row from x on; returns false once nothing but colour 0 is left in the picture.
class RunWriter {
  public:
    // Keeps a reference, so the picture must outlive the writer.
    RunWriter(const IndexedPicture& pic, int bitCount) : pic_(pic), bits_(bitCount) {}

    Bytes Encode() {
        int y = 0;
        while (y < pic_.height) {
            // Pixels that are never written count as colour 0, so the end mark can stand for the
            // whole rest of the picture.
            if (RestIsZero(0, y)) break;
            int blank = 0;
            while (y + blank < pic_.height && blank < 255 && RowIsZero(y + blank)) ++blank;
            if (blank > 0) {  // whole rows of colour 0: one delta up
                // The escape 0, 2 moves right and up by the two bytes after it. Rows begin at
                // column 0, since Row closes with an end of line, so moving up alone is enough; a
                // byte limits it to 255 rows.
                out_.insert(out_.end(), {0, 2, 0, uint8_t(blank)});
                y += blank;
                continue;
            }
            Row(y);
            ++y;
        }
        out_.insert(out_.end(), {0, 1});
        return out_;
    }

  private:
    uint8_t At(int x, int y) const { return IndexAt(pic_, bits_, x, y); }
    bool RowIsZero(int y) const { return RestOfRowIsZero(0, y); }
    bool RestOfRowIsZero(int x, int y) const {
        for (; x < pic_.width; ++x)
            if (At(x, y) != 0) return false;
        return true;
    }
    bool RestIsZero(int x, int y) const {
        if (!RestOfRowIsZero(x, y)) return false;
        for (int r = y + 1; r < pic_.height; ++r)
            if (!RowIsZero(r)) return false;
        return true;
    }
    // At least 1, and at most 255 because the count is stored in one byte; a longer run is split
    // by the caller's loop.
    int Same(int x, int y) const {
        int n = 1;
        while (x + n < pic_.width && n < 255 && At(x + n, y) == At(x, y)) ++n;
        return n;
    }

    void Row(int y) {
        int x = 0;
        while (x < pic_.width) {
            if (RestOfRowIsZero(x, y)) break;  // end of line leaves colour 0
            int same = Same(x, y);
            if (At(x, y) == 0 && same >= 4) {  // a stretch of colour 0: delta right
                out_.insert(out_.end(), {0, 2, uint8_t(same), 0});
                x += same;
            } else if (same >= 3) {
                uint8_t v = At(x, y);
                // At 4 bits the byte holds two alternating colours, so the same one goes in both
                // halves: 5 becomes 0x55.
                out_.insert(out_.end(), {uint8_t(same), uint8_t(bits_ == 4 ? v << 4 | v : v)});
                x += same;
            } else {
                x = Absolute(x, y);
            }
        }
        out_.insert(out_.end(), {0, 0});
    }

    // Mixed pixels as they stand, until three equal ones begin; at least three, else a short
    // encoded run (absolute runs of one or two pixels would read as end-of-line or delta).
    int Absolute(int x, int y) {
        int n = 0;
        while (x + n < pic_.width && n < 255 && (n < 3 || Same(x + n, y) < 3)) ++n;
        // The first three pixels are taken whatever they are, so fewer than three means that the
        // row ended.
        if (n < 3) {
            for (int i = 0; i < n; ++i) {
                uint8_t v = At(x + i, y);
                // A run of one pixel uses only the high half of the byte at 4 bits.
                out_.insert(out_.end(), {1, uint8_t(bits_ == 4 ? v << 4 : v)});
            }
            return x + n;
        }
        out_.insert(out_.end(), {0, uint8_t(n)});
        size_t start = out_.size();
        if (bits_ == 8) {
            for (int i = 0; i < n; ++i) out_.push_back(At(x + i, y));
        } else {
            for (int i = 0; i < n; i += 2)
                out_.push_back(uint8_t(At(x + i, y) << 4 | (i + 1 < n ? At(x + i + 1, y) : 0)));
        }
        // Absolute runs must fill whole 16-bit words: three pixels at 8 bits take three bytes and
        // one of padding. The count byte leaves the padding out.
        if ((out_.size() - start) % 2) out_.push_back(0);
        return x + n;
    }

    const IndexedPicture& pic_;
    int bits_;
    Bytes out_;
};

}  // namespace

IndexedPicture IndexByFrequency(int width, int height, const std::vector<Pixel>& pixels) {
    std::map<Pixel, size_t> count;
    for (Pixel p : pixels) ++count[p];
    std::vector<std::pair<size_t, Pixel>> byUse;
    for (auto [p, n] : count) byUse.push_back({n, p});
    // The map yields colours in ascending order and the stable sort keeps that order among equal
    // counts, so the same pixels always give the same table. The most used colour gets index 0,
    // which the run-length form can skip.
    std::stable_sort(byUse.begin(), byUse.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Checked before the indices are made, as they must fit in one byte.
    if (byUse.size() > 256) throw std::invalid_argument("more than 256 colours");
    IndexedPicture pic{width, height, {}, {}};
    std::map<Pixel, uint8_t> index;
    for (auto [n, p] : byUse) {
        index[p] = uint8_t(pic.table.size());
        pic.table.push_back(p);
    }
    for (Pixel p : pixels) pic.indices.push_back(index[p]);
    return pic;
}

Bytes UncompressedIndexedBmp(const IndexedPicture& pic, int bitCount) {
    // The header's colour count of 0 stands for a full table, so all 16 or 256 entries are
    // written.
    size_t colours = size_t(1) << bitCount;
    Bytes b = Headers(pic.width, pic.height, bitCount, 0, 40, 0);
    PutTable(b, pic.table, colours);
    // Rows are padded to a multiple of four bytes: 5 pixels at 4 bits are 20 bits and take 4
    // bytes.
    size_t stride = (size_t(pic.width) * bitCount + 31) / 32 * 4;
    for (int y = 0; y < pic.height; ++y) {
        Bytes row(stride, 0);
        for (int x = 0; x < pic.width; ++x) {
            uint8_t i = IndexAt(pic, bitCount, x, y);
            if (bitCount == 8)
                row[x] = i;
            else
                row[x / 2] |= uint8_t(i << (x % 2 ? 0 : 4));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

Bytes RunLengthBmp(const IndexedPicture& pic, int bitCount) {
    // Only the colours in use are stored, and the header carries their number so that a reader can
    // find where the runs begin.
    size_t colours = std::min(pic.table.size(), size_t(1) << bitCount);
    Bytes b =
        Headers(pic.width, pic.height, bitCount, bitCount == 8 ? 1 : 2, 40, uint32_t(colours));
    PutTable(b, pic.table, colours);
    Bytes runs = RunWriter(pic, bitCount).Encode();
    b.insert(b.end(), runs.begin(), runs.end());
    return b;
}

Bytes WordBmp(int width, int height, int bitCount, uint32_t compression, uint32_t headerSize,
              std::array<uint32_t, 3> masks, const std::vector<uint32_t>& words) {
    Bytes b = Headers(width, height, bitCount, compression, headerSize, 0);
    if (compression == 3) {
        for (uint32_t m : masks) Put(b, m, 4);
        // The masks end at byte 66, which is 14 + 52, so a 40-byte header keeps them whole; a
        // header of 108 is filled with zeros up to byte 122.
        b.resize(14 + std::max<size_t>(headerSize, 52), 0);  // the rest of a longer header
    }
    size_t stride = (size_t(width) * bitCount + 31) / 32 * 4;
    for (int y = 0; y < height; ++y) {
        size_t start = b.size();
        for (int x = 0; x < width; ++x) Put(b, words[size_t(y) * width + x], bitCount / 8);
        b.resize(start + stride, 0);
    }
    return b;
}

uint32_t PackUnderMasks(Pixel p, std::array<uint32_t, 3> masks) {
    uint8_t channels[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
    uint32_t word = 0;
    for (int i = 0; i < 3; ++i) {
        int width = std::popcount(masks[i]), shift = std::countr_zero(masks[i]);
        // Keeps the channel's top bits: under 0xF800, five bits wide, 0xFF becomes 31 and moves up
        // by 11. Each mask must be one unbroken group of one to eight bits.
        word |= (uint32_t(channels[i]) >> (8 - width)) << shift;
    }
    return word;
}

}  // namespace velmo::test
