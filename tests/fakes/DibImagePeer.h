// What a picture read from a file has converted so far: the pixels its drawing holds.
#pragma once

#include <cstddef>

#include "skins/DibImage.h"

namespace velmo {

struct DibImagePeer {
    // The converted rows of every block (each block kept at its full width), or the whole
    // picture for one converted at once.
    static size_t ConvertedBytes(const CDibImage& image) {
        size_t bytes = image.decoded_ ? image.decoded_->pixels.size() * sizeof(Pixel) : 0;
        return bytes + size_t(image.readyRows_) * size_t(image.blockWidth_) * sizeof(Pixel);
    }
};

}  // namespace velmo
