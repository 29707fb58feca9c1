#include "skins/DibImage.h"
#include "skins/SkinElements.h"

#include <cstring>
#include <new>

namespace velmo {

namespace {

// Where the pixel rows start in the block, or 0 when the block cannot hold what its header
// declares. Run-length rows have no length the header fixes; the runs stop where they end.
size_t BitsOffsetIn(const DibHeader& header, size_t size) {
    uint64_t bitsOffset = header.TableOffset() + 4 * uint64_t(header.ColorCount());
    if (bitsOffset > size) return 0;
    if (header.compression == BI_RGB || header.compression == BI_BITFIELDS) {
        uint64_t rows = header.Rows();
        if (rows != 0 && header.Stride() > (size - bitsOffset) / rows) return 0;
    }
    return size_t(bitsOffset);
}

}  // namespace

std::unique_ptr<CDibImage> CDibImage::FromFile(const std::string& path) {
    std::optional<Bytes> bytes;
    try {
        bytes = ReadWholeFile(path, MAX_ELEMENT_FILE_BYTES);
    } catch (const std::bad_alloc&) {
        return std::make_unique<CDibImage>();  // it opened, but cannot be held
    }
    if (!bytes) return nullptr;
    return std::make_unique<CDibImage>(FromBytes(*bytes));
}

CDibImage CDibImage::FromBytes(const Bytes& fileBytes) {
    CDibImage image;
    if (!HasBmpFileHeader(fileBytes.data(), fileBytes.size())) return image;
    const uint8_t* block = fileBytes.data() + BMP_FILE_HEADER_SIZE;
    size_t size = fileBytes.size() - BMP_FILE_HEADER_SIZE;
    std::optional<DibHeader> header = ParseDibHeader(block, size);
    // What cannot be drawn is refused here, so that a skin never shows it as black.
    if (!header || !CanDraw(*header)) return image;
    size_t bitsOffset = BitsOffsetIn(*header, size);
    if (bitsOffset == 0) return image;
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size]);
    if (!data) return image;
    std::memcpy(data.get(), block, size);
    // The header handed to drawing always states the size of its colour table.
    header->colorsUsed = header->ColorCount();
    for (int i = 0; i < 4; ++i)
        data[DIB_COLORS_USED_OFFSET + i] = uint8_t(header->colorsUsed >> (8 * i));
    image.data_ = std::move(data);
    image.size_ = size;
    image.bitsOffset_ = bitsOffset;
    image.header_ = *header;
    return image;
}

int32_t CDibImage::Width() const {
    return data_ ? header_.width : 0;
}

int32_t CDibImage::Height() const {
    return data_ ? header_.height : 0;
}

uint32_t CDibImage::ColorCount() const {
    return data_ ? header_.ColorCount() : 0;
}

DibView CDibImage::View() const {
    if (!data_) return {};
    return {Info(), bitsOffset_, Bits(), size_ - bitsOffset_};
}

void CDibImage::Draw(int srcX, int srcY, int width, int height, PixelTarget target, int destX,
                     int destY) const {
    if (!decoded_) decoded_ = DecodeDib(View());
    BlitDecoded(*decoded_, srcX, srcY, width, height, target, destX, destY);
}

}  // namespace velmo
