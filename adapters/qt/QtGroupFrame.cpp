#include "adapters/qt/QtGroupFrame.h"

#include <QPainter>
#include <QStyle>

#include "adapters/qt/QtText.h"

namespace velmo {

namespace {

constexpr int TITLE_PADDING = 2;  // blank beside the title where it breaks the line

}  // namespace

CQtGroupFrame::CQtGroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect CQtGroupFrame::TitleRect() const {
    QString shown = WithoutAccessMarks(title());
    if (shown.isEmpty()) return {};
    QFontMetrics metrics(font());
    int left = metrics.averageCharWidth();
    return QRect(left, 0, metrics.horizontalAdvance(shown) + 2 * TITLE_PADDING, metrics.height());
}

QRect CQtGroupFrame::FrameRect() const {
    return rect().adjusted(0, QFontMetrics(font()).height() / 2, 0, 0);
}

// An etched line, dark with a light one inside, as the desktop's own frames; the style's own
// frame primitive would keep its distance below the title.
void CQtGroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect titleRect = TitleRect();
    QRect frame = FrameRect().adjusted(0, 0, -1, -1);
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(titleRect));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Window).darker(140));
    painter.drawRect(frame);
    painter.restore();
    if (titleRect.isEmpty()) return;
    style()->drawItemText(&painter, titleRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

}  // namespace velmo
