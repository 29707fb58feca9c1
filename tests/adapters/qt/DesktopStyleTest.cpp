// Dialog buttons as the desktop's own dialogs show them: text alone, also over a platform style
// that would give them icons; one font in every window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "adapters/qt/DesktopStyle.h"

using namespace velmo;

namespace {

class IconsOnButtons : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        return QIcon(red);
    }
};

int ButtonsWithIcons() {
    QMessageBox box(QMessageBox::Question, "Attention", "Are you sure?",
                    QMessageBox::Yes | QMessageBox::No);
    int withIcons = 0;
    for (QAbstractButton* button : box.buttons()) withIcons += !button->icon().isNull();
    return withIcons;
}

}  // namespace

TEST(DesktopStyle, DialogButtonsHaveNoIcons) {
    QApplication::setStyle(new IconsOnButtons);
    ASSERT_EQ(ButtonsWithIcons(), 2) << "the platform style alone puts icons on them";
    QApplication::setStyle(new CDesktopStyle(new IconsOnButtons));
    EXPECT_EQ(ButtonsWithIcons(), 0);
    UseDesktopStyle();
    EXPECT_EQ(ButtonsWithIcons(), 0);
}

// A platform theme may give menus and message boxes fonts of their own; the game's windows all
// take the family its dialog templates are laid out for.
TEST(DesktopStyle, MenusMessageBoxesAndDialogsShareOneFont) {
    const QFont theme("DejaVu Sans", 10);
    for (const char* kind : {"QMenu", "QMenuBar", "QMessageBox", "QLabel", "QPushButton"})
        QApplication::setFont(theme, kind);
    UseDesktopStyle();
    QMenuBar bar;
    QMenu menu;
    QMessageBox box(QMessageBox::Question, "Attention", "Are you sure?",
                    QMessageBox::Yes | QMessageBox::No);
    for (QWidget* widget : std::initializer_list<QWidget*>{&bar, &menu, &box, box.buttons()[0]}) {
        EXPECT_EQ(widget->font().family(), "Liberation Sans") << widget->metaObject()->className();
        EXPECT_EQ(widget->font().pixelSize(), 11) << "the templates' 8 points";
    }
    for (QLabel* label : box.findChildren<QLabel*>())
        EXPECT_EQ(label->font().family(), "Liberation Sans");
}
