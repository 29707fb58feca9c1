#include "adapters/qt/GameMenuBar.h"

#include <QMenuBar>
#include <QToolButton>

#include "adapters/qt/QtText.h"

namespace velmo {

void BuildGameMenu(QMenuBar& bar, const MenuBar& menu, const std::function<void(int)>& onCommand) {
    for (const MenuPopup& popup : menu.popups) {
        QMenu* qmenu = bar.addMenu(ToQString(popup.text));
        for (const MenuItem& item : popup.items) {
            if (item.command == 0) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(ToQString(item.text));
            action->setData(item.command);
            int command = item.command;
            QObject::connect(action, &QAction::triggered, &bar,
                             [onCommand, command] { onCommand(command); });
        }
    }
    // A menu bar has no right-aligned item of its own; a flat button in its corner stands in.
    auto* right = new QToolButton(&bar);
    right->setText(ToQString(menu.rightItem.text));
    right->setAutoRaise(true);
    right->setFocusPolicy(Qt::NoFocus);
    right->setProperty("command", menu.rightItem.command);
    int command = menu.rightItem.command;
    QObject::connect(right, &QToolButton::clicked, &bar,
                     [onCommand, command] { onCommand(command); });
    bar.setCornerWidget(right, Qt::TopRightCorner);
}

}  // namespace velmo
