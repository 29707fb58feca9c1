// The game window's client area below the menu bar: shows the picture, grown to fit, and hands
// mouse input to the game in the picture's own coordinates.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "platform/BackBuffer.h"
#include "ui/PictureFit.h"
#include "ui/SmoothScale.h"

namespace velmo {

class CQtGameWindow;

class CQtGameSurface : public QWidget {
  public:
    explicit CQtGameSurface(CQtGameWindow& window);

    // Shows `picture` (the game's back buffer, its larger copy made for `fit`) as `fit` grows
    // it on a screen of `ratio` device pixels per logical one; the shown picture is composed
    // by the next paint. Null shows nothing, and lets go of the buffer.
    void ShowPicture(CBackBuffer* picture, const PictureFit& fit, double ratio);
    // Whether the picture is shown as `fit` grows it.
    bool Shows(const CBackBuffer* picture, const PictureFit& fit) const;
    // Brings the shown picture in step with a changed rectangle of the picture; returns the
    // surface's rectangle (logical pixels) that then shows it anew.
    QRect PictureChanged(const Rect& changed);
    // A change to the picture that is not shown now (the surface is hidden): the next paint
    // that composes the picture shows all of it anew.
    void PictureMissed() { stale_ = true; }
    // Paints the rectangle: the shown picture copied as it stands, after the whole picture has
    // been composed anew when `composed`; `background` around it.
    void CopyPicture(QPainter& painter, const QRect& rect, bool composed, QColor background);
    // The picture that the paint copies, as it now stands.
    const QImage& Shown() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // The scaled picture under the paint's rectangle made anew from the composed copy.
    void ScaleAnew(const QRect& rect);
    // The shown picture's device pixels as the surface's logical ones, rounded outwards.
    QRect ToLogical(const Rect& shown) const;
    bool Smooth() const { return scale_.has_value(); }

    CQtGameWindow& window_;
    CBackBuffer* picture_ = nullptr;
    CBackBuffer* source_ = nullptr;  // the copy the shown picture is scaled from, or the picture
    int copyFactor_ = 1;
    PictureFit fit_;
    double ratio_ = 1;
    // Between whole factors: the larger copy scaled to the fit, kept in step cell by cell.
    std::optional<CBackBuffer> scaled_;
    std::optional<CSmoothScale> scale_;
    bool stale_ = false;  // the scaled picture lags behind the larger copy
    QImage shown_;        // over the memory of the scaled picture, the larger copy or the picture
};

}  // namespace velmo
