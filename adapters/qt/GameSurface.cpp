#include "adapters/qt/GameSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/GameHandlers.h"
#include "adapters/qt/QtGameWindow.h"
#include "ui/Layout.h"

namespace velmo {

namespace {

// Whole client pixels, also where the screen scales by a fraction.
QPoint ClientPoint(const QMouseEvent& event) {
    return {int(std::floor(event.position().x())), int(std::floor(event.position().y()))};
}

}  // namespace

CQtGameSurface::CQtGameSurface(CQtGameWindow& window) : QWidget(&window), window_(window) {
    const Layout layout;
    setFixedSize(layout.windowWidth, layout.windowHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the back buffer
}

void CQtGameSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    window_.PaintSurface(painter, event->rect());
}

void CQtGameSurface::mousePressEvent(QMouseEvent* event) {
    QPoint p = ClientPoint(*event);
    if (event->button() == Qt::LeftButton)
        window_.Dispatch([p](IGameHandlers& h) { h.OnLButtonDown(p.x(), p.y()); });
    if (event->button() == Qt::RightButton)
        window_.Dispatch([p](IGameHandlers& h) { h.OnRButtonDown(p.x(), p.y()); });
}

void CQtGameSurface::mouseReleaseEvent(QMouseEvent* event) {
    QPoint p = ClientPoint(*event);
    if (event->button() == Qt::LeftButton)
        window_.Dispatch([p](IGameHandlers& h) { h.OnLButtonUp(p.x(), p.y()); });
}

void CQtGameSurface::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = ClientPoint(*event);
    window_.Dispatch([p](IGameHandlers& h) { h.OnMouseMove(p.x(), p.y()); });
}

}  // namespace velmo
