/*
 * Builds whole BMP files in memory, byte by byte. MakeBmp first collects every pixel from the
 * colour callback into one array, derives a colour table from it for depths up to 8 bits, then
 * writes headers, table and padded rows in that order. BackBufferBmp sends back-buffer pixels down
 * the same path, and WithCompression changes one header field of a finished file.
 */
#include "fakes/BmpFile.h"

#include <map>
#include <stdexcept>

namespace velmo::test {

namespace {

void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

uint8_t R(Pixel p) {
    return uint8_t(p >> 16);
}
uint8_t G(Pixel p) {
    return uint8_t(p >> 8);
}
uint8_t B(Pixel p) {
    return uint8_t(p);
}

}  // namespace

Bytes MakeBmp(int width, int height, int bitCount, const std::function<Pixel(int x, int y)>& at,
              bool topDown) {
    std::vector<Pixel> picture(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture[size_t(y) * width + x] = at(x, y);
    // Indices into the colour table, found once per run of equal colours.
    std::vector<uint8_t> indices(picture.size());
    std::vector<Pixel> palette;
    if (bitCount <= 8) {
        std::map<Pixel, uint8_t> index;
        for (size_t i = 0; i < picture.size(); ++i) {
            if (i > 0 && picture[i] == picture[i - 1]) {
                indices[i] = indices[i - 1];
                continue;
            }
            // The cast wraps after 256 colours, but the size check after the loop then throws
            // before any index is written to the file.
            auto [it, added] = index.emplace(picture[i], uint8_t(palette.size()));
            if (added) palette.push_back(picture[i]);
            indices[i] = it->second;
        }
        if (palette.size() > (1u << bitCount))
            throw std::invalid_argument("too many colours for the depth");
        // The header's colour count stays 0, which stands for a full table, so the unused entries
        // are filled with black: three colours at 4 bits leave 13 of them.
        palette.resize(1u << bitCount, Rgb(0, 0, 0));
    }
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, and (120 +
    // 31) / 32 * 4 gives 16 bytes.
    size_t stride = (size_t(width) * bitCount + 31) / 32 * 4;
    uint32_t offBits = 14 + 40 + 4 * uint32_t(palette.size());
    Bytes b = {'B', 'M'};
    Put32(b, offBits + uint32_t(stride * height));
    Put32(b, 0);
    Put32(b, offBits);
    Put32(b, 40);
    Put32(b, uint32_t(width));
    // A negative height marks the rows as stored top first.
    Put32(b, uint32_t(topDown ? -height : height));
    Put16(b, 1);
    Put16(b, uint32_t(bitCount));
    for (int i = 0; i < 6; ++i) Put32(b, 0);  // compression, image size, resolution, colour counts
    for (Pixel p : palette) b.insert(b.end(), {B(p), G(p), R(p), 0});
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        int y = topDown ? fileRow : height - 1 - fileRow;
        Bytes row(stride, 0);
        for (int x = 0; x < width; ++x) {
            size_t i = size_t(y) * width + x;
            Pixel p = picture[i];
            switch (bitCount) {
                case 1:
                    // The leftmost pixel takes the highest bit; the OR relies on the row starting
                    // zeroed.
                    row[x / 8] |= uint8_t(indices[i] << (7 - x % 8));
                    break;
                case 4:
                    row[x / 2] |= uint8_t(indices[i] << (x % 2 ? 0 : 4));
                    break;
                case 8:
                    row[x] = indices[i];
                    break;
                case 16: {
                    // White becomes 0x7FFF, the top bit staying clear.
                    uint16_t v = uint16_t((R(p) >> 3) << 10 | (G(p) >> 3) << 5 | B(p) >> 3);
                    row[2 * x] = uint8_t(v), row[2 * x + 1] = uint8_t(v >> 8);
                    break;
                }
                case 24:
                    row[3 * x] = B(p), row[3 * x + 1] = G(p), row[3 * x + 2] = R(p);
                    break;
                case 32:
                    row[4 * x] = B(p), row[4 * x + 1] = G(p), row[4 * x + 2] = R(p);
                    break;
                default:
                    throw std::invalid_argument("unsupported depth");
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

Bytes BackBufferBmp(const CBackBuffer& buffer, int width, int height) {
    return MakeBmp(width, height, 24, [&](int x, int y) { return buffer.At(x, y); });
}

Bytes WithCompression(Bytes bmp, uint32_t compression) {
    // biCompression starts at byte 30, after the 14-byte file header and the first 16 bytes of the
    // info header, low byte first.
    for (int i = 0; i < 4; ++i) bmp[30 + i] = uint8_t(compression >> (8 * i));
    return bmp;
}

}  // namespace velmo::test
