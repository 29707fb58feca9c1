/*
 * Works out how the picture is scaled and placed in an area, and converts between the two.
 * FitPicture sets the factor and corner that ToPicture and ToArea then share, so both need the fit
 * the picture was drawn with.
 */
#include "ui/PictureFit.h"

#include <algorithm>
#include <cmath>

#include "skins/LargerArt.h"

namespace velmo {

namespace {

// A factor computed from sizes may miss a whole number by rounding.
constexpr double WHOLE = 1e-9;

}  // namespace

int PictureFit::ArtFactor() const {
    // Without the tolerance, a factor of 2.0000000001 would ask for 3; 1.25 still gives 2.
    int whole = int(std::ceil(factor - WHOLE));
    return std::clamp(whole, 1, LARGEST_ART_FACTOR);
}

PicturePoint PictureFit::ToPicture(double x, double y) const {
    // Flooring, unlike a plain cast, keeps points just outside negative: one pixel left of the
    // picture at factor 2 is -0.5, so -1.
    return {int(std::floor((x - left) / factor)), int(std::floor((y - top) / factor))};
}

Rect PictureFit::ToArea(const Rect& r) const {
    int x0 = left + int(std::floor(r.left * factor)), y0 = top + int(std::floor(r.top * factor));
    int x1 = left + int(std::ceil((r.left + r.width) * factor));
    int y1 = top + int(std::ceil((r.top + r.height) * factor));
    return {x0, y0, x1 - x0, y1 - y0};
}

PictureFit FitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight,
                      double minFactor) {
    PictureFit fit;
    double fits = std::min(double(areaWidth) / pictureWidth, double(areaHeight) / pictureHeight);
    fit.factor = std::max(fits, minFactor);
    // A whole factor stays whole, so that the picture's pixels land on whole device pixels.
    if (std::abs(fit.factor - std::round(fit.factor)) < WHOLE) fit.factor = std::round(fit.factor);
    fit.width = int(std::lround(pictureWidth * fit.factor));
    fit.height = int(std::lround(pictureHeight * fit.factor));
    // When minFactor makes the picture larger than the area, it starts at 0 and runs over the
    // right or bottom.
    fit.left = std::max(0, (areaWidth - fit.width) / 2);
    fit.top = std::max(0, (areaHeight - fit.height) / 2);
    return fit;
}

Pixel PictureEdgeColor(const CBackBuffer& picture, int width, int height) {
    uint64_t sum[3] = {0, 0, 0};
    uint64_t count = 0;
    auto add = [&](int x, int y) {
        Pixel p = picture.At(x, y);
        for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
        ++count;
    };
    for (int x = 0; x < width; ++x) {
        add(x, 0);
        add(x, height - 1);
    }
    // Skips the first and last rows, whose corners are already counted.
    for (int y = 1; y < height - 1; ++y) {
        add(0, y);
        add(width - 1, y);
    }
    auto mean = [&](int c) { return uint8_t((sum[c] + count / 2) / count); };
    return Rgb(mean(2), mean(1), mean(0));
}

}  // namespace velmo
