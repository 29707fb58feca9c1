/*
 * Builds the file in memory: rows of pixels go into a zlib stream of uncompressed blocks, which is
 * then framed as chunks. Numbers are written high byte first, except for the lengths of the stored
 * blocks, which deflate wants low byte first.
 */
#include "fakes/PngFile.h"

#include <zlib.h>

#include <algorithm>

namespace velmo::test {
namespace {

void Be32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    Be32(out, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length before them.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Be32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

Bytes SolidPng(int width, int height, Pixel colour) {
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        // Every row begins with its filter type, 0 for none.
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            raw.insert(raw.end(), {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)});
    }
    Bytes z{0x78, 0x01};
    for (size_t at = 0; at < raw.size();) {
        // A block's length has 16 bits: a 150 x 150 picture has 67650 raw bytes and takes blocks
        // of 65535 and 2115.
        size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    }
    Be32(z, uint32_t(adler32(1, raw.data(), uInt(raw.size()))));
    Bytes header;
    Be32(header, uint32_t(width));
    Be32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Bytes out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace velmo::test
