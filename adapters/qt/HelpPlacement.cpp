#include "adapters/qt/HelpPlacement.h"

#include <algorithm>
#include <vector>

namespace velmo {

namespace {

constexpr int GAP = 8;  // between the two windows' frames

QRect OnScreen(QRect frame, const QRect& screen) {
    frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - frame.height()));
    return frame;
}

long long Covered(const QRect& frame, const QRect& gameFrame) {
    QRect both = frame.intersected(gameFrame);
    return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

}  // namespace

QRect HelpWindowFrame(const QRect& screen, const QRect& gameFrame, const QSize& wanted) {
    const QSize size = wanted.boundedTo(screen.size());
    const int w = size.width(), h = size.height();
    // Beside the game, aligned with its top or its left edge as far as the screen allows.
    std::vector<QRect> beside = {
        QRect(gameFrame.right() + 1 + GAP, gameFrame.top(), w, h),
        QRect(gameFrame.left() - GAP - w, gameFrame.top(), w, h),
        QRect(gameFrame.left(), gameFrame.bottom() + 1 + GAP, w, h),
        QRect(gameFrame.left(), gameFrame.top() - GAP - h, w, h),
    };
    std::vector<QRect> candidates;
    for (const QRect& place : beside) candidates.push_back(OnScreen(place, screen));
    for (const QRect& place : candidates)
        if (Covered(place.adjusted(-GAP, -GAP, GAP, GAP), gameFrame) == 0) return place;
    for (QPoint corner :
         {screen.topRight() - QPoint(w - 1, 0), screen.topLeft(),
          screen.bottomRight() - QPoint(w - 1, h - 1), screen.bottomLeft() - QPoint(0, h - 1)})
        candidates.push_back(QRect(corner, size));
    return *std::min_element(candidates.begin(), candidates.end(),
                             [&](const QRect& a, const QRect& b) {
                                 return Covered(a, gameFrame) < Covered(b, gameFrame);
                             });
}

}  // namespace velmo
