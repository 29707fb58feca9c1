#include "adapters/qt/StatusLine.h"

#include "adapters/qt/QtFonts.h"
#include "adapters/qt/QtText.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

constexpr int MARGIN = 4;
// Two lines of the menus' 11-pixel font (13 pixels apart) and a margin above and below: fixed,
// not measured, so that the window has the same height on every platform and font setup.
constexpr int HEIGHT = 2 * 13 + 2 * MARGIN;

}  // namespace

CQtStatusLine::CQtStatusLine(QWidget* parent) : QLabel(parent) {
    setFont(DesktopFont());
    setAccessibleName(ToQString(Tr("Status")));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(MARGIN, 0, MARGIN, 0);
    setTextFormat(Qt::PlainText);
    setFixedHeight(HEIGHT);
}

}  // namespace velmo
