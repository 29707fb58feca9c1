#include "adapters/qt/GameMenuBar.h"

#include <QMenuBar>
#include <map>

#include "adapters/qt/QtText.h"
#include "app/GameCommands.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

QMenu* PopupTitled(QMenuBar& bar, const char* title, const std::function<bool(int)>& enabled) {
    for (QAction* action : bar.actions())
        if (action->menu() && action->text() == ToQString(title)) return action->menu();
    QMenu* popup = bar.addMenu(ToQString(title));
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, enabled] {
        for (QAction* item : popup->actions())
            if (!item->isSeparator()) item->setEnabled(enabled(item->data().toInt()));
    });
    return popup;
}

// The Qt key of a game key code: letters and Escape share their codes, F1 to F12 are in a row.
int QtKeyOf(int code) {
    if (code >= VK_F1 && code <= VK_F1 + 11) return Qt::Key_F1 + (code - VK_F1);
    if (code == VK_ESCAPE) return Qt::Key_Escape;
    return code;
}

// A menu bar has no right-aligned item of its own; a bar of one item in its corner stands in,
// drawn and aligned as the items at the left.
void AddRightEndItem(QMenuBar& bar, const GameCommand& command,
                     const std::function<void(int)>& onCommand) {
    auto* right = new QMenuBar(&bar);
    right->setNativeMenuBar(false);
    QAction* action = right->addAction(ToQString(MenuText(command)));
    action->setData(command.id);
    QObject::connect(action, &QAction::triggered, &bar,
                     [onCommand, id = command.id] { onCommand(id); });
    bar.setCornerWidget(right, Qt::TopRightCorner);
}

}  // namespace

void BuildGameMenu(QMenuBar& bar, const std::function<void(int)>& onCommand,
                   const std::function<bool(int)>& enabled) {
    for (const GameCommand& command : GameCommands()) {
        if (command.keyOnly) continue;
        if (command.menu == nullptr) {
            AddRightEndItem(bar, command, onCommand);
            continue;
        }
        QMenu* popup = PopupTitled(bar, Tr(command.menu), enabled);
        if (command.separatorBefore) popup->addSeparator();
        QAction* action = popup->addAction(ToQString(MenuText(command)));
        action->setData(command.id);
        QObject::connect(action, &QAction::triggered, &bar,
                         [onCommand, id = command.id] { onCommand(id); });
    }
}

int CommandKey(int qtKey) {
    static const std::map<int, int> keys = [] {
        std::map<int, int> byQtKey;
        for (const GameCommand& command : GameCommands())
            for (const KeyChord& key : command.keys)
                if (key.code != NO_KEY) byQtKey[QtKeyOf(key.code)] = key.code;
        return byQtKey;
    }();
    const auto found = keys.find(qtKey);
    return found == keys.end() ? NO_KEY : found->second;
}

}  // namespace velmo
