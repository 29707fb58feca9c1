/*
 * Gives a table that is painted elsewhere an accessible object, so that assistive technology can
 * read it cell by cell. SetWords stores the words on the widget; the factory makes a
 * TableInterface for that widget when Qt asks, and the table makes its cells as they are asked
 * for. A cell holds just its row and column and looks its text up in the widget's current words,
 * so new words need no new cells. SetWords compares old and new words and sends events for the
 * difference.
 */
#include "adapters/qt/PaintedTable.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "adapters/qt/AccessibleChildren.h"
#include "adapters/qt/AccessiblePart.h"
#include "adapters/qt/ReadOnlyTable.h"

namespace velmo {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

int Columns(const TableWords& w) {
    return int(w.heads.size());
}

// A head (row -1) or a cell of the rows, placed on its row's band of the table.
class TableCellInterface final : public CAccessiblePart, public QAccessibleTableCellInterface {
  public:
    TableCellInterface(QAccessibleInterface* table, const CQtPaintedTable& painted, int row,
                       int column)
        : CAccessiblePart(table), painted_(painted), row_(row), column_(column) {}
    // A reader may still hold a cell after the table has shrunk, so both indexes are checked
    // against the current words and a cell that is gone has an empty name.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const TableWords& w = painted_.Words();
        if (row_ < 0) return size_t(column_) < w.heads.size() ? Text(w.heads[column_]) : QString();
        if (size_t(row_) >= w.rows.size() || size_t(column_) >= w.rows[row_].size()) return {};
        return Text(w.rows[row_][column_]);
    }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    // A cell has the table's state, and so is offscreen whenever the table is not shown.
    QAccessible::State state() const override { return parent_->state(); }
    QRect rect() const override {
        const QRect table = parent_->rect();
        // The table is split evenly; a minimum of 1 keeps an empty table from dividing by zero.
        // Multiplying before dividing keeps the rounding from adding up: 3 rows in a height of 100
        // start at 0, 33 and 66. A head's row of -1 counts as 0 here, so it shares the first row's
        // band.
        const int rows = std::max<int>(1, int(painted_.Words().rows.size()));
        const int columns = std::max(1, Columns(painted_.Words()));
        const int top = table.top() + std::max(0, row_) * table.height() / rows;
        const int left = table.left() + column_ * table.width() / columns;
        return {left, top, table.width() / columns, table.height() / rows};
    }
    // The cast to the interface matters: with two base classes the interface lies at another
    // address than the object, and a void pointer cannot be adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    // QAccessibleTableCellInterface.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent_; }

  private:
    const CQtPaintedTable& painted_;
    int row_, column_;
};

// The heads come first among the children, then the rows' cells row by row.
class TableInterface final : public QAccessibleWidget, public CReadOnlyTable {
  public:
    explicit TableInterface(CQtPaintedTable* painted)
        : QAccessibleWidget(painted, QAccessible::Table), painted_(*painted) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Text(Words().name) : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.offscreen = !Words().shown;  // there to read, not painted now
        return s;
    }
    // The added row is the heads': 3 columns and 4 rows make 15 children.
    int childCount() const override { return Columns(Words()) * (rowCount() + 1); }
    QAccessibleInterface* child(int i) const override {
        // With 3 columns, child 7 is row 7 / 3 - 1 = 1, column 7 % 3 = 1, and children 0 to 2 get
        // row -1, the heads. The numbering must agree with cellAt and with the loop in SetWords.
        const int columns = std::max(1, Columns(Words()));
        return cells_.At(i, childCount(), [&] {
            return new TableCellInterface(const_cast<TableInterface*>(this), painted_,
                                          i / columns - 1, i % columns);
        });
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return cells_.IndexOf(c); }
    // Cells are reached by index or by row and column, not by a point on the screen.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // QAccessibleTableInterface.
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The column has to be checked by itself, since one too large would lead to a cell of the
        // next row.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return child((row + 1) * columnCount() + column);
    }
    QAccessibleInterface* HeadAt(int column) const { return child(column); }
    int columnCount() const override { return Columns(Words()); }
    int rowCount() const override { return int(Words().rows.size()); }
    QString columnDescription(int column) const override {
        return size_t(column) < Words().heads.size() ? Text(Words().heads[column]) : QString();
    }

  private:
    const TableWords& Words() const { return painted_.Words(); }
    const CQtPaintedTable& painted_;
    CAccessibleChildren cells_;
};

QList<QAccessibleInterface*> TableCellInterface::columnHeaderCells() const {
    if (row_ < 0) return {};
    // The cast relies on cells being made by TableInterface::child alone, which passes itself as
    // the parent.
    QAccessibleInterface* head = static_cast<TableInterface*>(parent_)->HeadAt(column_);
    return head ? QList<QAccessibleInterface*>{head} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    // The class has no Q_OBJECT of its own, so qobject_cast could not tell it from a plain
    // QWidget. Null leaves other objects to other factories.
    auto* painted = dynamic_cast<CQtPaintedTable*>(object);
    return painted ? new TableInterface(painted) : nullptr;
}

}  // namespace

CQtPaintedTable::CQtPaintedTable(QWidget* dialog) : QWidget(dialog) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CQtPaintedTable::InstallFactory() {
    QAccessible::installFactory(TableFactory);
}

void CQtPaintedTable::SetWords(const TableWords& words) {
    // The new words are in place before any event goes out, because a reader may answer an event
    // by asking for the text at once.
    const TableWords before = std::exchange(words_, words);
    setGeometry(words.rect.left, words.rect.top, words.rect.width, words.rect.height);
    if (!QAccessible::isActive() || before == words_) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (!table) return;
    // With other counts the child numbers no longer match between old and new words, and the loop
    // below would index past the old ones. The whole table is reported as rearranged instead.
    if (before.heads.size() != words_.heads.size() || before.rows.size() != words_.rows.size()) {
        QAccessibleEvent reorder(table, QAccessible::ObjectReorder);
        return QAccessible::updateAccessibility(&reorder);
    }
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        const int columns = std::max(1, Columns(words_));
        const int row = i / columns - 1, column = i % columns;
        // A row is compared as a whole, so one changed word reports each cell of its row: with 3
        // columns, a change in row 0 reports children 3, 4 and 5.
        const bool changed = row < 0 ? before.heads[column] != words_.heads[column]
                                     : before.rows[row] != words_.rows[row];
        if (!changed || !cell) continue;
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (before.shown != words_.shown) {
        // The event names the flag that changed, not its new value; the value comes from the
        // table's state().
        QAccessible::State offscreen;
        offscreen.offscreen = true;
        QAccessibleStateChangeEvent event(table, offscreen);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace velmo
