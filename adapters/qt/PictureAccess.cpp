#include "adapters/qt/PictureAccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>
#include <memory>
#include <vector>

#include "adapters/qt/QtText.h"

namespace velmo {

namespace {

constexpr const char* ACCESS_NAME = "velmo-picture-words";

enum Part { BOARD, SCORE, BEST_SHOT, COMING_BALLS, STATUS, FIRST_BUTTON, PART_COUNT = 10 };

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// One thing of the picture that is no widget of its own: the words give its name, the picture's
// widget its place and window.
class PartInterface : public QAccessibleInterface {
  public:
    PartInterface(CPictureAccess& access, QAccessibleInterface* parent, int index)
        : access_(access), parent_(parent), index_(index) {}
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return parent_->rect(); }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !access_.Picture().isVisible();
        return s;
    }

  protected:
    const PictureWords& Words() const { return access_.Words(); }
    CPictureAccess& access_;
    QAccessibleInterface* parent_;
    int index_;
};

// The interfaces a parent hands out for its children, made when first asked for and kept
// until the parent goes. Qt owns them by their registered id, and at the program's end may
// delete them in any order: the ids are what is kept.
class Children {
  public:
    ~Children() {
        for (QAccessible::Id id : made_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }
    template <typename Make>
    QAccessibleInterface* At(int index, int count, Make make) const {
        if (index < 0 || index >= count) return nullptr;
        if (made_.size() < size_t(count)) made_.resize(count, 0);
        if (QAccessibleInterface* made =
                made_[index] ? QAccessible::accessibleInterface(made_[index]) : nullptr)
            return made;
        QAccessibleInterface* made = make();
        made_[index] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int IndexOf(const QAccessibleInterface* child) const {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (size_t i = 0; i < made_.size(); ++i)
            if (id && made_[i] == id) return int(i);
        return -1;
    }

  private:
    mutable std::vector<QAccessible::Id> made_;
};

class CellInterface final : public PartInterface, public QAccessibleTableCellInterface {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && size_t(index_) < Words().cells.size()
                   ? Text(Words().cells[index_])
                   : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s = PartInterface::state();
        s.focusable = true;
        s.focused = IsCursorCell() && access_.Picture().hasFocus();
        return s;
    }
    bool IsCursorCell() const {
        const PictureWords& w = Words();
        return w.cursorShown && w.cursorRow * w.columns + w.cursorColumn == index_;
    }
    // QAccessibleTableCellInterface.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index_ % std::max(1, Words().columns); }
    int rowIndex() const override { return index_ / std::max(1, Words().columns); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent_; }
};

class BoardInterface final : public PartInterface, public QAccessibleTableInterface {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Text(Words().boardName) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override { return int(Words().cells.size()); }
    QAccessibleInterface* child(int i) const override {
        return cells_.At(i, childCount(), [&] {
            return new CellInterface(access_, const_cast<BoardInterface*>(this), i);
        });
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return cells_.IndexOf(c); }
    QAccessibleInterface* focusChild() const override {
        const PictureWords& w = Words();
        return w.cursorShown ? child(w.cursorRow * w.columns + w.cursorColumn) : nullptr;
    }
    // QAccessibleTableInterface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const PictureWords& w = Words();
        if (row < 0 || row >= w.rows || column < 0 || column >= w.columns) return nullptr;
        return child(row * w.columns + column);
    }
    int columnCount() const override { return Words().columns; }
    int rowCount() const override { return Words().rows; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    Children cells_;
};

// The score or the best shot: its name, and the number the panel shows.
class NumberInterface final : public PartInterface, public QAccessibleValueInterface {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                : nullptr;
    }
    const NamedValue& Number() const { return index_ == SCORE ? Words().score : Words().bestShot; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Text(Number().name);
        if (t == QAccessible::Value) return Text(Number().value);
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QVariant currentValue() const override { return Text(Number().value).toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 99999; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

class BallInterface final : public PartInterface {
  public:
    using PartInterface::PartInterface;
    QString text(QAccessible::Text t) const override {
        const auto& balls = Words().comingBalls;
        return t == QAccessible::Name && size_t(index_) < balls.size() ? Text(balls[index_])
                                                                       : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
};

class ComingBallsInterface final : public PartInterface {
  public:
    using PartInterface::PartInterface;
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Text(Words().comingBallsName) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    int childCount() const override { return int(Words().comingBalls.size()); }
    QAccessibleInterface* child(int i) const override {
        return balls_.At(i, childCount(), [&] {
            return new BallInterface(access_, const_cast<ComingBallsInterface*>(this), i);
        });
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return balls_.IndexOf(c); }

  private:
    Children balls_;
};

// What the last turn did, in words; it changes with each announcement.
class StatusInterface final : public PartInterface {
  public:
    using PartInterface::PartInterface;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Text(Words().statusName);
        if (t == QAccessible::Description || t == QAccessible::Value)
            return Text(access_.LastAnnouncement());
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
};

class ButtonInterface final : public PartInterface, public QAccessibleActionInterface {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    int Button() const { return index_ - FIRST_BUTTON; }
    QString text(QAccessible::Text t) const override {
        const auto& buttons = Words().buttons;
        return t == QAccessible::Name && size_t(Button()) < buttons.size()
                   ? Text(buttons[Button()].name)
                   : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s = PartInterface::state();
        s.focusable = false;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) access_.Press(Button());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The picture's widget, with its parts as children.
class PictureInterface final : public QAccessibleWidget {
  public:
    PictureInterface(QWidget* widget, CPictureAccess& access)
        : QAccessibleWidget(widget, QAccessible::Client, "Velmo"), access_(access) {}
    int childCount() const override { return access_.Words().cells.empty() ? 0 : PART_COUNT; }
    QAccessibleInterface* child(int i) const override {
        auto* self = const_cast<PictureInterface*>(this);
        return parts_.At(i, childCount(), [&]() -> QAccessibleInterface* {
            switch (i) {
                case BOARD:
                    return new BoardInterface(access_, self, i);
                case SCORE:
                case BEST_SHOT:
                    return new NumberInterface(access_, self, i);
                case COMING_BALLS:
                    return new ComingBallsInterface(access_, self, i);
                case STATUS:
                    return new StatusInterface(access_, self, i);
                default:
                    return new ButtonInterface(access_, self, i);
            }
        });
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return parts_.IndexOf(c); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override {
        QAccessibleInterface* board = child(BOARD);
        return board ? board->focusChild() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Velmo") : QAccessibleWidget::text(t);
    }

  private:
    CPictureAccess& access_;
    Children parts_;
};

QAccessibleInterface* PictureFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    auto* access = widget->findChild<QObject*>(ACCESS_NAME, Qt::FindDirectChildrenOnly);
    if (!access) return nullptr;
    auto* words = static_cast<CPictureAccess*>(access);
    words->RefreshSoon();
    return new PictureInterface(widget, *words);
}

void Send(QAccessibleInterface* part, QAccessible::Event type) {
    if (!part) return;
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

CPictureAccess::CPictureAccess(QWidget& picture, std::function<void(int)> runCommand)
    : QObject(&picture), picture_(picture), runCommand_(std::move(runCommand)) {
    setObjectName(ACCESS_NAME);
}

void CPictureAccess::InstallFactory() {
    QAccessible::installFactory(PictureFactory);
}

void CPictureAccess::Press(int button) {
    if (size_t(button) >= words_.buttons.size()) return;
    QMetaObject::invokeMethod(
        this, [this, command = words_.buttons[button].command] { runCommand_(command); },
        Qt::QueuedConnection);
}

void CPictureAccess::RefreshSoon() {
    QMetaObject::invokeMethod(
        this, [this] { Refresh(); }, Qt::QueuedConnection);
}

void CPictureAccess::Refresh() {
    if (!game_) return;
    PictureWords before = std::move(words_);
    words_ = PictureWords{};
    game_->DescribePicture(words_);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&picture_);
    if (!picture) return;
    if (before.cells.size() != words_.cells.size()) {
        Send(picture, QAccessible::ObjectReorder);
        before.cells.resize(words_.cells.size());
    }
    QAccessibleInterface* board = picture->child(BOARD);
    if (!board) return;
    for (size_t i = 0; i < words_.cells.size(); ++i)
        if (words_.cells[i] != before.cells[i])
            Send(board->child(int(i)), QAccessible::NameChanged);
    for (Part number : {SCORE, BEST_SHOT}) {
        const NamedValue& was = number == SCORE ? before.score : before.bestShot;
        const NamedValue& is = number == SCORE ? words_.score : words_.bestShot;
        if (was.value == is.value) continue;
        QAccessibleValueChangeEvent event(picture->child(number), Text(is.value).toInt());
        QAccessible::updateAccessibility(&event);
    }
    if (before.comingBalls != words_.comingBalls)
        Send(picture->child(COMING_BALLS), QAccessible::ObjectReorder);
    const bool moved =
        words_.cursorShown && (!before.cursorShown || before.cursorRow != words_.cursorRow ||
                               before.cursorColumn != words_.cursorColumn);
    if (moved && picture_.hasFocus()) Send(board->focusChild(), QAccessible::Focus);
    // A reader reads the text when the change reaches it, by then the last one of the handler:
    // all of them, one a line.
    if (words_.announcements.empty()) return;
    lastAnnouncement_.clear();
    for (const std::string& said : words_.announcements)
        lastAnnouncement_ += (lastAnnouncement_.empty() ? "" : "\n") + said;
    Send(picture->child(STATUS), QAccessible::DescriptionChanged);
}

}  // namespace velmo
