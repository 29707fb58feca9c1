// One BMP file as a device-independent bitmap, ready to be drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Blitter.h"
#include "platform/DibHeader.h"
#include "platform/FileIo.h"
#include "platform/UniqueFd.h"
#include "skins/PngRows.h"
#include "skins/SkinElements.h"

namespace velmo {

// Holds the info header (with the masks that follow a 40-byte header with bit fields) and its
// colour table. An image made from bytes holds the pixel rows behind them in the same block; an
// image read from a file keeps the file open instead and reads its rows when they are first
// drawn, so that a skin costs only what the window shows. A file that is not a BMP, that the
// drawing cannot show (CanDraw), or whose headers, colour table or rows run past its end (or
// past the bound of the file's length), gives an empty image (width and height 0).
class CDibImage {
  public:
    CDibImage() = default;

    // Null when the file cannot be opened for reading; otherwise the image, possibly empty.
    // Only the headers and the colour table are read here. Its pixels are kept in blocks of
    // `blockWidth` columns (its tiles' width; 0: the whole width), each converted on its own.
    // Only the first `maxFileBytes` of the file count, as if it ended there.
    static std::unique_ptr<CDibImage> FromFile(const std::string& path, int blockWidth = 0,
                                               size_t maxFileBytes = MAX_ELEMENT_FILE_BYTES);
    static CDibImage FromBytes(const Bytes& fileBytes);
    // A PNG file drawn as a 32-bit bitmap of its size, read as lazily as a BMP file: the header
    // here, the rows of a block when first drawn (all of the first of several blocks),
    // decoded from the file's start up to them. Its
    // rows are addressed as a bottom-up bitmap's unless `topDown` (the picture as seen is the
    // same), so that it takes the place of a BMP stored either way. Null when the file cannot
    // be opened; empty when it is no PNG the drawing reads (see ReadPngSize).
    static std::unique_ptr<CDibImage> FromPngFile(const std::string& path, bool topDown,
                                                  int blockWidth = 0,
                                                  size_t maxFileBytes = MAX_ELEMENT_FILE_BYTES);

    // As the header stores them: a top-down bitmap has a negative height.
    int32_t Width() const;
    int32_t Height() const;
    // biClrUsed when set, else 2^bitcount up to 8 bits, else 0.
    uint32_t ColorCount() const;

    // The info header followed by the colour table, whose size biClrUsed always states.
    const uint8_t* Info() const { return data_.get(); }
    // The pixel rows, taken to follow the colour table directly; null for an image read from a
    // file, whose rows stay there until drawn.
    const uint8_t* Bits() const { return data_ && !fd_ ? data_.get() + bitsOffset_ : nullptr; }
    bool Empty() const { return !data_; }
    // The info and, for an image made from bytes, the rows (none for one read from a file).
    DibView View() const;

    // Draws as BlitDib draws from the whole file. The pixels are converted on the first draw of
    // their rows (of their block) and kept, so every later tile is a plain copy of rows. Rows that
    // can no longer be read from the file (it was cut short since, or a PNG's data is damaged)
    // leave the target as it was, and make it false.
    bool Draw(int srcX, int srcY, int width, int height, PixelTarget target, int destX,
              int destY) const;

  private:
    friend struct DibImagePeer;  // lets the benchmarks count what the drawing has converted

    bool ReadsRowsLazily() const { return fd_ && !RunLength(); }
    bool RunLength() const;
    // The file rows [first, end) of a block converted; false when they cannot be read.
    bool EnsureRows(int64_t block, int64_t first, int64_t end) const;
    bool KnownReady(int64_t block, int64_t first, int64_t end) const;
    bool ConvertRowsFromFile(int64_t block, int64_t first, int64_t end) const;
    bool ConvertRowsFromPng(int64_t block, int64_t first, int64_t end) const;
    void KeepFile(UniqueFd fd, size_t fileSize, size_t bitsSize, int blockWidth);
    void DecodeWhole() const;
    void Adopt(std::unique_ptr<uint8_t[]> block, size_t bitsOffset, DibHeader header);

    std::unique_ptr<uint8_t[]> data_;
    size_t bitsOffset_ = 0;
    DibHeader header_;            // as the block's copy states it
    UniqueFd fd_;                 // the file the rows are read from, when read from one
    size_t bitsSize_ = 0;         // the rows' bytes, behind the info in data_ or in the file
    size_t fileSize_ = 0;         // of the file, within the bound it was read under
    std::optional<PngSize> png_;  // for a PNG file: its size; its rows are decoded, not read

    // Uncompressed rows of a file, block by block, each block's rows converted as they are
    // first drawn: the pages of tiles never drawn are never touched.
    int64_t blockWidth_ = 0;
    int64_t blocks_ = 0;
    mutable std::unique_ptr<Pixel[]> rows_;
    mutable std::vector<uint8_t> rowReady_;  // by block, then file row
    mutable int64_t readyRows_ = 0;
    // By block, the file rows [first, end) last found converted: the tiles an animation draws
    // again and again are known ready without a look at their rows' flags.
    struct RowSpan {
        int64_t first = 0, end = 0;
    };
    mutable std::vector<RowSpan> readySpan_;
    // Everything else converted whole on the first draw.
    mutable std::optional<DecodedDib> decoded_;
};

}  // namespace velmo
