// An accessible object that is no widget of its own but drawn inside its parent's: a part of the
// game's picture, a cell of a painted table. It has no children unless a subclass gives it some.
#pragma once

#include <QAccessible>

namespace velmo {

class CAccessiblePart : public QAccessibleInterface {
  public:
    explicit CAccessiblePart(QAccessibleInterface* parent) : parent_(parent) {}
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

  protected:
    QAccessibleInterface* parent_;
};

}  // namespace velmo
