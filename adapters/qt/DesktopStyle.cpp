#include "adapters/qt/DesktopStyle.h"

#include <QApplication>

#include "adapters/qt/QtFonts.h"

namespace velmo {

int CDesktopStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returned) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

void UseDesktopStyle() {
    QApplication::setStyle(new CDesktopStyle);  // the application owns it
    // Also over the fonts a platform theme gives menus or message boxes of their own.
    QApplication::setFont(DesktopFont());
}

}  // namespace velmo
