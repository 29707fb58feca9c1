#include "skins/DibImage.h"

#include <sys/stat.h>

#include <algorithm>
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

// The plain file opened for reading, and its length within the bound: only what lies within it
// counts, as if the file ended there. An empty descriptor when it cannot be opened.
UniqueFd OpenWithin(const std::string& path, size_t maxFileBytes, size_t& fileSize) {
    UniqueFd fd = OpenPlainFile(path);
    struct stat st {};
    if (!fd || ::fstat(fd.Get(), &st) != 0) return UniqueFd();
    fileSize = size_t(std::min<uint64_t>(uint64_t(std::max<off_t>(st.st_size, 0)), maxFileBytes));
    return fd;
}

}  // namespace

std::unique_ptr<CDibImage> CDibImage::FromFile(const std::string& path, int blockWidth,
                                               size_t maxFileBytes) {
    size_t fileSize = 0;
    UniqueFd fd = OpenWithin(path, maxFileBytes, fileSize);
    if (!fd) return nullptr;
    auto image = std::make_unique<CDibImage>();
    uint8_t fileHeader[BMP_FILE_HEADER_SIZE];
    if (fileSize < BMP_FILE_HEADER_SIZE || !ReadAt(fd.Get(), 0, fileHeader, sizeof fileHeader) ||
        !HasBmpFileHeader(fileHeader, sizeof fileHeader))
        return image;
    size_t size = fileSize - BMP_FILE_HEADER_SIZE;
    // The fixed fields come first; they tell how long the header and its table are. They are
    // parsed against the block's whole size, of which they hold every byte the parser reads.
    uint8_t fields[DIB_MASKS_END];
    size_t fieldBytes = std::min<size_t>(size, sizeof fields);
    if (!ReadAt(fd.Get(), BMP_FILE_HEADER_SIZE, fields, fieldBytes)) return image;
    std::optional<DibHeader> header = ParseDibHeader(fields, size);
    if (!header || !CanDraw(*header)) return image;
    size_t bitsOffset = BitsOffsetIn(*header, size);
    if (bitsOffset == 0) return image;
    std::unique_ptr<uint8_t[]> info(new (std::nothrow) uint8_t[bitsOffset]);
    if (!info || !ReadAt(fd.Get(), BMP_FILE_HEADER_SIZE, info.get(), bitsOffset)) return image;
    // Checked again on the bytes kept, in case the file changed between the two reads.
    header = ParseDibHeader(info.get(), bitsOffset);
    if (!header || !CanDraw(*header) || BitsOffsetIn(*header, size) != bitsOffset) return image;
    image->Adopt(std::move(info), bitsOffset, *header);
    image->KeepFile(std::move(fd), fileSize, size - bitsOffset, blockWidth);
    return image;
}

std::unique_ptr<CDibImage> CDibImage::FromPngFile(const std::string& path, bool topDown,
                                                  int blockWidth, size_t maxFileBytes) {
    size_t fileSize = 0;
    UniqueFd fd = OpenWithin(path, maxFileBytes, fileSize);
    if (!fd) return nullptr;
    auto image = std::make_unique<CDibImage>();
    std::optional<PngSize> size = ReadPngSize(fd.Get(), fileSize);
    if (!size) return image;
    // The rows as a 32-bit bitmap without a colour table holds them: blue, green, red, unused.
    constexpr size_t INFO_SIZE = DIB_HEADER_MIN_SIZE;
    std::unique_ptr<uint8_t[]> info(new (std::nothrow) uint8_t[INFO_SIZE]());
    if (!info) return image;
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) info[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    int32_t height = topDown ? -int32_t(size->height) : int32_t(size->height);
    put(0, INFO_SIZE, 4);
    put(4, size->width, 4);
    put(8, uint32_t(height), 4);
    put(12, 1, 2);
    put(14, 32, 2);
    std::optional<DibHeader> header = ParseDibHeader(info.get(), INFO_SIZE);
    if (!header || !CanDraw(*header)) return image;
    image->Adopt(std::move(info), INFO_SIZE, *header);
    image->png_ = size;
    image->KeepFile(std::move(fd), fileSize, 0, blockWidth);
    return image;
}

void CDibImage::KeepFile(UniqueFd fd, size_t fileSize, size_t bitsSize, int blockWidth) {
    fd_ = std::move(fd);
    fileSize_ = fileSize;
    bitsSize_ = bitsSize;
    blockWidth_ = blockWidth > 0 && blockWidth < header_.width ? blockWidth : header_.width;
    blocks_ = (header_.width + blockWidth_ - 1) / blockWidth_;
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
    image.Adopt(std::move(data), bitsOffset, *header);
    image.bitsSize_ = size - bitsOffset;
    return image;
}

void CDibImage::Adopt(std::unique_ptr<uint8_t[]> block, size_t bitsOffset, DibHeader header) {
    // The header handed to drawing always states the size of its colour table.
    header.colorsUsed = header.ColorCount();
    for (int i = 0; i < 4; ++i)
        block[DIB_COLORS_USED_OFFSET + i] = uint8_t(header.colorsUsed >> (8 * i));
    data_ = std::move(block);
    bitsOffset_ = bitsOffset;
    header_ = header;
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
    return {Info(), bitsOffset_, Bits(), fd_ ? 0 : bitsSize_};
}

bool CDibImage::RunLength() const {
    return header_.compression == BI_RLE8 || header_.compression == BI_RLE4;
}

bool CDibImage::Draw(int srcX, int srcY, int width, int height, PixelTarget target, int destX,
                     int destY) const {
    if (!data_) return true;
    if (!ReadsRowsLazily()) {
        if (!decoded_) DecodeWhole();
        if (decoded_) BlitDecoded(*decoded_, srcX, srcY, width, height, target, destX, destY);
        return decoded_.has_value();
    }
    int64_t rows = int64_t(header_.Rows()), columns = header_.width;
    int64_t first = std::clamp<int64_t>(srcY, 0, rows);
    int64_t end = std::clamp<int64_t>(int64_t(srcY) + std::max(height, 0), 0, rows);
    int64_t left = std::clamp<int64_t>(srcX, 0, columns);
    int64_t right = std::clamp<int64_t>(int64_t(srcX) + std::max(width, 0), 0, columns);
    if (first >= end || left >= right) return true;
    if (readyRows_ != blocks_ * rows) {
        int lastBlock = int(right - 1) / int(blockWidth_);
        for (int block = int(left) / int(blockWidth_); block <= lastBlock; ++block)
            if (!KnownReady(block, first, end) && !EnsureRows(block, first, end)) return false;
    }
    BlitDecoded(DecodedView{rows_.get(), columns, rows, header_.TopDown(), blockWidth_}, srcX, srcY,
                width, height, target, destX, destY);
    return true;
}

void CDibImage::DecodeWhole() const {
    if (!fd_) {
        decoded_ = DecodeDib(View());
        return;
    }
    // Runs have no rows to find: the whole run-length data is read and played once.
    std::unique_ptr<uint8_t[]> bits(new (std::nothrow) uint8_t[std::max<size_t>(bitsSize_, 1)]);
    if (!bits || !ReadAt(fd_.Get(), BMP_FILE_HEADER_SIZE + bitsOffset_, bits.get(), bitsSize_))
        return;
    decoded_ = DecodeDib({data_.get(), bitsOffset_, bits.get(), bitsSize_});
}

bool CDibImage::KnownReady(int64_t block, int64_t first, int64_t end) const {
    if (readySpan_.empty()) return false;
    const RowSpan& span = readySpan_[size_t(block)];
    return span.first <= first && end <= span.end;
}

bool CDibImage::EnsureRows(int64_t block, int64_t first, int64_t end) const {
    int64_t rows = int64_t(header_.Rows());
    // A PNG is decoded from its start, so each miss costs a pass over the file. The first
    // column of a strip of frames holds every colour's resting look, which a board of balls
    // shows whole: it is converted in one pass rather than one a colour. Other columns (the
    // frames of one bouncing ball) keep to the rows drawn.
    if (png_ && blocks_ > 1 && block == 0) first = 0, end = rows;
    if (!rows_) {
        rows_.reset(new (std::nothrow) Pixel[size_t(blocks_ * blockWidth_) * size_t(rows)]);
        if (!rows_) return false;
        rowReady_.assign(size_t(blocks_ * rows), 0);
        readySpan_.assign(size_t(blocks_), {});
    }
    uint8_t* ready = rowReady_.data() + block * rows;
    for (int64_t row = first; row < end;) {  // each run of rows not yet converted
        const void* gap = std::memchr(ready + row, 0, size_t(end - row));
        if (!gap) break;
        row = static_cast<const uint8_t*>(gap) - ready;
        int64_t runEnd = row;
        while (runEnd < end && !ready[runEnd]) ++runEnd;
        if (!ConvertRowsFromFile(block, row, runEnd)) return false;
        row = runEnd;
    }
    // The span grows while the rows drawn join it, else it follows the last rows drawn.
    RowSpan& span = readySpan_[size_t(block)];
    if (first <= span.end && span.first <= end)
        span = {std::min(span.first, first), std::max(span.end, end)};
    else
        span = {first, end};
    return true;
}

bool CDibImage::ConvertRowsFromFile(int64_t block, int64_t first, int64_t end) const {
    if (png_) return ConvertRowsFromPng(block, first, end);
    // The rows are read a short band at a time: a band as long as a large picture would leave
    // the allocator holding that much long after the rows are converted.
    constexpr uint64_t BAND_BYTES = 16 * 1024;
    const uint64_t stride = header_.Stride();
    const int64_t bandRows =
        int64_t(std::max<uint64_t>(1, BAND_BYTES / std::max<uint64_t>(stride, 1)));
    // A band that fits lies on the stack, so that converting leaves nothing to the allocator.
    uint8_t shortBand[BAND_BYTES];
    std::unique_ptr<uint8_t[]> longBand;
    uint8_t* band = shortBand;
    if (stride > BAND_BYTES) {
        longBand.reset(new (std::nothrow) uint8_t[size_t(stride)]);
        if (!(band = longBand.get())) return false;
    }
    const int64_t rows = int64_t(header_.Rows());
    const int64_t x = block * blockWidth_;
    const int count = int(std::min<int64_t>(blockWidth_, header_.width - x));
    for (int64_t from = first; from < end; from += bandRows) {
        const int64_t to = std::min(end, from + bandRows);
        const size_t bytes = size_t(uint64_t(to - from) * stride);
        uint64_t at = BMP_FILE_HEADER_SIZE + bitsOffset_ + uint64_t(from) * stride;
        if (!ReadAt(fd_.Get(), at, band, bytes)) return false;
        Pixel* out = rows_.get() + block * blockWidth_ * rows + from * blockWidth_;
        DibView view{data_.get(), bitsOffset_, band, bytes};
        if (ConvertRows(view, int(x), count, out, blockWidth_) != to - from) return false;
        std::memset(rowReady_.data() + block * rows + from, 1, size_t(to - from));
        readyRows_ += to - from;
    }
    return true;
}

namespace {

// Where one pass over a PNG file puts the rows of one block that it was asked for.
struct PngBlock {
    DibView view;  // the info of the 32-bit bitmap; bits set row by row
    int64_t rows, first, end;
    bool topDown;
    int x, count;
    Pixel* out;  // the block's row 0
    int64_t blockWidth;
};

void ConvertPngRow(void* context, uint32_t pngRow, const uint8_t* pixels) {
    auto& b = *static_cast<PngBlock*>(context);
    int64_t row = b.topDown ? int64_t(pngRow) : b.rows - 1 - int64_t(pngRow);
    if (row < b.first || row >= b.end) return;
    DibView view = b.view;
    view.bits = pixels;
    view.bitsSize = size_t(b.view.bitsSize);
    ConvertRows(view, b.x, b.count, b.out + row * b.blockWidth, b.blockWidth);
}

}  // namespace

bool CDibImage::ConvertRowsFromPng(int64_t block, int64_t first, int64_t end) const {
    const int64_t rows = int64_t(header_.Rows());
    const int64_t x = block * blockWidth_;
    PngBlock b{{data_.get(), bitsOffset_, nullptr, size_t(header_.Stride())},
               rows,
               first,
               end,
               header_.TopDown(),
               int(x),
               int(std::min<int64_t>(blockWidth_, header_.width - x)),
               rows_.get() + block * blockWidth_ * rows,
               blockWidth_};
    // A PNG's rows come top first: a bottom-up bitmap's row r is the file's row rows - 1 - r.
    uint32_t endRow = uint32_t(header_.TopDown() ? end : rows - first);
    if (!ReadPngRows(fd_.Get(), fileSize_, *png_, endRow, ConvertPngRow, &b)) return false;
    std::memset(rowReady_.data() + block * rows + first, 1, size_t(end - first));
    readyRows_ += end - first;
    return true;
}

}  // namespace velmo
