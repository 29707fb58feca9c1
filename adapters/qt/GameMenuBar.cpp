#include "adapters/qt/GameMenuBar.h"

#include <QMenuBar>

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
    // A menu bar has no right-aligned item of its own; a bar of one item in its corner stands
    // in, drawn and aligned as the items at the left.
    auto* right = new QMenuBar(&bar);
    right->setNativeMenuBar(false);
    QAction* action = right->addAction(ToQString(menu.rightItem.text));
    action->setData(menu.rightItem.command);
    int command = menu.rightItem.command;
    QObject::connect(action, &QAction::triggered, &bar,
                     [onCommand, command] { onCommand(command); });
    bar.setCornerWidget(right, Qt::TopRightCorner);
}

}  // namespace velmo
