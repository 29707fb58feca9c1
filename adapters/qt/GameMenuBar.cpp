#include "adapters/qt/GameMenuBar.h"

#include <QKeySequence>
#include <QMenuBar>
#include <map>
#include <string_view>

#include "adapters/qt/QtText.h"
#include "app/GameCommands.h"

namespace velmo {

namespace {

QMenu* PopupTitled(QMenuBar& bar, const char* title) {
    for (QAction* action : bar.actions())
        if (action->menu() && action->text() == ToQString(title)) return action->menu();
    return bar.addMenu(ToQString(title));
}

// A menu bar has no right-aligned item of its own; a bar of one item in its corner stands in,
// drawn and aligned as the items at the left.
void AddRightEndItem(QMenuBar& bar, const GameCommand& command,
                     const std::function<void(int)>& onCommand) {
    auto* right = new QMenuBar(&bar);
    right->setNativeMenuBar(false);
    QAction* action = right->addAction(ToQString(command.text));
    action->setData(command.id);
    QObject::connect(action, &QAction::triggered, &bar,
                     [onCommand, id = command.id] { onCommand(id); });
    bar.setCornerWidget(right, Qt::TopRightCorner);
}

}  // namespace

void BuildGameMenu(QMenuBar& bar, const std::function<void(int)>& onCommand) {
    for (const GameCommand& command : GameCommands()) {
        if (command.menu == nullptr) {
            AddRightEndItem(bar, command, onCommand);
            continue;
        }
        QMenu* popup = PopupTitled(bar, command.menu);
        if (command.separatorBefore) popup->addSeparator();
        QAction* action = popup->addAction(ToQString(command.text));
        action->setData(command.id);
        QObject::connect(action, &QAction::triggered, &bar,
                         [onCommand, id = command.id] { onCommand(id); });
    }
}

// The key is the one the menu names after "\t", as Qt reads that name.
int CommandKey(int qtKey) {
    static const std::map<int, int> keys = [] {
        std::map<int, int> byQtKey;
        for (const GameCommand& command : GameCommands()) {
            const std::string_view text = command.text;
            const size_t tab = text.find('\t');
            if (command.key == NO_KEY || tab == std::string_view::npos) continue;
            const QKeySequence name(ToQString(std::string(text.substr(tab + 1))));
            if (name.count() == 1) byQtKey[name[0].key()] = command.key;
        }
        return byQtKey;
    }();
    const auto found = keys.find(qtKey);
    return found == keys.end() ? NO_KEY : found->second;
}

}  // namespace velmo
