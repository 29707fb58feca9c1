#include "adapters/qt/HelpPlacement.h"

#include <algorithm>
#include <vector>

namespace velmo {

namespace {

constexpr int GAP = 8;          // between the two windows' frames
constexpr int NARROWEST = 480;  // the page still reads without a sideways scroll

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

// The frame to the right or the left of the game, narrowed to the room there; the wider of the
// two, the right one where both have the room. Null where neither has NARROWEST.
QRect BesideFrame(const QRect& screen, const QRect& gameFrame, const QSize& size) {
    const int roomRight = screen.right() - gameFrame.right() - GAP;
    const int roomLeft = gameFrame.left() - GAP - screen.left();
    const int right = std::min(size.width(), roomRight), left = std::min(size.width(), roomLeft);
    const int w = std::max(right, left);
    if (w < std::min(NARROWEST, size.width())) return {};
    const int x = right >= left ? gameFrame.right() + 1 + GAP : gameFrame.left() - GAP - w;
    return OnScreen(QRect(x, gameFrame.top(), w, size.height()), screen);
}

QRect HelpWindowFrame(const QRect& screen, const QRect& gameFrame, const QSize& wanted) {
    const QSize size = wanted.boundedTo(screen.size());
    const int w = size.width(), h = size.height();
    QRect beside = BesideFrame(screen, gameFrame, size);
    if (!beside.isNull()) return beside;
    // Below or above, aligned with the game's left edge as far as the screen allows.
    std::vector<QRect> candidates = {
        OnScreen(QRect(gameFrame.left(), gameFrame.bottom() + 1 + GAP, w, h), screen),
        OnScreen(QRect(gameFrame.left(), gameFrame.top() - GAP - h, w, h), screen),
    };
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
