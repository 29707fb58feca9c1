#include "skins/PngRows.h"

#include <png.h>
#include <sys/mman.h>

#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <memory>

#include "platform/FileIo.h"

namespace velmo {

namespace {

constexpr uint32_t MAX_SIDE = 16384;

// The file read through its descriptor, never past `size` bytes.
struct Source {
    int fd;
    size_t size;
    size_t at = 0;
};

void ReadData(png_structp png, png_bytep to, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at || !ReadAt(source->fd, source->at, to, count))
        png_error(png, "the file ends early");
    source->at += count;
}

void Quiet(png_structp, png_const_charp) {}

// Each block of libpng and zlib in pages of its own, unmapped when freed.
png_voidp MapPages(png_structp, png_alloc_size_t size) {
    size_t total = size + alignof(std::max_align_t);
    void* block =
        ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return nullptr;
    std::memcpy(block, &total, sizeof total);
    return static_cast<uint8_t*>(block) + alignof(std::max_align_t);
}

void UnmapPages(png_structp, png_voidp pointer) {
    if (!pointer) return;
    uint8_t* block = static_cast<uint8_t*>(pointer) - alignof(std::max_align_t);
    size_t total;
    std::memcpy(&total, block, sizeof total);
    ::munmap(block, total);
}

// libpng's structures for one read; errors come back to the setjmp of the caller.
struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Source source;

    Reader(int fd, size_t size) : source{fd, size} {
        png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, Quiet, Quiet, nullptr,
                                       MapPages, UnmapPages);
        if (png) info = png_create_info_struct(png);
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
};

// Reads up to the header and sets the transformations to 8-bit blue, green, red, filler; run
// under the caller's setjmp.
bool StartReading(Reader& r, PngSize* size) {
    png_set_read_fn(r.png, &r.source, ReadData);
    png_set_user_limits(r.png, MAX_SIDE, MAX_SIDE);
    png_set_chunk_malloc_max(r.png, r.source.size);
    png_read_info(r.png, r.info);
    png_uint_32 width, height;
    int depth, colourType, interlace;
    png_get_IHDR(r.png, r.info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    if (interlace != PNG_INTERLACE_NONE) return false;
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_strip_alpha(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_bgr(r.png);
    png_set_filler(r.png, 0, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != size_t(width) * 4) return false;
    *size = {width, height};
    return true;
}

}  // namespace

std::optional<PngSize> ReadPngSize(int fd, size_t fileBytes) {
    Reader r(fd, fileBytes);
    if (!r.info) return std::nullopt;
    PngSize size;
    if (setjmp(png_jmpbuf(r.png))) return std::nullopt;
    if (!StartReading(r, &size)) return std::nullopt;
    return size;
}

bool ReadPngRows(int fd, size_t fileBytes, PngSize size, uint32_t endRow, PngRowSink sink,
                 void* context) {
    Reader r(fd, fileBytes);
    if (!r.info) return false;
    // The row buffer too lies in pages of its own, so that the heap keeps no hole of its size.
    std::unique_ptr<uint8_t, void (*)(uint8_t*)> row(
        static_cast<uint8_t*>(MapPages(nullptr, size_t(size.width) * 4)),
        [](uint8_t* p) { UnmapPages(nullptr, p); });
    if (!row) return false;
    PngSize found;
    if (setjmp(png_jmpbuf(r.png))) return false;
    if (!StartReading(r, &found) || found.width != size.width || found.height != size.height)
        return false;
    for (uint32_t y = 0; y < endRow && y < size.height; ++y) {
        png_read_row(r.png, row.get(), nullptr);
        sink(context, y, row.get());
    }
    return true;
}

}  // namespace velmo
