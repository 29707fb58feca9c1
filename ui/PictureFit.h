// Where the window picture stands in a client area larger than itself: grown by one factor
// that fits, never below its own size, centred. All in device pixels.
#pragma once

#include "platform/BackBuffer.h"
#include "platform/Geometry.h"

namespace velmo {

struct PicturePoint {
    int x;
    int y;
    bool operator==(const PicturePoint&) const = default;
};

struct PictureFit {
    double factor = 1;  // device pixels per picture pixel
    int left = 0;       // the drawn picture's top-left corner in the area
    int top = 0;
    int width = 0;  // the drawn picture's size
    int height = 0;

    // The scale its larger copy is composed at: the nearest whole factor at or above `factor`,
    // up to the largest art; 1 needs no copy.
    int ArtFactor() const;
    // The picture pixel that a point of the area falls on; outside the picture for a point on
    // the background around it. A point inside a drawn pixel's square lands on that pixel.
    PicturePoint ToPicture(double x, double y) const;
    // The area's pixels that show a rectangle of the picture, rounded outwards.
    Rect ToArea(const Rect& picture) const;
};

// `minFactor` is the screen's own scale: the picture at its own size on that screen.
PictureFit FitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight,
                      double minFactor = 1);

// The colour of the background around the grown picture: the mean of the picture's outermost
// ring of pixels (its top-left `width` by `height`), so that the picture's edge meets it.
Pixel PictureEdgeColor(const CBackBuffer& picture, int width, int height);

}  // namespace velmo
