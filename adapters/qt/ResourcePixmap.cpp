/*
 * Decodes an embedded BMP resource into a pixmap; a build without the resource header gives a null
 * pixmap for every id.
 */
#include "adapters/qt/ResourcePixmap.h"

#include <iterator>

#if __has_include("resources/ResourceImages.h")
#include "resources/ResourceImages.h"
#define VELMO_HAVE_RESOURCE_IMAGES 1
#endif

namespace velmo {

QPixmap ResourcePixmap([[maybe_unused]] int id) {
    QPixmap pixmap;
#ifdef VELMO_HAVE_RESOURCE_IMAGES
    const auto& bmp = ResourceBitmap(id);
    // An empty array skips the decoding and leaves the pixmap null.
    if (std::size(bmp) > 0)
        pixmap.loadFromData(reinterpret_cast<const uchar*>(std::data(bmp)), uint(std::size(bmp)),
                            "BMP");
#endif
    return pixmap;
}

}  // namespace velmo
