// One BMP file held in memory as a device-independent bitmap, ready to be drawn in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Blitter.h"
#include "platform/DibHeader.h"
#include "platform/FileIo.h"

namespace velmo {

// Holds the file's bytes after its 14-byte file header in one block: the info header (with the
// masks that follow a 40-byte header with bit fields), its colour table, the pixel rows. A file
// that is not a BMP, that the drawing cannot show (CanDraw), or whose headers, colour table or
// rows run past its end, gives an empty image (width and height 0).
class CDibImage {
  public:
    CDibImage() = default;

    // Null when the file cannot be opened for reading; otherwise the image, possibly empty.
    static std::unique_ptr<CDibImage> FromFile(const std::string& path);
    static CDibImage FromBytes(const Bytes& fileBytes);

    // As the header stores them: a top-down bitmap has a negative height.
    int32_t Width() const;
    int32_t Height() const;
    // biClrUsed when set, else 2^bitcount up to 8 bits, else 0.
    uint32_t ColorCount() const;

    // The info header followed by the colour table, whose size biClrUsed always states.
    const uint8_t* Info() const { return data_.get(); }
    // The pixel rows, taken to follow the colour table directly.
    const uint8_t* Bits() const { return data_ ? data_.get() + bitsOffset_ : nullptr; }
    bool Empty() const { return !data_; }
    DibView View() const;

    // Draws as BlitDib draws from View(). The pixels are converted on the first draw and kept,
    // so every later tile is a plain copy of rows: frames are drawn far more often than
    // skins are loaded, and images that are only read and checked are never converted.
    void Draw(int srcX, int srcY, int width, int height, PixelTarget target, int destX,
              int destY) const;

  private:
    std::unique_ptr<uint8_t[]> data_;
    size_t size_ = 0;
    size_t bitsOffset_ = 0;
    DibHeader header_;  // as the block's copy states it
    mutable std::optional<DecodedDib> decoded_;
};

}  // namespace velmo
