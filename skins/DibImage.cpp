#include "skins/DibImage.h"

#include <cstring>
#include <new>

namespace velmo {

namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr size_t CLR_USED_OFFSET = 32;  // within the info header
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;

uint32_t U32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t ColorCountOf(const uint8_t* header) {
    uint32_t used = U32(header + CLR_USED_OFFSET);
    if (used != 0) return used;
    uint16_t bitCount = U16(header + 14);
    return bitCount <= 8 ? 1u << bitCount : 0;
}

// Where the pixel rows start in the block, or 0 when the block cannot hold what its header
// declares. Compressed rows have no length the header fixes; the drawing does not read them.
size_t BitsOffsetIn(const uint8_t* block, size_t size) {
    if (size < INFO_HEADER_SIZE) return 0;
    uint64_t headerSize = U32(block);
    if (headerSize < INFO_HEADER_SIZE || headerSize > size) return 0;
    uint64_t bitsOffset = headerSize + 4 * uint64_t(ColorCountOf(block));
    if (bitsOffset > size) return 0;
    uint32_t compression = U32(block + 16);
    if (compression == BI_RGB || compression == BI_BITFIELDS) {
        int64_t width = int32_t(U32(block + 4)), height = int32_t(U32(block + 8));
        uint64_t stride = (uint64_t(width < 0 ? -width : width) * U16(block + 14) + 31) / 32 * 4;
        uint64_t rows = uint64_t(height < 0 ? -height : height);
        if (rows != 0 && stride > (size - bitsOffset) / rows) return 0;
    }
    return size_t(bitsOffset);
}

}  // namespace

std::unique_ptr<CDibImage> CDibImage::FromFile(const std::string& path) {
    std::optional<Bytes> bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const std::bad_alloc&) {
        return std::make_unique<CDibImage>();  // it opened, but cannot be held
    }
    if (!bytes) return nullptr;
    return std::make_unique<CDibImage>(FromBytes(*bytes));
}

CDibImage CDibImage::FromBytes(const Bytes& fileBytes) {
    CDibImage image;
    if (fileBytes.size() < FILE_HEADER_SIZE || fileBytes[0] != 'B' || fileBytes[1] != 'M')
        return image;
    const uint8_t* block = fileBytes.data() + FILE_HEADER_SIZE;
    size_t size = fileBytes.size() - FILE_HEADER_SIZE;
    size_t bitsOffset = BitsOffsetIn(block, size);
    if (bitsOffset == 0) return image;
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size]);
    if (!data) return image;
    std::memcpy(data.get(), block, size);
    // The header handed to drawing always states the size of its colour table.
    uint32_t colors = ColorCountOf(data.get());
    if (U32(data.get() + CLR_USED_OFFSET) == 0 && colors != 0)
        for (int i = 0; i < 4; ++i) data[CLR_USED_OFFSET + i] = uint8_t(colors >> (8 * i));
    image.data_ = std::move(data);
    image.size_ = size;
    image.bitsOffset_ = bitsOffset;
    return image;
}

int32_t CDibImage::Width() const {
    return data_ ? int32_t(U32(data_.get() + 4)) : 0;
}

int32_t CDibImage::Height() const {
    return data_ ? int32_t(U32(data_.get() + 8)) : 0;
}

uint32_t CDibImage::ColorCount() const {
    return data_ ? ColorCountOf(data_.get()) : 0;
}

DibView CDibImage::View() const {
    if (!data_) return {};
    return {data_.get(), bitsOffset_, data_.get() + bitsOffset_, size_ - bitsOffset_};
}

void CDibImage::Draw(int srcX, int srcY, int width, int height, PixelTarget target, int destX,
                     int destY) const {
    if (!decoded_) decoded_ = DecodeDib(View());
    BlitDecoded(*decoded_, srcX, srcY, width, height, target, destX, destY);
}

}  // namespace velmo
