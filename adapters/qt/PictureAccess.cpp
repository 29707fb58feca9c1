/*
 * Makes the painted game picture readable and usable for assistive technology, as a tree of
 * accessible objects under the picture's widget. The game describes itself into a PictureWords,
 * and the objects look up names, places and values there by index. Refresh fetches a new
 * description, passes on its announcements and sends events for what differs from the one before.
 * In the other direction, a button's press action goes through Press to the command link. The
 * first request for the widget's interface queues a Refresh, and until the words hold cells the
 * picture has no children.
 */
#include "adapters/qt/PictureAccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>
#include <memory>
#include <vector>

#include "adapters/qt/AccessibleChildren.h"
#include "adapters/qt/AccessiblePart.h"
#include "adapters/qt/QtText.h"
#include "adapters/qt/ReadOnlyTable.h"

namespace velmo {

namespace {

// The factory finds a widget's CPictureAccess by this object name and casts without a further
// check, so no other direct child of the widget may bear it.
constexpr const char* ACCESS_NAME = "velmo-picture-words";

// The order of the picture's children. Buttons take the numbers from FIRST_BUTTON = 4 up to
// PART_COUNT - 1 = 8, which makes five of them.
enum Part { BOARD, SCORE, BEST_SHOT, COMING_BALLS, FIRST_BUTTON, PART_COUNT = 9 };

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// One thing of the picture that is no widget of its own: the words give its name and its place
// in the picture, the picture's widget its window.
class PartInterface : public CAccessiblePart {
  public:
    // The index is the part's number among its parent's children, so its meaning depends on the
    // class: a cell of the board, a coming ball or a Part.
    PartInterface(CPictureAccess& access, QAccessibleInterface* parent, int index)
        : CAccessiblePart(parent), access_(access), index_(index) {}
    QString text(QAccessible::Text t) const override {
        const PartWords* part = Shown();
        return t == QAccessible::Name && part ? Text(part->name) : QString();
    }
    QRect rect() const override {
        // Each query looks the part up anew, since Refresh replaces the words while a reader may
        // still hold this object.
        const PartWords* part = Shown();
        return part ? access_.OnScreen(part->rect) : QRect();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !access_.Picture().isVisible();
        return s;
    }

  protected:
    // What this part shows; null once the picture shows it no more.
    virtual const PartWords* Shown() const = 0;
    const PictureWords& Picture() const { return access_.Words(); }
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    // The pointer leads into the current words and must not be kept beyond the next Refresh. The
    // template's Part is the element type and hides the enum here.
    template <typename Part>
    static const PartWords* At(const std::vector<Part>& parts, int index) {
        return size_t(index) < parts.size() ? &parts[size_t(index)] : nullptr;
    }
    CPictureAccess& access_;
    int index_;
};

class CellInterface final : public PartInterface, public QAccessibleTableCellInterface {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    const PartWords* Shown() const override { return At(Picture().cells, index_); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s = PartInterface::state();
        s.focusable = true;
        // The cell under the game's cursor has the focus in the reader's eyes, but the keyboard
        // focus itself belongs to the picture's widget, so both must hold.
        s.focused = IsCursorCell() && access_.Picture().hasFocus();
        return s;
    }
    bool IsCursorCell() const {
        const PictureWords& w = Picture();
        // Cells are numbered row by row: with 9 columns, a cursor at row 2, column 4 is on cell 2
        // * 9 + 4 = 22.
        return w.cursorShown && w.cursorRow * w.columns + w.cursorColumn == index_;
    }
    // QAccessibleTableCellInterface.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The reverse of that numbering: with 9 columns, cell 22 is in column 22 % 9 = 4 and row 22 /
    // 9 = 2. The minimum of 1 avoids a division by zero while the words are empty.
    int columnIndex() const override { return index_ % std::max(1, Picture().columns); }
    int rowIndex() const override { return index_ / std::max(1, Picture().columns); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent_; }
};

class BoardInterface final : public PartInterface, public CReadOnlyTable {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : nullptr;
    }
    const PartWords* Shown() const override { return &Picture().board; }
    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override { return int(Picture().cells.size()); }
    QAccessibleInterface* child(int i) const override {
        return cells_.At(i, childCount(), [&] {
            return new CellInterface(access_, const_cast<BoardInterface*>(this), i);
        });
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return cells_.IndexOf(c); }
    // Leads to the cell under the cursor, or to none while the cursor is hidden. Refresh uses it
    // to find the cell for its focus event.
    QAccessibleInterface* focusChild() const override {
        const PictureWords& w = Picture();
        return w.cursorShown ? child(w.cursorRow * w.columns + w.cursorColumn) : nullptr;
    }
    // QAccessibleTableInterface.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const PictureWords& w = Picture();
        // Without the column check, a column past the end would give a cell of the next row.
        if (row < 0 || row >= w.rows || column < 0 || column >= w.columns) return nullptr;
        return child(row * w.columns + column);
    }
    int columnCount() const override { return Picture().columns; }
    int rowCount() const override { return Picture().rows; }
    QString columnDescription(int) const override { return {}; }

  private:
    CAccessibleChildren cells_;
};

// The score or the best shot: its name, and the number the panel shows.
class NumberInterface final : public PartInterface, public QAccessibleValueInterface {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                : nullptr;
    }
    const NamedValue& Number() const {
        // One class serves both numbers; any index other than SCORE means the best shot.
        return index_ == SCORE ? Picture().score : Picture().bestShot;
    }
    const PartWords* Shown() const override { return &Number(); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Text(Number().value) : PartInterface::text(t);
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // The panel's number is kept as text; toInt gives 0 where that text is no number.
    QVariant currentValue() const override { return Text(Number().value).toInt(); }
    // The number can be read but not set, so a reader's attempt changes nothing.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 99999; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

class BallInterface final : public PartInterface {
  public:
    using PartInterface::PartInterface;
    const PartWords* Shown() const override { return At(Picture().comingBalls, index_); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
};

class ComingBallsInterface final : public PartInterface {
  public:
    using PartInterface::PartInterface;
    const PartWords* Shown() const override { return &Picture().comingBallsPanel; }
    QAccessible::Role role() const override { return QAccessible::List; }
    // The count follows the words, so the list grows and shrinks with them; Refresh reports a
    // change of the balls as a reorder of this list.
    int childCount() const override { return int(Picture().comingBalls.size()); }
    QAccessibleInterface* child(int i) const override {
        return balls_.At(i, childCount(), [&] {
            return new BallInterface(access_, const_cast<ComingBallsInterface*>(this), i);
        });
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return balls_.IndexOf(c); }

  private:
    CAccessibleChildren balls_;
};

class ButtonInterface final : public PartInterface, public QAccessibleActionInterface {
  public:
    using PartInterface::PartInterface;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    // Turns the picture's child number into an index of the words' buttons: child 6 is button 2.
    int Button() const { return index_ - FIRST_BUTTON; }
    const PartWords* Shown() const override { return At(Picture().buttons, Button()); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s = PartInterface::state();
        s.focusable = false;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Other action names are ignored. Press queues the command, so the call returns to the
        // reader before the command runs.
        if (name == pressAction()) access_.Press(Button());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The picture's widget, with its parts as children.
class PictureInterface final : public QAccessibleWidget {
  public:
    PictureInterface(QWidget* widget, CPictureAccess& access)
        : QAccessibleWidget(widget, QAccessible::Client, "Velmo"), access_(access) {}
    // Without cells there is no description yet, and the parts would have nothing to show.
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
                // The remaining numbers, 4 to 8, are the buttons.
                default:
                    return new ButtonInterface(access_, self, i);
            }
        });
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return parts_.IndexOf(c); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override {
        // The search goes from the picture to the board and on to the cursor's cell; a missing
        // board ends it with null.
        QAccessibleInterface* board = child(BOARD);
        return board ? board->focusChild() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Velmo") : QAccessibleWidget::text(t);
    }

  private:
    CPictureAccess& access_;
    CAccessibleChildren parts_;
};

QAccessibleInterface* PictureFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // Only direct children are searched, so a widget that merely contains the picture deeper down
    // is not taken for it.
    auto* access = widget->findChild<QObject*>(ACCESS_NAME, Qt::FindDirectChildrenOnly);
    if (!access) return nullptr;
    auto* words = static_cast<CPictureAccess*>(access);
    // The refresh has to wait for the event loop: Refresh asks Qt for this widget's interface,
    // which does not exist until this function has returned.
    words->RefreshSoon();
    return new PictureInterface(widget, *words);
}

// Takes null, so that callers can pass on a child or a focus child that may not be there.
void Send(QAccessibleInterface* part, QAccessible::Event type) {
    if (!part) return;
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// As a child of the picture's widget, the object is found by the factory and is deleted together
// with the widget.
CPictureAccess::CPictureAccess(QWidget& picture, Links links)
    : QObject(&picture), picture_(picture), links_(std::move(links)) {
    setObjectName(ACCESS_NAME);
}

void CPictureAccess::InstallFactory() {
    QAccessible::installFactory(PictureFactory);
}

void CPictureAccess::Press(int button) {
    // The cast rejects negative numbers too, as well as buttons that the current words no longer
    // have.
    if (size_t(button) >= words_.buttons.size()) return;
    // The command is copied now, because a Refresh may replace the words before the event loop
    // runs the call. With `this` as the context, Qt drops the call if the object is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, command = words_.buttons[button].command] { links_.runCommand(command); },
        Qt::QueuedConnection);
}

// Calls are not merged: each one queues a Refresh of its own, and a later one finds no difference
// if nothing has changed in between.
void CPictureAccess::RefreshSoon() {
    QMetaObject::invokeMethod(
        this, [this] { Refresh(); }, Qt::QueuedConnection);
}

void CPictureAccess::Refresh() {
    if (!game_) return;
    // The old words are kept for comparison, and the game fills a fresh object, so that nothing of
    // the last description, its announcements above all, is left in the new one.
    PictureWords before = std::move(words_);
    words_ = PictureWords{};
    game_->DescribePicture(words_);
    // Announcements go out before the interface is looked up, and so do not depend on the picture
    // having one.
    Announce();
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&picture_);
    if (!picture) return;
    if (before.cells.size() != words_.cells.size()) {
        Send(picture, QAccessible::ObjectReorder);
        // The comparison below runs over the new cells and indexes the old ones alike, so the old
        // list must be as long. Cells that were added compare against blank entries.
        before.cells.resize(words_.cells.size());
    }
    // The board is missing as long as the words have no cells, and then there is nothing to
    // compare.
    QAccessibleInterface* board = picture->child(BOARD);
    if (!board) return;
    for (size_t i = 0; i < words_.cells.size(); ++i)
        if (words_.cells[i].name != before.cells[i].name)
            Send(board->child(int(i)), QAccessible::NameChanged);
    for (Part number : {SCORE, BEST_SHOT}) {
        const NamedValue& was = number == SCORE ? before.score : before.bestShot;
        const NamedValue& is = number == SCORE ? words_.score : words_.bestShot;
        // The texts are compared, but the event carries the number, as currentValue gives it.
        if (was.value == is.value) continue;
        QAccessibleValueChangeEvent event(picture->child(number), Text(is.value).toInt());
        QAccessible::updateAccessibility(&event);
    }
    // The balls are compared as one list: any difference sends a single event for the panel, not
    // one for each ball.
    if (before.comingBalls != words_.comingBalls)
        Send(picture->child(COMING_BALLS), QAccessible::ObjectReorder);
    // A cursor that has just appeared counts as moved even at its old place; one that has
    // disappeared does not.
    const bool moved =
        words_.cursorShown && (!before.cursorShown || before.cursorRow != words_.cursorRow ||
                               before.cursorColumn != words_.cursorColumn);
    // Without the keyboard focus on the picture, the event would draw the reader away from the
    // widget that has it.
    if (moved && picture_.hasFocus()) Send(board->focusChild(), QAccessible::Focus);
}

// A reader reads a text when its change reaches it, by then the last one of the handler: all
// of them, one a line.
void CPictureAccess::Announce() {
    std::string said;
    // The line break comes before each text but the first: "a" and "b" become "a\nb". With no
    // announcements the text stays empty and nothing is passed on.
    for (const std::string& one : words_.announcements) said += (said.empty() ? "" : "\n") + one;
    if (!said.empty()) links_.announce(said);
}

}  // namespace velmo
