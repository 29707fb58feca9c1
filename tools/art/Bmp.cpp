/*
 * Serialises a canvas in the order the format needs: Headers writes both headers, Bmp8 adds its
 * colour table, and Rows appends the pixels through a callback that knows the pixel layout. Stride
 * is shared by Headers and Rows, so the sizes announced and the bytes written agree.
 */
#include "Bmp.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"

namespace art {
namespace {

uint8_t Byte(double v) {
    // Clamping comes first because a value beyond 255 would wrap in the cast; 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

std::vector<Rgb8> Pixels(const Canvas& picture) {
    std::vector<Rgb8> out;
    out.reserve(static_cast<size_t>(picture.PixelWidth()) * picture.PixelHeight());
    for (int y = 0; y < picture.PixelHeight(); ++y)
        for (int x = 0; x < picture.PixelWidth(); ++x) {
            const Rgba& c = picture.At(x, y);
            out.push_back({Byte(c.r), Byte(c.g), Byte(c.b)});
        }
    return out;
}

uint32_t Stride(int width, int bits) {
    // Rounds the row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words or 16
    // bytes.
    return ((static_cast<uint32_t>(width) * bits + 31) / 32) * 4;
}

Bytes Headers(const Canvas& picture, int bits, uint32_t tableBytes) {
    uint32_t imageBytes = Stride(picture.PixelWidth(), bits) * picture.PixelHeight();
    uint32_t offset = 14 + 40 + tableBytes;
    // Not PutText: at -O2 GCC 12 warns wrongly about that insert into an empty vector.
    Bytes out = {'B', 'M'};
    PutLe32(out, offset + imageBytes);
    PutLe32(out, 0);
    PutLe32(out, offset);
    PutLe32(out, 40);
    PutLe32(out, picture.PixelWidth());
    // A positive height tells readers that the bottom row comes first, as Rows writes it.
    PutLe32(out, picture.PixelHeight());
    PutLe16(out, 1);
    PutLe16(out, bits);
    PutLe32(out, 0);  // no compression
    PutLe32(out, imageBytes);
    PutLe32(out, 2835);  // 72 dots per inch
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    return out;
}

// Rows bottom first, each padded to four bytes.
template <typename PutPixel>
void Rows(Bytes& out, const Canvas& picture, int bits, PutPixel put) {
    uint32_t stride = Stride(picture.PixelWidth(), bits);
    for (int y = picture.PixelHeight() - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < picture.PixelWidth(); ++x) put(x, y);
        // Adds the padding; put must have appended exactly bits / 8 bytes per pixel, since a
        // longer row would be cut here.
        out.resize(start + stride, 0);
    }
}

}  // namespace

Bytes Bmp24(const Canvas& picture) {
    Bytes out = Headers(picture, 24, 0);
    std::vector<Rgb8> px = Pixels(picture);
    Rows(out, picture, 24, [&](int x, int y) {
        Rgb8 c = px[static_cast<size_t>(y) * picture.PixelWidth() + x];
        out.insert(out.end(), {c.b, c.g, c.r});
    });
    return out;
}

Bytes Bmp8(const Canvas& picture) {
    Bytes out = Headers(picture, 8, 1024);
    PalettePicture q = MakePalette(Pixels(picture));
    for (int i = 0; i < 256; ++i) {
        // Unused entries become black so that the table always fills the 1024 bytes promised to
        // Headers.
        Rgb8 c = i < static_cast<int>(q.palette.size()) ? q.palette[i] : Rgb8{0, 0, 0};
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    Rows(out, picture, 8, [&](int x, int y) {
        out.push_back(q.indices[static_cast<size_t>(y) * picture.PixelWidth() + x]);
    });
    return out;
}

Bytes Bmp32(const Canvas& picture) {
    Bytes out = Headers(picture, 32, 0);
    Rows(out, picture, 32, [&](int x, int y) {
        // Read from the canvas itself, because Pixels drops the alpha.
        const Rgba& c = picture.At(x, y);
        out.insert(out.end(), {Byte(c.b), Byte(c.g), Byte(c.r), Byte(c.a)});
    });
    return out;
}

}  // namespace art
