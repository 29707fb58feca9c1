// The picture between whole factors: its larger copy scaled smoothly to the size the window
// shows, a rectangle at a time, each shown pixel blended from the four copy pixels around the
// place of its centre. A pixel depends on nothing but its place, so a rectangle scaled alone
// is the same as that rectangle of the whole picture scaled.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/BackBuffer.h"
#include "platform/Geometry.h"

namespace velmo {

class CSmoothScale {
  public:
    // From a copy of `fromWidth` by `fromHeight` into a picture of `toWidth` by `toHeight`
    // whose pixels each cover 1 / `scale` copy pixels.
    CSmoothScale(int fromWidth, int fromHeight, int toWidth, int toHeight, double scale);

    // Scales the shown picture's rectangle `area` (clipped to it) anew from `from` into `to`.
    void Scale(const CBackBuffer& from, CBackBuffer& to, const Rect& area);
    // The shown rectangle that a change to the copy's `changed` reaches.
    Rect Reach(const Rect& changed) const;

  private:
    // A shown column (or row) blends copy column `first` and the next by `weight` / 256.
    struct Tap {
        int first;
        uint32_t weight;
    };
    // The taps of `to` pixels over `from` ones.
    static std::vector<Tap> Taps(int from, int to, double scale);

    void ScaleAcrossFirst(const CBackBuffer& from, CBackBuffer& to, int left, int top, int right,
                          int bottom);
    void BlendColumns(const Pixel* row, int left, int right, Pixel* out) const;

    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    std::vector<uint16_t> weights_;  // each column's weight four times, once a channel
    double scale_;
    // Rows blended on the way: of the copy between two of its rows, or of two copy rows
    // blended across into the shown columns.
    std::vector<Pixel> upper_;
    std::vector<Pixel> lower_;
};

}  // namespace velmo
