#include "Png.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "Palette.h"

namespace art {
namespace {

uint8_t Byte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

void Append(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Rows are whole lines of `channels` bytes a pixel (1: indices into `palette`).
Bytes Encode(int width, int height, int colourType, const std::vector<png_byte>& pixels,
             const std::vector<Rgb8>& palette = {}) {
    Bytes out;
    // libpng is C: its errors come back through setjmp, and leave here as an exception.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error("libpng: out of memory");
    const int channels = colourType == PNG_COLOR_TYPE_RGBA  ? 4
                         : colourType == PNG_COLOR_TYPE_RGB ? 3
                                                            : 1;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] =
            const_cast<png_bytep>(pixels.data()) + size_t(y) * size_t(width) * channels;
    std::vector<png_color> table;
    for (const Rgb8& c : palette) table.push_back({c.r, c.g, c.b});
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng cannot write a picture");
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_compression_level(png, 9);
    // Rows filtered by their left or upper neighbours only: as small as with every filter tried,
    // and the game decodes them in half the time (the larger art is read as it is first drawn).
    if (colourType != PNG_COLOR_TYPE_PALETTE)
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!table.empty()) png_set_PLTE(png, info, table.data(), int(table.size()));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

Bytes Png(const Canvas& picture) {
    std::vector<png_byte> pixels;
    for (int y = 0; y < picture.PixelHeight(); ++y)
        for (int x = 0; x < picture.PixelWidth(); ++x) {
            const Rgba& c = picture.At(x, y);
            pixels.insert(pixels.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
        }
    return Encode(picture.PixelWidth(), picture.PixelHeight(), PNG_COLOR_TYPE_RGBA, pixels);
}

Bytes OpaquePng(const Canvas& picture) {
    std::vector<Rgb8> colours;
    for (int y = 0; y < picture.PixelHeight(); ++y)
        for (int x = 0; x < picture.PixelWidth(); ++x) {
            const Rgba& c = picture.At(x, y);
            colours.push_back({Byte(c.r), Byte(c.g), Byte(c.b)});
        }
    std::optional<PalettePicture> q;
    try {
        q = MakePalette(colours);
    } catch (const std::runtime_error&) {  // more than 256 colours
    }
    if (q)
        return Encode(picture.PixelWidth(), picture.PixelHeight(), PNG_COLOR_TYPE_PALETTE,
                      q->indices, q->palette);
    std::vector<png_byte> pixels;
    for (const Rgb8& c : colours) pixels.insert(pixels.end(), {c.r, c.g, c.b});
    return Encode(picture.PixelWidth(), picture.PixelHeight(), PNG_COLOR_TYPE_RGB, pixels);
}

}  // namespace art
