#include "adapters/qt/GameSurface.h"

#include <QMouseEvent>
#include <QPainter>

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

void CQtGameSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    window_.PaintSurface(painter, event->rect());
}

void CQtGameSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    window_.FitPicture();
}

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
