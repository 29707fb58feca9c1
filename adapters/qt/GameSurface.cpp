/*
 * Draws the game's picture into a widget, enlarged by a given fit, and turns mouse events into
 * calls on the game's handlers. ShowPicture picks the buffer to draw from and wraps its memory in
 * a QImage; where the fit's factor differs from that buffer's, a scaled buffer stands between the
 * two. PictureChanged renews the scaled pixels that a change reaches, and CopyPicture draws the
 * image. Painting, fitting after a resize and the mapping of mouse points are left to the window.
 */
#include "adapters/qt/GameSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "adapters/qt/QtGameWindow.h"
#include "platform/GameHandlers.h"
#include "ui/Layout.h"

namespace velmo {

CQtGameSurface::CQtGameSurface(CQtGameWindow& window) : QWidget(&window), window_(window) {
    const Layout layout;
    // The picture never shrinks below its own size; the window grows it to fit.
    setMinimumSize(layout.windowWidth, layout.windowHeight);
    resize(layout.windowWidth, layout.windowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture and its background cover every pixel
}

void CQtGameSurface::ShowPicture(CBackBuffer* picture, const PictureFit& fit, double ratio) {
    shown_ = QImage();  // before the memory it shows may go
    scale_.reset();
    scaled_.reset();
    picture_ = picture;
    fit_ = fit;
    ratio_ = ratio;
    if (!picture) return;
    // The copy there is: in the middle of a scene it may be of another factor than the fit's
    // until the game composes the new one.
    const int k = picture->LargerCopy() ? picture->LargerFactor() : 1;
    CBackBuffer* source = k > 1 ? picture->LargerCopy() : picture;
    copyFactor_ = k;
    source_ = source;
    CBackBuffer* shown = source;
    // With a larger copy of factor 2, a fit of 1.5 scales that copy by 1.5 / 2 = 0.75, while a fit
    // of 2 shows it as it is.
    if (fit.factor != k) {
        const Layout layout;
        scale_.emplace(layout.windowWidth * k, layout.windowHeight * k, fit.width, fit.height,
                       fit.factor / k);
        shown = &scaled_.emplace(fit.width, fit.height);
        stale_ = true;
    }
    // The QImage does not own these pixels: the buffer must outlive it, and what is written there
    // later shows at the next draw.
    shown_ = QImage(reinterpret_cast<uchar*>(shown->Data()), fit.width, fit.height,
                    qsizetype(shown->Stride()) * qsizetype(sizeof(Pixel)), QImage::Format_RGB32);
    shown_.setDevicePixelRatio(ratio);
    update();
}

bool CQtGameSurface::Shows(const CBackBuffer* picture, const PictureFit& fit) const {
    // The null check comes first: a shown image means that picture_ is set, so an equal `picture`
    // can be followed further down.
    return !shown_.isNull() && picture == picture_ && fit.factor == fit_.factor &&
           fit.left == fit_.left && fit.top == fit_.top && fit.width == fit_.width &&
           fit.height == fit_.height && picture->LargerFactor() == fit.ArtFactor();
}

QRect CQtGameSurface::PictureChanged(const Rect& changed) {
    // Without scaling, the image lies over the changed memory itself and only its place has to be
    // worked out.
    if (!Smooth()) return ToLogical(fit_.ToArea(changed));
    const int k = copyFactor_;
    const Rect reach =
        scale_->Reach({changed.left * k, changed.top * k, changed.width * k, changed.height * k});
    scale_->Scale(*source_, *scaled_, reach);
    return ToLogical({fit_.left + reach.left, fit_.top + reach.top, reach.width, reach.height});
}

void CQtGameSurface::CopyPicture(QPainter& painter, const QRect& rect, bool composed,
                                 QColor background) {
    if (shown_.isNull()) {
        painter.fillRect(rect, Qt::black);
        return;
    }
    const QRectF target(fit_.left / ratio_, fit_.top / ratio_, fit_.width / ratio_,
                        fit_.height / ratio_);
    if (!target.contains(QRectF(rect))) painter.fillRect(rect, background);
    if (composed && Smooth()) ScaleAnew(rect);
    painter.drawImage(target.topLeft(), shown_);
}

// What the paint covers, or all of the picture where it lags behind.
void CQtGameSurface::ScaleAnew(const QRect& rect) {
    // The extra pixel makes up for the rounded-down start. At a ratio of 1.5, a paint from 1 to 3
    // covers device pixels 1.5 to 4.5: the start becomes 1, and a width of 3 would end at 4, so 4
    // are taken.
    Rect area{0, 0, fit_.width, fit_.height};
    if (!stale_)
        area = {int(std::floor(rect.left() * ratio_)) - fit_.left,
                int(std::floor(rect.top() * ratio_)) - fit_.top,
                int(std::ceil(rect.width() * ratio_)) + 1,
                int(std::ceil(rect.height() * ratio_)) + 1};
    stale_ = false;
    scale_->Scale(*source_, *scaled_, area);
}

QRect CQtGameSurface::ToLogical(const Rect& shown) const {
    // The edges are rounded, not the size: at a ratio of 1.5, device pixels 1 to 4 are 0.67 to
    // 2.67 and give 0 to 3, where a width of 3 / 1.5 = 2 would fall short.
    const int left = int(std::floor(shown.left / ratio_));
    const int top = int(std::floor(shown.top / ratio_));
    const int right = int(std::ceil((shown.left + shown.width) / ratio_));
    const int bottom = int(std::ceil((shown.top + shown.height) / ratio_));
    return {left, top, right - left, bottom - top};
}

void CQtGameSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    window_.PaintSurface(painter, event->rect());
}

void CQtGameSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    window_.FitPicture();
}

// Qt's default double-click handler calls this one too, so the second press of a quick pair also
// reaches the game.
void CQtGameSurface::mousePressEvent(QMouseEvent* event) {
    PicturePoint p = window_.ToPicture(event->position());
    if (event->button() == Qt::LeftButton)
        window_.Dispatch([p](IGameHandlers& h) { h.OnLButtonDown(p.x, p.y); });
    if (event->button() == Qt::RightButton)
        window_.Dispatch([p](IGameHandlers& h) { h.OnRButtonDown(p.x, p.y); });
}

void CQtGameSurface::mouseReleaseEvent(QMouseEvent* event) {
    PicturePoint p = window_.ToPicture(event->position());
    if (event->button() == Qt::LeftButton)
        window_.Dispatch([p](IGameHandlers& h) { h.OnLButtonUp(p.x, p.y); });
}

void CQtGameSurface::mouseMoveEvent(QMouseEvent* event) {
    PicturePoint p = window_.ToPicture(event->position());
    window_.Dispatch([p](IGameHandlers& h) { h.OnMouseMove(p.x, p.y); });
}

}  // namespace velmo
