// The look the game's windows share with the desktop's own dialogs, over the platform's style.
#pragma once

#include <QProxyStyle>

namespace velmo {

// Dialog buttons without icons, as on the desktops the game runs on (some platform themes put
// a stock icon on every OK, Yes and No).
class CDesktopStyle : public QProxyStyle {
  public:
    explicit CDesktopStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
};

// Once the application exists: the desktop style over the platform's, and the dialogs' font
// in every window.
void UseDesktopStyle();

}  // namespace velmo
